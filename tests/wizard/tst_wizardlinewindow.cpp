// The line wizard's point topics as a user meets them: the main window as start-up builds it, the
// topic started from the chooser, the numbers typed into the boxes and the window's Solve step,
// Solve all, visibility menu, saving and closing.
#include "app/PackageValues.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/Plot.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/LineSheet.h"
#include "support/LineWindowSheet.h"
#include "support/ModalDriver.h"
#include "support/TestSupport.h"
#include "support/TextRecorder.h"
#include "support/TopicChooser.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "window/WizardSelectionWidget.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/WizardLine.h"

#include <QAction>
#include <QComboBox>
#include <QDomDocument>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// These titles are what the chooser is asked for, what a graph window's label has to read and what
// the saved "type" attribute holds, so a change of wording reaches several checks at once.
const QString kMidpoint = QStringLiteral("Midpoint of a line joining two points");
const QString kDistance = QStringLiteral("Distance between two points");
const QString kSlope = QStringLiteral("Slope of the line joining two points");
const QString kTwoPoints = QStringLiteral("Line equation - two points");
const QString kPointSlope = QStringLiteral("Point-slope line equation");

// The search goes through nested children as well. Callers ask whether a title is among the labels
// and do not rely on their order.
QStringList LabelsOf(const GraphData *window)
{
    QStringList labels;
    for (const QLabel *label : window->findChildren<QLabel *>())
        labels << label->text();
    return labels;
}

// Joined into the failure text of a check, so a message box that should not have come up is named
// in the test log.
QString Messages(const LineWindowSheet &sheet)
{
    return sheet.recorder.texts().join(QLatin1Char('\n'));
}

} // namespace

// Each test builds its own LineWindowSheet, so pages, wizards and graph windows do not carry over
// from one test to the next. What they share is the package table and the settings folder, both
// set up once in initTestCase.
class TestWizardLineWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pointTopicsSolvePressByPress_data();
    void pointTopicsSolvePressByPress();
    void twoPointLineShowsItsStepsThenTheGraph();
    void verticalLinesAndEqualPoints_data();
    void verticalLinesAndEqualPoints();
    void aBoxThatDividesByZeroIsRefused();
    void savedWorksheetReopensWithItsLines();
    void printedFormAndTheFirstLineAfterwards();
    void inputsGoToARelatedTopic_data();
    void inputsGoToARelatedTopic();
    void visibilityChangeAsksFirst();
    void closingThePageTakesItsGraphWindows();
    void solveAllEndsWithTheGraphWindow();

private:
    // Kept as a member because the isolated settings point into this folder during all the tests;
    // its destructor removes the folder.
    QTemporaryDir settingsDir;
};

// A failed check here makes Qt Test skip the test functions, so none of them runs without the
// isolated settings folder.
void TestWizardLineWindow::initTestCase()
{
    QVERIFY(settingsDir.isValid());
    TestSupport::IsolateUserSettings(settingsDir.path());
    // Emptied before the listed entries go in, so an action counts as enabled here because the
    // list names it and not because of a leftover value.
    PackageValues().clear();
    for (const char *name :
         {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll", "action/Explain",
          "action/Visibility", "action/Print", "action/Save", "wizard/line", "type/Root"})
        PackageValues()[QLatin1String(name)] = true;
    AnswerLines::EnableAllTypes();
}

// The expected texts write a fraction's parts without brackets: "1 + 3/2" stands for (1 + 3)/2,
// which is why the next midpoint line reads 4/2 and the answer has 2.
void TestWizardLineWindow::pointTopicsSolvePressByPress_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("level");         // picked in the visibility menu
    // The length of this list is also the number of presses made before the lines are compared:
    // two for the midpoint, one for the other rows.
    QTest::addColumn<QStringList>("first"); // the shown lines after the first presses
    QTest::addColumn<QString>("last");
    // Every pass shows at All: one pass per coordinate per press.
    QTest::newRow("midpoint") << kMidpoint << QStringList{"1", "2", "3", "6"} << 4
                              << QStringList{"(1 + 3/2, 2 + 6/2)", "(4/2, 8/2)"} << "(2, 4)";
    // The boxes are x1, y1, x2, y2. The differences are 6 - 2 = 4 and 4 - 1 = 3, so the root is
    // taken of 16 + 9 = 25.
    QTest::newRow("distance") << kDistance << QStringList{"1", "2", "4", "6"} << 2
                              << QStringList{"d = Root((6 - 2)^2 + (4 - 1)^2, 2)"} << "d = 5";
    // Here the boxes are a point and a slope, three in all. y - 2 = 3(x + 1) gives y = 3x + 5.
    QTest::newRow("point and slope") << kPointSlope << QStringList{"-1", "2", "3"} << 2
                                     << QStringList{"y - 2 = 3(x - (-1))"} << "y = 3x + 5";
    // clang-format on
}

