// A wizard worksheet saved and opened again offers what it offered before it was saved: the window
// as start-up builds it, the topic started from the chooser, its boxes filled, Solve step pressed to
// the end, then Save and Open; the step and solve actions and the editing tool bars stand as they
// stood.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "graph/GraphStepRunner.h"
#include "solve/GraphStepHook.h"
#include "support/AnswerLines.h"
#include "support/GraphWindows.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "wizard/InputBox.h"
#include "wizard/WizardObject.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace
{

// Which of the window's step actions and editing tool bars the user can use.
QStringList Offered(ApplicationWindow &window)
{
    WindowActions &actions = window.Actions();
    const std::pair<const char *, QObject *> items[] = {
        {"Solve step", actions.solveStep},     {"Solve all", actions.solveAll},
        {"Graph", actions.graph},              {"Graph all", actions.graphAll},
        {"Check solution", actions.checkSolution}, {"Explain", actions.explain},
        {"Check your work", actions.checkWork}, {"editor tool bar", actions.editorToolBar},
        {"math tool bar", actions.mathToolBar},
    };
    QStringList offered;
    for (const auto &item : items) {
        bool on = false;
        if (auto *action = qobject_cast<QAction *>(item.second))
            on = action->isEnabled();
        else if (auto *widget = qobject_cast<QWidget *>(item.second))
            on = widget->isEnabled();
        else
            continue;
        offered << QStringLiteral("%1 %2").arg(QLatin1String(item.first),
                                               on ? QStringLiteral("on") : QStringLiteral("off"));
    }
    return offered;
}

// Types the texts into the wizard's input boxes in Tab order.
void Fill(WizardObject *wizard, const QStringList &texts)
{
    QList<InputBox *> boxes;
    for (const QPointer<QWidget> &widget : wizard->focusChain)
        if (auto *box = qobject_cast<InputBox *>(widget.data()))
            boxes << box;
    for (int i = 0; i < texts.size() && i < boxes.size(); ++i) {
        boxes.at(i)->setFocus();
        boxes.at(i)->clear();
        QTest::keyClicks(boxes.at(i), texts.at(i));
    }
}

} // namespace

class TestReopenedWizards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void reopenedPageOffersWhatItOffered_data();
    void reopenedPageOffersWhatItOffered();

private:
    QTemporaryDir settingsDir;
    QTemporaryDir folder;
    GraphStepRunner graphing;
};

void TestReopenedWizards::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    QVERIFY(folder.isValid());
    TestSupport::IsolateUserSettings(settingsDir.path());
    PackageValues().clear();
    for (const char *name :
         {"toolbar/standard", "toolbar/editor", "toolbar/math", "action/Wizard", "action/Solve",
          "action/SolveAll", "action/Explain", "action/Visibility", "action/Print", "action/Save",
          "wizard/circle", "wizard/line", "type/Root"})
        PackageValues()[QLatin1String(name)] = true;
    AnswerLines::EnableAllTypes();
    GraphStepHook::Install(&graphing);
}

void TestReopenedWizards::cleanup()
{
    TestSupport::CloseGraphWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestReopenedWizards::reopenedPageOffersWhatItOffered_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("presses"); // Solve step presses; 0 presses to the end
    QTest::newRow("circle from the endpoints of a diameter, solved")
        << "Equation of a circle using the endpoints of a diameter"
        << QStringList{"-3", "1", "5", "1"} << 0;
    QTest::newRow("circle from the endpoints of a diameter, two steps")
        << "Equation of a circle using the endpoints of a diameter"
        << QStringList{"-3", "1", "5", "1"} << 2;
    QTest::newRow("circle from its centre and a point, solved")
        << "Equation of a circle using its center and point on the circle"
        << QStringList{"1", "2", "4", "6"} << 0;
    QTest::newRow("midpoint, solved")
        << "Midpoint of a line joining two points" << QStringList{"1", "2", "3", "6"} << 0;
    QTest::newRow("distance, solved")
        << "Distance between two points" << QStringList{"1", "2", "4", "6"} << 0;
}

void TestReopenedWizards::reopenedPageOffersWhatItOffered()
{
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(int, presses);
    TestSupport::MessageBoxRecorder recorder;
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    QVERIFY(TestSupport::StartTopic(*window, title));
    Paper *page = window->CurrentPage();
    QVERIFY(page && page->wizard);
    Fill(dynamic_cast<WizardObject *>(page->wizard), boxes);
    for (int press = 0; press < (presses > 0 ? presses : 40); ++press) {
        const size_t before = page->data->lines.size();
        window->Actions().solveStep->trigger();
        if (page->data->lines.size() == before && press > 0)
            break;
    }
    QVERIFY(page->data->lines.size() > 1);
    const QStringList before = Offered(*window);
    const size_t lineCount = page->data->lines.size();

    const QString file = folder.filePath(QStringLiteral("wizard.qvw"));
    QFile::remove(file);
    window->fileDialog = [&](bool, const QString &, const QString &, const QString &) {
        return folder.filePath(QStringLiteral("wizard"));
    };
    QVERIFY(window->Save());
    QVERIFY(QFile::exists(file));
    window->Actions().close->trigger();
    QVERIFY(!window->Tabs());

    window->OpenFile(file, QString(), QString(), false);
    Paper *again = window->CurrentPage();
    QVERIFY(again && again->wizard);
    QCOMPARE(again->data->lines.size(), lineCount);
    QCOMPARE(Offered(*window), before);
    QCOMPARE(recorder.texts(), QStringList());
    window->saved = true;
}

QTEST_MAIN(TestReopenedWizards)
#include "tst_reopenedwizards.moc"
