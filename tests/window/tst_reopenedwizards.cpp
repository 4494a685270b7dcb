// A wizard worksheet saved and opened again holds the lines it held and offers what it offered
// before it was saved: the window as start-up builds it, the topic started from the chooser, its
// boxes filled or its line typed, Solve step pressed to the end, then Save and Open; the lines come
// back with their texts, shown or hidden as they were, and the step and solve actions and the
// editing tool bars stand as they stood (off on a column-arithmetic page, which takes no typing).
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/GraphWindows.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProgramPackages.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "support/WindowState.h"
#include "support/WizardBoxes.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"
#include "window/WindowActions.h"
#include "wizard/WizardObject.h"
#include "wizard/WizardOptionDialog.h"
#include "wizard/trigonometry/TrigOptions.h"
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTriangles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Which of the window's step actions and editing tool bars the user can use.
QStringList Offered(ApplicationWindow &window)
{
    const WindowActions &actions = window.Actions();
    const std::pair<const char *, QObject *> items[] = {
        {"Solve step", actions.solveStep},
        {"Solve all", actions.solveAll},
        {"Graph", actions.graph},
        {"Graph all", actions.graphAll},
        {"Check solution", actions.checkSolution},
        {"Explain", actions.explain},
        {"Check your work", actions.checkWork},
        {"editor tool bar", actions.editorToolBar},
        {"math tool bar", actions.mathToolBar},
        {"advanced tool bar", actions.advancedToolBar},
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

// The keys as the keyboard sends them to the page: characters, {Right} for
// the arrow that leaves an exponent or a bracket.
void Type(Paper *page, const QString &keys)
{
    QWidget *view = page->viewport();
    view->setFocus();
    const QString right = QStringLiteral("{Right}");
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.mid(i).startsWith(right)) {
            QTest::keyClick(view, Qt::Key_Right);
            i += right.size() - 1;
        } else {
            QTest::keyClicks(view, keys.mid(i, 1));
        }
    }
}

// The page's lines as the user sees them and as the next command takes
// them: each line's text with whether it is shown and its step level, then
// whether the problem holds a finished answer (check mode).
QStringList Lines(const Paper *page)
{
    QStringList lines;
    for (const auto &line : page->data->lines)
        lines << QStringLiteral("%1 [%2, level %3]")
                     .arg(line->root ? AnswerText::Write(line->root) : QString(),
                          line->visible ? QStringLiteral("shown") : QStringLiteral("hidden"))
                     .arg(line->stepLevel);
    lines << QStringLiteral("check mode %1").arg(page->data->CheckMode() ? 1 : 0);
    return lines;
}

// A right triangle's choice of what to find: the first quantity offered.
bool ChooseFirstOffered(WizardObject *wizard)
{
    auto *triangle = dynamic_cast<WizardGeometryTrigonometryRightTriangles *>(wizard);
    TrigOptions *panel = triangle ? triangle->optionsPanel.data() : nullptr;
    if (!panel || !panel->isVisible() || panel->checkBoxes.isEmpty())
        return false;
    QCheckBox *box = panel->checkBoxes.first();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QTest::mouseClick(panel->okButton, Qt::LeftButton);
    return true;
}

// A topic's option dialog, where it asks: the first choice.
bool ChooseFirstOption()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<WizardOptionDialog *>(widget);
        if (dialog && dialog->isVisible()) {
            dialog->Select(0);
            dialog->okClicked();
            return true;
        }
    }
    return false;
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
    void wizardPageKeepsItsToolBarStateToItself_data();
    void wizardPageKeepsItsToolBarStateToItself();

private:
    QTemporaryDir settingsDir;
    QTemporaryDir folder;
};

void TestReopenedWizards::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    QVERIFY(folder.isValid());
    TestSupport::IsolateUserSettings(settingsDir.path());
    // The packages the program starts with: they shape the chooser's
    // chapters and what the solver may do (a trinomial's zeros, for one).
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
}