void TestWizardLineWindow::pointTopicsSolvePressByPress()
{
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(int, level);
    QFETCH(QStringList, first);
    QFETCH(QString, last);
    // Declared before the sheet and so destroyed after it: the checker outlives the page data it
    // watches. The other tests that use one keep the same order.
    EqualityCheck check;
    LineWindowSheet sheet(title);
    check.Watch(*sheet.page->data);
    QVERIFY(sheet.wizard);
    // The level is picked before anything is solved. Changing it with a solution on the page
    // brings up a question, as visibilityChangeAsksFirst shows, and that would end up in the
    // recorder.
    sheet.ShowLevel(level);
    QCOMPARE(sheet.page->data->UserSettings().visibilityLevel, level);
    sheet.Fill(boxes);
    QVERIFY(sheet.window->Actions().solveStep->isEnabled());
    // All the presses come before the comparison, so the lines are compared as a whole list,
    // including their number and order.
    for (int press = 0; press < first.size(); ++press)
        sheet.Press();
    QCOMPARE(sheet.Shown(), first);
    sheet.PressToGraph();
    QCOMPARE(sheet.Last(), last);
    QCOMPARE(sheet.Windows(), 1);
    QVERIFY(sheet.wizard->GraphWindows().first()->isVisible());
    QVERIFY2(LabelsOf(sheet.wizard->GraphWindows().first()).contains(title),
             qPrintable(LabelsOf(sheet.wizard->GraphWindows().first()).join('|')));
    // Refused input shows itself as a message box, so an empty recorder means that the wizard took
    // the boxes as typed.
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(Messages(sheet)));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

// Follows (1, 2) and (3, 6) from the point-slope form to the answer: the slope is (6 - 2)/(3 - 1)
// = 2, so y - 2 = 2(x - 1) and y = 2x.
void TestWizardLineWindow::twoPointLineShowsItsStepsThenTheGraph()
{
    EqualityCheck check;
    LineWindowSheet sheet(kTwoPoints);
    check.Watch(*sheet.page->data);
    sheet.Fill({"1", "2", "3", "6"});
    sheet.Press();
    // The slope is still unevaluated here: "6 - 2/3 - 1" is the fraction (6 - 2)/(3 - 1) written
    // without brackets.
    QCOMPARE(sheet.Shown(), QStringList{QStringLiteral("y - 2 = 6 - 2/3 - 1·(x - 1)")});
    QVERIFY(sheet.Steps(0).contains(QStringLiteral("point-slope formula")));
    sheet.Press();
    QCOMPARE(sheet.Last(), QStringLiteral("y - 2 = 2(x - 1)"));
    QVERIFY(
        sheet.Steps(sheet.Lines() - 1)
            .contains(QStringLiteral("need to be <a href = \"#SIMPLIFY\">simplified</a> first")));
    // Further presses solve for y; the one after the answer opens the graph.
    for (int press = 0; press < 40 && sheet.Last() != QLatin1String("y = 2x"); ++press)
        sheet.Press();
    // The loop above stops at the answer or after 40 presses, so a solution that never gets there
    // fails at this line instead of looping for ever.
    QCOMPARE(sheet.Last(), QStringLiteral("y = 2x"));
    QCOMPARE(sheet.Windows(), 0);
    // Remembered to show that the press that opens the graph adds no line to the worksheet.
    const int lines = sheet.Lines();
    sheet.Press();
    QCOMPARE(sheet.Lines(), lines);
    QCOMPARE(sheet.Windows(), 1);
    GraphData *window = sheet.wizard->GraphWindows().first();
    QVERIFY(LabelsOf(window).contains(kTwoPoints));
    // The line through both points, both marked.
    QCOMPARE(window->PlotWidget()->MarkedPoints(),
             (std::vector<QPointF>{QPointF(1, 2), QPointF(3, 6)}));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

// An empty "last" marks the rows that are refused. For them "text" is the message expected in the
// recorder, for the others it is a part of the last line's explanation.
void TestWizardLineWindow::verticalLinesAndEqualPoints_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("shown"); // after the first press
    QTest::addColumn<QString>("last");      // when the graph opens; empty: no line at all
    QTest::addColumn<QString>("text");      // of the last line, or the message
    // Both x values are 2, so the slope is 4 over 0. The topic answers with infinity and does not
    // refuse the input.
    QTest::newRow("infinite slope") << kSlope << QStringList{"2", "1", "2", "5"}
                                    << QStringList{"m = 5 - 1/2 - 2"} << "m = ∞"
                                    << "<a href = \"#VERTICAL\">vertical</a>";
    // "2" and "2.0" differ as text but not in value. The line must still be seen as vertical, with
    // x = 2 as both its first line and its answer.
    QTest::newRow("vertical line, x typed two ways")
        << kTwoPoints << QStringList{"2", "1", "2.0", "5"} << QStringList{"x = 2"} << "x = 2"
        << "are equal, the line is vertical";
    // Both coordinates agree in value although they are typed differently, so there is one point
    // and no slope to work out.
    QTest::newRow("one point twice, slope")
        << kSlope << QStringList{"2", "3", "2.0", "3.0"} << QStringList() << QString()
        << "Please, make sure you enter two different points.";
    QTest::newRow("one point twice, line")
        << kTwoPoints << QStringList{"2", "3", "2.0", "3.0"} << QStringList() << QString()
        << "Please, make sure you enter two different points.";
    // clang-format on
}

// Runs two kinds of row: refused points end inside the branch on the empty "last", while vertical
// lines go on to the graph.
void TestWizardLineWindow::verticalLinesAndEqualPoints()
{
    QFETCH(QString, title);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, shown);
    QFETCH(QString, last);
    QFETCH(QString, text);
    EqualityCheck check;
    LineWindowSheet sheet(title);
    check.Watch(*sheet.page->data);
    sheet.Fill(boxes);
    sheet.Press();
    // For the refused rows the expected list is empty, so this also shows that no line was written
    // before the message.
    QCOMPARE(sheet.Shown(), shown);
    if (last.isEmpty()) {
        QCOMPARE(sheet.recorder.texts(), QStringList{text});
        // The boxes have to stay editable after a refusal, or the user could not correct the
        // points.
        QVERIFY(sheet.wizard->inputsEditable);
        QCOMPARE(sheet.Windows(), 0);
        return;
    }
    sheet.PressToGraph();
    QCOMPARE(sheet.Last(), last);
    // The explanation is looked up on the last line because the number of lines before it differs
    // between the slope and the line topic.
    QVERIFY2(sheet.Steps(sheet.Lines() - 1).contains(text),
             qPrintable(sheet.Steps(sheet.Lines() - 1)));
    QCOMPARE(sheet.Windows(), 1);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(Messages(sheet)));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

// The window's own focusWidget() names the child that last took the focus, so the check on the box
// does not need the window to be active on the desktop. The cast gives QCOMPARE two operands of
// one type.
void TestWizardLineWindow::aBoxThatDividesByZeroIsRefused()
{
    LineWindowSheet sheet(kTwoPoints);
    sheet.Fill({"5/0", "2", "3", "6"});
    sheet.Press();
    QCOMPARE(sheet.recorder.texts(), QStringList{QStringLiteral("Can not divide by zero.")});
    QCOMPARE(sheet.Lines(), 0);
    // The window's keyboard focus waits in the box to mend.
    QCOMPARE(sheet.window->focusWidget(), static_cast<QWidget *>(sheet.wizard->x1Box.data()));
}