void TestReopenedWizards::cleanup()
{
    TestSupport::CloseGraphWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestReopenedWizards::reopenedPageOffersWhatItOffered_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("typed"); // keys on the page, where the topic asks for a line
    // Solve step presses: n > 0 presses n times; 0 presses until no line is
    // added; -n presses while Solve step is on, at most n times (the column
    // wizards, whose steps fill a table).
    QTest::addColumn<int>("presses");
    QTest::newRow("circle from the endpoints of a diameter, solved")
        << "Equation of a circle using the endpoints of a diameter"
        << QStringList{"-3", "1", "5", "1"} << "" << 0;
    QTest::newRow("circle from the endpoints of a diameter, two steps")
        << "Equation of a circle using the endpoints of a diameter"
        << QStringList{"-3", "1", "5", "1"} << "" << 2;
    QTest::newRow("circle from its centre and a point, solved")
        << "Equation of a circle using its center and point on the circle"
        << QStringList{"1", "2", "4", "6"} << "" << 0;
    QTest::newRow("midpoint, solved")
        << "Midpoint of a line joining two points" << QStringList{"1", "2", "3", "6"} << "" << 0;
    QTest::newRow("distance, solved")
        << "Distance between two points" << QStringList{"1", "2", "4", "6"} << "" << 0;
    QTest::newRow("line through two points, solved")
        << "Line equation - two points" << QStringList{"1", "2", "3", "6"} << "" << 0;
    QTest::newRow("y-intercept of a typed line, solved")
        << "y-intercept of a line" << QStringList{} << "y=2x+3" << 0;
    QTest::newRow("y-intercept of a typed line, two steps")
        << "y-intercept of a line" << QStringList{} << "y=2x+3" << 2;
    QTest::newRow("parabola from its vertex and a point, solved")
        << "Equation of a parabola using its vertex and a point"
        << QStringList{"0", "0", "2", "4"} << "" << 0;
    QTest::newRow("vertex of a typed parabola, solved")
        << "Vertex of a parabola" << QStringList{} << "y=x^2{Right}-4x+3" << 0;
    QTest::newRow("divide numbers, solved")
        << "Divide numbers" << QStringList{"156", "12"} << "" << -60;
    QTest::newRow("divide numbers, three steps")
        << "Divide numbers" << QStringList{"156", "12"} << "" << -3;
    QTest::newRow("multiply numbers, solved")
        << "Multiply numbers" << QStringList{"23", "14"} << "" << -60;
    QTest::newRow("mean, solved")
        << "Mean of a data set" << QStringList{"2", "4", "6", "8"} << "" << 0;
    QTest::newRow("standard deviation, solved")
        << "Standard Deviation of a data set" << QStringList{"2", "4", "4", "4", "5", "5", "7", "9"}
        << "" << 0;
    QTest::newRow("percentage, solved")
        << "Calculate percentages" << QStringList{"20", "50"} << "" << 0;
    QTest::newRow("right triangle, solved")
        << "Solve right triangles" << QStringList{"3", "4"} << "" << 0;
    QTest::newRow("domain of 1/(x - 2), solved")
        << "Find the domain of a function" << QStringList{} << "f(x)=1/(x-2" << 0;
    QTest::newRow("domain of 1/(x - 2), two steps")
        << "Find the domain of a function" << QStringList{} << "f(x)=1/(x-2" << 2;
    QTest::newRow("domain over a trinomial that factors, solved")
        << "Find the domain of a function" << QStringList{} << "f(x)=1/(x^2{Right}-5x+6" << 0;
    // clang-format on
}

void TestReopenedWizards::reopenedPageOffersWhatItOffered()
{
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(QString, typed);
    QFETCH(int, presses);
    TestSupport::MessageBoxRecorder recorder;
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    QVERIFY(TestSupport::StartTopic(*window, title));
    Paper *page = window->CurrentPage();
    QVERIFY(page && page->wizard);
    auto *wizard = dynamic_cast<WizardObject *>(page->wizard);
    TestSupport::FillWizardBoxes(*page, *wizard, boxes);
    if (!typed.isEmpty())
        Type(page, typed);
    QAction *solveStep = window->Actions().solveStep;
    const int limit = presses > 0 ? presses : presses < 0 ? -presses : 40;
    for (int press = 0; press < limit; ++press) {
        if (presses < 0 && !solveStep->isEnabled())
            break;
        const size_t before = page->data->lines.size();
        solveStep->trigger();
        if (ChooseFirstOffered(wizard) || ChooseFirstOption())
            continue;
        if (presses == 0 && page->data->lines.size() == before && press > 0)
            break;
    }
    if (presses >= 0)
        QVERIFY(page->data->lines.size() > 1);
    const QStringList before = Offered(*window);
    const QStringList lines = Lines(page);

    // A press past the end may say that nothing is left to do; from here on
    // nothing is said.
    recorder.clear();
    const QString file = folder.filePath(QStringLiteral("wizard.qvw"));
    QFile::remove(file);
    window->SetFileDialog([&](bool, const QString &, const QString &, const QString &) {
        return folder.filePath(QStringLiteral("wizard"));
    });
    QVERIFY(window->Save());
    QVERIFY(QFile::exists(file));
    window->Actions().close->trigger();
    QVERIFY(!window->Tabs());

    window->OpenFile(file, QString(), QString(), false);
    Paper *again = window->CurrentPage();
    QVERIFY(again && again->wizard);
    QCOMPARE(Lines(again), lines);
    QCOMPARE(Offered(*window), before);
    QCOMPARE(recorder.texts(), QStringList());
    TestSupport::WindowState::Saved(*window);
}