void TestWizardLineWindow::savedWorksheetReopensWithItsLines()
{
    // The document and the shown lines are declared outside the block because they must outlive
    // the first window, which is gone at the closing brace. What reopens below can come from the
    // document alone.
    QDomDocument document;
    QStringList shown;
    {
        LineWindowSheet sheet(kDistance);
        sheet.Fill({"1", "2", "4", "6"});
        sheet.Press();
        shown = sheet.Shown();
        QCOMPARE(shown, QStringList{QStringLiteral("d = Root((6 - 2)^2 + (4 - 1)^2, 2)")});
        document = sheet.window->WorkspaceDocument(false);
    }
    const QDomElement wizard =
        document.documentElement().elementsByTagName(QStringLiteral("wizard")).at(0).toElement();
    QCOMPARE(wizard.attribute(QStringLiteral("type")), kDistance);
    const QDomElement values = wizard.firstChildElement(QStringLiteral("values"));
    QCOMPARE(values.attribute(QStringLiteral("x1")), QStringLiteral("1"));
    QCOMPARE(values.attribute(QStringLiteral("y2")), QStringLiteral("6"));
    // One press was made, so the stored count is 1.
    QCOMPARE(wizard.firstChildElement(QStringLiteral("count")).text(), QStringLiteral("1"));

    // The first sheet's recorder went away with the sheet, so the reopened window gets one of its
    // own, in place before loading can report anything.
    TestSupport::MessageBoxRecorder recorder;
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    QVERIFY(window->LoadWorkspace(document.documentElement(), QStringLiteral("distance.qvw")));
    Paper *page = window->CurrentPage();
    QVERIFY(page);
    // The cast gives null when the page has no wizard or one of another class, so the next check
    // covers both cases.
    auto *reopened = dynamic_cast<WizardLine *>(page->wizard);
    QVERIFY(reopened);
    QCOMPARE(LineSheetView::ShownLines(page->data), shown);
    QVERIFY(reopened->GraphWindows().isEmpty());
    QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join('\n')));
    // The next press goes on from the saved line.
    window->Actions().solveStep->trigger();
    // The expected list stands in its own parentheses because the preprocessor would take the
    // commas between the braces for separators of macro arguments.
    QCOMPARE(LineSheetView::ShownLines(page->data),
             (QStringList{QStringLiteral("d = Root((6 - 2)^2 + (4 - 1)^2, 2)"),
                          QStringLiteral("d = 5")}));
    // The window goes first. Objects it leaves to deleteLater() are then removed by the next call,
    // since no event loop runs here to do it.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWizardLineWindow::printedFormAndTheFirstLineAfterwards()
{
    LineWindowSheet sheet(kPointSlope);
    sheet.Fill({"-1", "2", "3"});
    sheet.PressAll();
    QVERIFY(sheet.Lines() > 1);
    // The paint device is declared before its painter and so outlives it.
    TextRecorder paper;
    QPainter painter(&paper);
    QPrinter printer;
    PrintSetup setup(sheet.window.get(), nullptr);
    sheet.page->PrintWithExplanations(painter, printer, setup);
    painter.end();
    // On paper "x" and "y" stand without their index, the slope after its label.
    const QStringList texts = paper.Texts();
    // The title, wrapped word by word within the paper's width.
    QCOMPARE(texts.mid(0, 3), (QStringList{"Point-slope", "line", "equation"}));
    // The form is found by its "Slope" label. The two texts before it must be the bare labels "x"
    // and "y", and the three after it the values in the order they are painted: x, the slope, y.
    const int label = texts.indexOf(QStringLiteral("Slope"));
    QVERIFY(label > 0);
    QCOMPARE(texts.mid(label - 2, 6), (QStringList{"x", "y", "Slope", "-1", "3", "2"}));
    // An index printed with "x" or "y" would appear as a separate "1" ahead of the slope label. A
    // "1" further down may belong to the solution and is allowed.
    QVERIFY(!texts.contains(QStringLiteral("1")) || texts.indexOf(QStringLiteral("1")) > label);
    // The page shows the first line where it stood before, below the form.
    QCOMPARE(sheet.Line(0)->originY, 200);
    QCOMPARE(sheet.Line(0)->originX, sheet.page->leftMargin);
}

void TestWizardLineWindow::inputsGoToARelatedTopic_data()
{
    // clang-format off
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("seeded");
    // The point (1, 2) carries over. Four coordinates hold no slope for the third box, so it stays
    // empty.
    QTest::newRow("midpoint to point and slope") << kMidpoint << QStringList{"1", "2", "3", "6"}
                                                 << kPointSlope << QStringList{"1", "2", ""};
    QTest::newRow("two points to distance") << kTwoPoints << QStringList{"1", "2", "3", "6"}
                                            << kDistance << QStringList{"1", "2", "3", "6"};
    // clang-format on
}

void TestWizardLineWindow::inputsGoToARelatedTopic()
{
    QFETCH(QString, source);
    QFETCH(QStringList, boxes);
    QFETCH(QString, target);
    QFETCH(QStringList, seeded);
    LineWindowSheet sheet(source);
    sheet.Fill(boxes);
    QStringList offered;
    // The driver is prepared before Start() because the chooser's dialog is modal: Start() does
    // not return until something has answered it.
    TestSupport::ModalDriver driver;
    driver.Then("WizardSelectionWidget", [&](QWidget *widget) {
        // The cast relies on the class name given to the driver, so the two must be changed
        // together.
        auto *dialog = static_cast<WizardSelectionWidget *>(widget);
        for (int i = 0; i < dialog->worksheetBox->count(); ++i)
            offered << dialog->worksheetBox->itemText(i);
        // The dialog offers two entries, as checked further down, and index 1 picks the second of
        // them.
        dialog->worksheetBox->setCurrentIndex(1);
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        return true;
    });
    // Kept for comparing addresses and never dereferenced, since the earlier wizard need not exist
    // once the new topic has started.
    const WizardLine *first = sheet.wizard;
    QVERIFY(sheet.Start(target));
    QVERIFY(driver.Finished());
    QCOMPARE(offered.size(), 2);
    QVERIFY(sheet.wizard != first);
    QCOMPARE(WizardObject::getTranslatedTopic(sheet.wizard->topic), target);
    QCOMPARE(sheet.BoxTexts(), seeded);
    QCOMPARE(sheet.Lines(), 0);
}

void TestWizardLineWindow::visibilityChangeAsksFirst()
{
    LineWindowSheet sheet(kDistance);
    sheet.Fill({"1", "2", "4", "6"});
    sheet.PressToGraph();
    QVERIFY(sheet.wizard->solved);
    const QStringList lines = sheet.All();
    QMenu *levels = sheet.window->VisibilityMenu();
    QVERIFY(levels);
    // The answer is queued before the action is triggered, because the question is asked and
    // answered while trigger() is still running.
    sheet.recorder.QueueAnswer(QMessageBox::No);
    levels->actions().at(4)->trigger();
    QCOMPARE(sheet.recorder.texts().size(), 1);
    QVERIFY(sheet.recorder.texts().first().startsWith(
        QStringLiteral("If you change the visibility you will need to resolve the problem.")));
    QCOMPARE(sheet.All(), lines);
    QVERIFY(sheet.wizard->solved);
}

void TestWizardLineWindow::closingThePageTakesItsGraphWindows()
{
    LineWindowSheet sheet(kTwoPoints);
    sheet.Fill({"1", "2", "3", "6"});
    sheet.PressToGraph();
    // With the answer already on the page, another press opens a second graph window and leaves
    // the first one open.
    sheet.Press();
    QCOMPARE(sheet.Windows(), 2);
    // A QPointer turns null when its object is deleted, which lets the test tell a deleted window
    // from a hidden one.
    QPointer<GraphData> first = sheet.wizard->GraphWindows().at(0);
    QPointer<GraphData> second = sheet.wizard->GraphWindows().at(1);
    first->close();
    // Closing leaves the deletion to the event loop. Sending the deferred deletes by hand makes it
    // happen before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QCOMPARE(sheet.Windows(), 1);
    // Closing the worksheet: the window asks, then the page goes.
    QPointer<Paper> page = sheet.page;
    // Closing the worksheet can ask twice, and the queued answers are used in this order: Yes,
    // then No.
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    sheet.recorder.QueueAnswer(QMessageBox::No);
    sheet.window->RemoveWorksheet();
    // The window still open, zoomed before the page is deleted, asks a wizard that is still there.
    if (second)
        second->ZoomInAction()->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!page);
    // Once the page is gone its windows are too: nothing can call the wizard.
    QVERIFY(!second);
    // The sheet's plain pointers would still hold the address of the deleted page and wizard, so
    // they are cleared before the sheet is destroyed.
    sheet.page = nullptr;
    sheet.wizard = nullptr;
}

void TestWizardLineWindow::solveAllEndsWithTheGraphWindow()
{
    EqualityCheck check;
    LineWindowSheet sheet(kTwoPoints);
    check.Watch(*sheet.page->data);
    sheet.Fill({"1", "2", "3", "6"});
    // Solve all includes the graph step, so no extra press follows as it does in
    // twoPointLineShowsItsStepsThenTheGraph, and exactly one window opens.
    sheet.PressAll();
    QCOMPARE(sheet.Last(), QStringLiteral("y = 2x"));
    QCOMPARE(sheet.Windows(), 1);
    QVERIFY(sheet.wizard->GraphWindows().first()->isVisible());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestWizardLineWindow)
#include "tst_wizardlinewindow.moc"