void TestReopenedWizards::wizardPageKeepsItsToolBarStateToItself_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("columns"); // a column-arithmetic page: its steps fill a table
    QTest::newRow("add numbers") << "Add numbers" << QStringList{"128", "56"} << true;
    QTest::newRow("multiply numbers") << "Multiply numbers" << QStringList{"347", "2.6"} << true;
    QTest::newRow("mean") << "Mean of a data set" << QStringList{"2", "4", "6", "8"} << false;
    QTest::newRow("right triangle") << "Solve right triangles" << QStringList{"3", "4"} << false;
    QTest::newRow("distance")
        << "Distance between two points" << QStringList{"1", "2", "4", "6"} << false;
    QTest::newRow("percentage") << "Calculate percentages" << QStringList{"20", "50"} << false;
    // clang-format on
}

// A wizard's page greys the formula tool bars for itself; after it, the
// second entry tool bar (division, the relations, subscript) stayed grey on
// every page of the window, so that no less-or-equal sign could be entered.
void TestReopenedWizards::wizardPageKeepsItsToolBarStateToItself()
{
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(bool, columns);
    TestSupport::MessageBoxRecorder recorder;
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    const WindowActions &actions = window->Actions();
    actions.newWorksheet->trigger();
    Paper *worksheet = window->CurrentPage();
    QVERIFY(worksheet && !worksheet->wizard);
    const QStringList offered = Offered(*window);
    QVERIFY(offered.contains(QStringLiteral("advanced tool bar on")));

    QVERIFY(TestSupport::StartTopic(*window, title));
    Paper *page = window->CurrentPage();
    QVERIFY(page && page->wizard);
    auto *wizard = dynamic_cast<WizardObject *>(page->wizard);
    TestSupport::FillWizardBoxes(*page, *wizard, boxes);
    for (int press = 0; press < (columns ? 60 : 40) && actions.solveStep->isEnabled(); ++press) {
        const size_t before = page->data->lines.size();
        actions.solveStep->trigger();
        if (ChooseFirstOffered(wizard) || ChooseFirstOption())
            continue;
        if (!columns && page->data->lines.size() == before && press > 0)
            break;
    }
    const QStringList onWizard = Offered(*window);
    if (columns)
        QVERIFY(onWizard.contains(QStringLiteral("advanced tool bar off")));

    // The worksheet left before offers again what it offered.
    window->Tabs()->setCurrentWidget(worksheet);
    QCOMPARE(Offered(*window), offered);
    for (QAction *action : {actions.lessEqual, actions.greaterEqual, actions.lessThan,
                            actions.greaterThan, actions.divide, actions.subscript})
        if (action)
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    // And the sign goes onto its line.
    Type(worksheet, QStringLiteral("x"));
    actions.lessEqual->trigger();
    Tree_Object *line = worksheet->data->FirstLine();
    QVERIFY(line && line->root);
    QCOMPARE(line->root->type, int(NodeType::LessThanOrEqual));

    // A worksheet opened after the wizard offers the same tool bars.
    actions.newWorksheet->trigger();
    QStringList bars = Offered(*window).filter(QStringLiteral("tool bar"));
    QCOMPARE(bars, offered.filter(QStringLiteral("tool bar")));
    // And the wizard's page keeps its own state.
    window->Tabs()->setCurrentWidget(page);
    QCOMPARE(Offered(*window).filter(QStringLiteral("tool bar")),
             onWizard.filter(QStringLiteral("tool bar")));
    TestSupport::WindowState::Saved(*window);
}

QTEST_MAIN(TestReopenedWizards)
#include "tst_reopenedwizards.moc"
