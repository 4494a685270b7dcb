// The line wizard's equation topics as a user meets them: the main window as start-up builds it,
// the topic started from the chooser, the line typed on the page and solved by the window's Solve
// step, with the explanation panel, the graph windows, the point rows, saving and reuse.
#include "app/PackageValues.h"
#include "document/ExplainWidget.h"
#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "explain/ExplainTree.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/Plot.h"
#include "graph/WindowPlacement.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/LineSheet.h"
#include "support/LineWindowSheet.h"
#include "support/ModalDriver.h"
#include "support/PaintRecorder.h"
#include "support/PictureText.h"
#include "support/StepHarness.h"
#include "support/TestSupport.h"
#include "support/TopicChooser.h"
#include "support/TreeText.h"
#include "window/ApplicationWindow.h"
#include "window/WindowActions.h"
#include "window/WizardSelectionWidget.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/WizardLine.h"

#include <QAction>
#include <QComboBox>
#include <QDomDocument>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The pictures of the points in the verdicts of line's explanations.
QStringList VerdictPoints(const Tree_Object *line)
{
    // Only verdicts that put a point on the line are collected; a step with any other text adds
    // nothing. The pictures keep the order of the explanations, so the lists of two lines can be
    // compared entry by entry, and a line with no such verdict gives an empty list.
    QStringList points;
    for (size_t i = 0; i < line->explanations.size(); ++i) {
        Explanation *step = Explanation::Of(line, i);
        if (step->html.contains(QStringLiteral("We conclude that point")))
            points << PictureText::Picture(*step, 1);
    }
    return points;
}

// Tests name a topic by its title, and the data functions hand the same constants to their test
// functions as a column. Where a test needs the topic's number, it reads it back after the start:
// 7 for the y-intercept and 12 for perpendicular lines.
const QString kXIntercept = QStringLiteral("x-intercept of a line");
const QString kYIntercept = QStringLiteral("y-intercept of a line");
const QString kFindSlope = QStringLiteral("Find the slope of a line");
const QString kHorizontal = QStringLiteral("Determine if a line is horizontal");
const QString kParallel = QStringLiteral("Determine if two lines are parallel");
const QString kPerpendicular = QStringLiteral("Determine if two lines are perpendicular");
const QString kParallelThrough = QStringLiteral("Parallel line passing through a point");
const QString kPerpendicularThrough = QStringLiteral("Perpendicular line passing through a point");
const QString kEvaluate = QStringLiteral("Evaluate a linear equation");

// Every explanation text of the shown lines, in order.
QString ShownTexts(const LineWindowSheet &sheet)
{
    QStringList texts;
    // Hidden lines are left out, so a phrase found in the result is one that belongs to a line the
    // user can see. The line break put between the texts keeps a phrase from matching across the
    // end of one line and the start of the next.
    for (int i = 0; i < sheet.Lines(); ++i)
        if (sheet.Line(i)->visible)
            texts << sheet.Steps(i);
    return texts.join(QLatin1Char('\n'));
}

// The two rows of a typed system: the first row's keys, Down, the second's.
void TypeRows(LineWindowSheet &sheet, const QString &first, const QString &second)
{
    sheet.Type(first);
    // The Down key has to come between the two texts. It takes the cursor from the first row to
    // the second, and without it the second equation would be typed on behind the first.
    QTest::keyClick(sheet.page->viewport(), Qt::Key_Down);
    QTest::keyClicks(sheet.page->viewport(), second);
}

// Whether a division stands anywhere in the tree.
bool HasFraction(const Node_Object *node)
{
    // An empty tree has no division. The recursion below passes only children that exist, so this
    // check serves a caller whose line has no root.
    if (!node)
        return false;
    // The node itself is tested before its children, so a tree that is nothing but a division is
    // found too. The search then goes depth first and stops at the first hit.
    if (node->type == NodeType::Dive)
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (HasFraction(child))
            return true;
    return false;
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each test from the slot
// of the same name ending in _data, once for each row. The tests build their own window, so all
// they share is the settings folder and the values set up in initTestCase.
class TestWizardLineEquationsWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name, once, before the first test.
    void initTestCase();
    void typedLineIsTheFirstLine();
    void slopeOfATypedLine_data();
    void slopeOfATypedLine();
    void horizontalVerdictOpensThePanelFirst();
    void yInterceptBySubstitution();
    void graphWindowOpensBesideTheExplanation();
    void interceptOfAnAxisOrAParallel_data();
    void interceptOfAnAxisOrAParallel();
    void parallelLines_data();
    void parallelLines();
    void perpendicularLines_data();
    void perpendicularLines();
    void lineThroughAPoint_data();
    void lineThroughAPoint();
    void requiredPerpendicularSlope_data();
    void requiredPerpendicularSlope();
    void pointsOfALine();
    void pointsGivenWholeAreChecked_data();
    void pointsGivenWholeAreChecked();
    void pointVerdictsWriteThePoint_data();
    void pointVerdictsWriteThePoint();
    void negativeGivenValueIsSubstitutedInBrackets_data();
    void negativeGivenValueIsSubstitutedInBrackets();
    void pointsTableFollowsTheLines();
    void pointsTableIsPrinted_data();
    void pointsTableIsPrinted();
    void givenXOnAVerticalLine_data();
    void givenXOnAVerticalLine();
    void pointRowsComeAndGo();
    void pointRowsAreSavedAndReopened();
    void typedLineGoesToARelatedTopic();
    void emptyRowsAreNotOffered();

private:
    // The folder is removed when this object is destroyed. As a member it lasts as long as the
    // test object, so the settings path stays valid through all the tests.
    QTemporaryDir settingsDir;
};

void TestWizardLineEquationsWindow::initTestCase()
{
    // The folder is checked before its path is used, and the settings are redirected before any
    // window is built. A window built earlier could work with the settings of the person running
    // the tests.
    QVERIFY(settingsDir.isValid());
    TestSupport::IsolateUserSettings(settingsDir.path());
    // The values are emptied first and then only the names listed here are set to true. The tests
    // therefore start from the same set, whatever stood there before.
    PackageValues().clear();
    for (const char *name :
         {"toolbar/standard", "action/Wizard", "action/Solve", "action/SolveAll", "action/Explain",
          "action/Visibility", "action/Save", "wizard/line", "type/Root", "type/system"})
        PackageValues()[QLatin1String(name)] = true;
    AnswerLines::EnableAllTypes();
}

void TestWizardLineEquationsWindow::typedLineIsTheFirstLine()
{
    LineWindowSheet sheet(kFindSlope);
    sheet.Type(QStringLiteral("2y-4x=2"));
    // Typing must fill the line that the page already has; a count of 2 would mean that the typed
    // text had gone into a line of its own.
    QCOMPARE(sheet.Lines(), 1);
    // The trees are compared in written form, so equal structure counts and not the identity of
    // the nodes. Typing key by key has to end in the same tree as reading the whole text at once.
    QCOMPARE(TreeText::Write(sheet.Line(0)->root), ParsedText(QStringLiteral("2y-4x=2")));
    QVERIFY(sheet.window->Actions().solveStep->isEnabled());
}

void TestWizardLineEquationsWindow::slopeOfATypedLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    // A count of 1 is the exact number of Solve presses. The value -1 means that the test presses
    // until a line starting with "m =" is last, for an equation that first has to be rearranged.
    QTest::addColumn<int>("presses"); // to the answer
    QTest::addColumn<QStringList>("end"); // the last shown lines
    QTest::addColumn<QString>("text");    // of the answer
    QTest::newRow("converted") << "2y-4x=2" << -1 << QStringList{"y = 2x + 1", "m = 2"}
                               << "is equal to";
    QTest::newRow("explicit") << "y=2x+1" << 1 << QStringList{"y = 2x + 1", "m = 2"}
                              << "numerical coefficient multiplying";
    // x = 3 is its own answer: its slope is undefined, and no line m = ∞
    // follows.
    QTest::newRow("vertical") << "x=3" << 1 << QStringList{"x = 3"}
                              << "the slope of a vertical line is undefined";
    // clang-format on
}

void TestWizardLineEquationsWindow::slopeOfATypedLine()
{
    QFETCH(QString, typed);
    QFETCH(int, presses);
    QFETCH(QStringList, end);
    QFETCH(QString, text);
    EqualityCheck check;
    LineWindowSheet sheet(kFindSlope);
    // Watching begins before the first key and the failures are read after the last press, so the
    // whole solution lies between the two.
    check.Watch(*sheet.page->data);
    sheet.Type(typed);
    if (presses < 0) {
        // The limit of 40 ends the loop even if the answer never comes. The comparison of the last
        // lines then fails with a message, where an open loop would hang the run.
        for (int press = 0; press < 40 && !sheet.Last().startsWith(QLatin1String("m =")); ++press)
            sheet.Press();
    }
    for (int press = 0; press < presses; ++press)
        sheet.Press();
    const QStringList shown = sheet.Shown();
    // The comparison takes the last two shown lines. For x=3 only one line is shown, so the start
    // is 1 - 2 = -1, and mid without a length then returns the whole list, which is the single
    // line "x = 3".
    QCOMPARE(shown.mid(shown.size() - 2), end);
    QVERIFY2(sheet.Steps(sheet.Lines() - 1).contains(text),
             qPrintable(sheet.Steps(sheet.Lines() - 1)));
    // The answer and the graph are separate steps: no graph window may be open when the answer
    // appears, and exactly one more press opens it.
    QCOMPARE(sheet.Windows(), 0);
    sheet.Press();
    QCOMPARE(sheet.Windows(), 1);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void TestWizardLineEquationsWindow::horizontalVerdictOpensThePanelFirst()
{
    LineWindowSheet sheet(kHorizontal);
    sheet.Type(QStringLiteral("y=4"));
    sheet.Press();
    // The verdict goes on the typed line, whose explanation opens; no line is added.
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY(sheet.Steps(0).contains(QStringLiteral("therefore it is horizontal")));
    QVERIFY(sheet.page->explainPanel);
    QVERIFY(sheet.page->explainPanel->isVisible());
    // The panel comes first and holds the graph back, so no graph window may exist while it is
    // open.
    QCOMPARE(sheet.Windows(), 0);
    // The user closes the panel; the window's next Solve step opens the graph.
    QTest::mouseClick(sheet.page->explainPanel->closeButton, Qt::LeftButton);
    // An object handed to deleteLater goes only when its DeferredDelete event is handled. No event
    // loop runs between these statements, so the pending events are sent by hand before the panel
    // is checked and the next step is pressed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!sheet.page->explainPanel);
    // Closing the panel has to make the Solve step available again; otherwise the user could never
    // reach the graph from here.
    QVERIFY(sheet.window->Actions().solveStep->isEnabled());
    sheet.Press();
    QCOMPARE(sheet.Lines(), 1);
    QCOMPARE(sheet.Windows(), 1);
}

void TestWizardLineEquationsWindow::yInterceptBySubstitution()
{
    EqualityCheck check;
    LineWindowSheet sheet(kYIntercept);
    check.Watch(*sheet.page->data);
    sheet.ShowLevel(4);
    sheet.Type(QStringLiteral("y=2x+3"));
    sheet.PressToGraph();
    const QStringList lines = sheet.Shown();
    // Solved for x, x replaced by 0, solved for y, the point.
    const int solvedForX = lines.indexOf(QStringLiteral("x = y - 3/2"));
    // The written form shows no brackets around a numerator, so "y - 3/2" stands for (y - 3)/2.
    // From y = 2x + 3 comes x = (y - 3)/2; with 0 for x this is 0 = (y - 3)/2, which gives y = 3.
    const int substituted = lines.indexOf(QStringLiteral("0 = y - 3/2"));
    const int solvedForY = lines.indexOf(QStringLiteral("y = 3"));
    // indexOf gives -1 for a missing line, and index 0 is the typed equation, so the first index
    // has to be above 0. The chain of comparisons then proves that the other two lines are present
    // as well as in the right order.
    QVERIFY2(solvedForX > 0 && substituted > solvedForX && solvedForY > substituted,
             qPrintable(lines.join(" | ")));
    QVERIFY(sheet.Steps(substituted).contains(QStringLiteral("substitute <b>0</b> for <b>x</b>")));
    QCOMPARE(lines.last(), QStringLiteral("(0, 3)"));
    QVERIFY(sheet.Steps(sheet.Lines() - 1).contains(QStringLiteral("This is the")));
    // Taking the first window is valid only because PressToGraph has just opened one; first() must
    // not be called on an empty list.
    GraphData *window = sheet.wizard->GraphWindows().first();
    QVERIFY(window->isVisible());
    // The whole list of marks is compared, so the intercept (0, 3) must be marked and nothing else
    // besides it. It is the same point as the last line of the solution.
    QCOMPARE(window->PlotWidget()->MarkedPoints(), (std::vector<QPointF>{QPointF(0, 3)}));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void TestWizardLineEquationsWindow::graphWindowOpensBesideTheExplanation()
{
    LineWindowSheet sheet(kYIntercept);
    // The window is shown explicitly because this test compares real positions on the screen,
    // those of the panel and of the graph window.
    sheet.window->show();
    // A line parallel to the y-axis: its verdict is explained as its graph
    // opens. (A line with an intercept ends at its point, and its graph
    // opens with no panel: the panel closes the solve actions while open.)
    sheet.Type(QStringLiteral("x=5"));
    sheet.PressToGraph();
    QVERIFY(sheet.page->explainPanel);
    QVERIFY(sheet.page->explainPanel->isVisible());
    // The area to keep clear is in screen coordinates. The check below relies on this when it maps
    // the panel's top left corner to the screen and expects it inside the area.
    const QRect panel = sheet.page->GraphKeepClear();
    QVERIFY(!panel.isEmpty());
    QVERIFY(panel.contains(sheet.page->explainPanel->mapToGlobal(QPoint(0, 0))));
    GraphData *window = sheet.wizard->GraphWindows().first();
    QVERIFY(window->isVisible());
    const QRect screen = window->screen()->availableGeometry();
    // The expected place is worked out by the placement function itself from the real frame size.
    // The test thus proves that the window is put where that function says, and leaves the rule of
    // choosing a side to other tests. Frame sizes are used so that the title bar counts too.
    const QRect beside = WindowPlacement::Beside(panel, window->frameGeometry().size(), screen);
    QCOMPARE(window->frameGeometry(), beside);
    // The test's screen has no side with room for the window: it stands where
    // it hides least of the panel (the sides with room are the placement's
    // own tests), and never over all of it.
    QVERIFY(!window->frameGeometry().contains(panel));
}

void TestWizardLineEquationsWindow::interceptOfAnAxisOrAParallel_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // The line x=0 is the y-axis itself, so it meets the axis at every value of y and no single
    // intercept exists.
    QTest::newRow("the y-axis") << kYIntercept << "x=0" << "all the values of <b>y</b> are";
    // The line x=5 never meets the y-axis. The link target is part of the expected text, so a
    // verdict about the other intercept would not pass for this one.
    QTest::newRow("parallel to the y-axis") << kYIntercept << "x=5"
                                            << "there is no <a href = \"#YINTERCEPT\">";
    // The same two cases for the other axis: y=0 lies on the x-axis and shares all its points,
    // while y=4 runs beside it and shares none.
    QTest::newRow("the x-axis") << kXIntercept << "y=0" << "all the values of <b>x</b> are";
    QTest::newRow("parallel to the x-axis") << kXIntercept << "y=4"
                                            << "there is no <a href = \"#XINTERCEPT\">";
    // clang-format on
}

void TestWizardLineEquationsWindow::interceptOfAnAxisOrAParallel()
{
    QFETCH(QString, title);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    LineWindowSheet sheet(title);
    sheet.Type(typed);
    sheet.PressToGraph();
    // Neither case has a point to write down, so the verdict has to stay on the typed line and the
    // count remains 1.
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY2(sheet.Steps(0).contains(text), qPrintable(sheet.Steps(0)));
    // The verdict is explained as the graph opens.
    QVERIFY(sheet.page->explainPanel);
    // Here the panel and the graph are open together, unlike the horizontal verdict, where the
    // graph waits until the panel is closed.
    QCOMPARE(sheet.Windows(), 1);
}

void TestWizardLineEquationsWindow::parallelLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The verdict line sets the two slopes side by side, so "2 = 2" says that both lines have
    // slope 2.
    QTest::addColumn<QString>("verdictLine");
    QTest::addColumn<QString>("text");
    QTest::newRow("explicit") << "y=2x+1" << "y=2x-3" << "2 = 2" << "already in the form";
    // Both rows need rearranging: 2x - y = -1 becomes y = 2x + 1, and 4x - 2y = 6 becomes y = 2x -
    // 3. The slopes agree and the constants differ.
    QTest::newRow("converted") << "2x-y=-1" << "4x-2y=6" << "2 = 2" << "the given lines are parallel";
    // clang-format on
}

void TestWizardLineEquationsWindow::parallelLines()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, verdictLine);
    QFETCH(QString, text);
    EqualityCheck check;
    LineWindowSheet sheet(kParallel);
    check.Watch(*sheet.page->data);
    TypeRows(sheet, first, second);
    // The two equations share one line of the page, as the children of a Forest node. This is
    // checked before solving, since a system typed wrongly would make the later failures hard to
    // read.
    QCOMPARE(sheet.Line(0)->root->type, NodeType::Forest);
    for (int press = 0; press < 40 && sheet.Last() != verdictLine; ++press)
        sheet.Press();
    QCOMPARE(sheet.Last(), verdictLine);
    const QString verdict = sheet.Steps(sheet.Lines() - 1);
    QVERIFY2(verdict.contains(text), qPrintable(verdict));
    // This is checked apart from the row's own text, because the explicit row looks for a
    // different phrase and would otherwise never prove the conclusion.
    QVERIFY(verdict.contains(QStringLiteral("the given lines are parallel")));
    // Only the converted row starts with "2x"; the explicit one starts with "y=". The system is
    // written as one text, with its rows parted by a semicolon.
    if (first.startsWith(QLatin1String("2x"))) {
        // Both rows were brought to y = m·x + b before the verdict.
        QVERIFY2(sheet.Shown().contains(QStringLiteral("y = 2x + 1; y = 2x - 3")),
                 qPrintable(sheet.Shown().join(" | ")));
    }
    sheet.Press();
    QCOMPARE(sheet.Windows(), 1);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void TestWizardLineEquationsWindow::perpendicularLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed"); // the two rows, as the page's first-line text
    QTest::addColumn<QString>("verdictLine");
    QTest::addColumn<bool>("perpendicular");
    // Integer arithmetic, the window's default, writes -0.5 as a fraction.
    QTest::newRow("slopes 2 and -0.5") << "y=2x+1;y=-0.5x" << "2 = -1/(-1/2)" << true;
    // The verdict line reads first slope = -1/(second slope). For -11/3 the right side is
    // -1/(-(11/3)) = 3/11, which equals the first slope.
    QTest::newRow("slopes 3/11 and -11/3") << "y=(3/11)x;y=-(11/3)x+1" << "(3/11) = -1/(-(11/3))"
                                           << true;
    // The vertical line's slope divides nothing: the other must be 0.
    QTest::newRow("vertical and horizontal") << "x=1;y=2" << "0 = 0" << true;
    // clang-format on
}

void TestWizardLineEquationsWindow::perpendicularLines()
{
    QFETCH(QString, typed);
    QFETCH(QString, verdictLine);
    QFETCH(bool, perpendicular);
    EqualityCheck check;
    LineWindowSheet sheet(kPerpendicular);
    check.Watch(*sheet.page->data);
    sheet.page->SetFirstLineText(typed);
    sheet.PressToGraph();
    const QStringList shown = sheet.Shown();
    QCOMPARE(shown.last(), verdictLine);
    const QString verdict = sheet.Steps(sheet.Lines() - 1);
    QVERIFY2(verdict.contains(perpendicular ? QStringLiteral("lines are perpendicular")
                                            : QStringLiteral("lines are not perpendicular")),
             qPrintable(verdict));
    // A vertical line has no slope to put under -1, so the tree of the verdict must hold no
    // division at all. The row x=1;y=2 is the only one that starts with "x=".
    if (typed.startsWith(QLatin1String("x=")))
        QVERIFY(!HasFraction(sheet.page->data->LastLine()->root));
    QCOMPARE(sheet.Windows(), 1);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void TestWizardLineEquationsWindow::lineThroughAPoint_data()
{
    // clang-format off
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("last");
    // The parallel keeps the slope 2 and goes through (1, 1): y - 1 = 2(x - 1) is the answer after
    // one press, and solving it for y gives y = 2x - 1.
    QTest::newRow("parallel") << kParallelThrough << "y=2x+1" << "y - 1 = 2(x - 1)" << "y = 2x - 1";
    // A line perpendicular to y=4 is vertical, and through (1, 1) it can only be x = 1. Nothing is
    // left to rearrange, so the first answer is also the last line.
    QTest::newRow("perpendicular to a horizontal") << kPerpendicularThrough << "y=4" << "x = 1"
                                                   << "x = 1";
    // clang-format on
}

void TestWizardLineEquationsWindow::lineThroughAPoint()
{
    QFETCH(QString, title);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(QString, last);
    EqualityCheck check;
    LineWindowSheet sheet(title);
    check.Watch(*sheet.page->data);
    // The two boxes hold the coordinates of the point, x then y. The same point (1, 1) is expected
    // as the only mark on the graph at the end.
    sheet.Fill({"1", "1"});
    sheet.Type(typed);
    sheet.Press();
    QCOMPARE(sheet.Last(), answer);
    sheet.PressToGraph();
    QCOMPARE(sheet.Last(), last);
    GraphData *window = sheet.wizard->GraphWindows().first();
    QCOMPARE(window->PlotWidget()->MarkedPoints(), (std::vector<QPointF>{QPointF(1, 1)}));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void TestWizardLineEquationsWindow::requiredPerpendicularSlope_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("required");
    // The minus sign belongs to the division node and both numbers stay positive, so this tree is
    // -(1/3), the slope perpendicular to 3.
    QTest::newRow("slope 3") << "y=3x" << "-Dive(+Value 1, +Value 3)";
    // The perpendicular to a vertical line is horizontal, so its slope is a plain 0 and no
    // division by the missing slope is written.
    QTest::newRow("a vertical line") << "x=3" << "+Value 0";
    // clang-format on
}

void TestWizardLineEquationsWindow::requiredPerpendicularSlope()
{
    QFETCH(QString, typed);
    QFETCH(QString, required);
    LineWindowSheet sheet(kPerpendicularThrough);
    sheet.Fill({"1", "1"});
    sheet.Type(typed);
    sheet.Press();
    // The given slope, then the required one.
    const QStringList pictures = LineSheetView::LastStepPictures(sheet.page->data->LastLine());
    // The pictures also include the given slope, so the required one is searched for in the list
    // instead of being compared with the whole of it.
    QVERIFY2(pictures.contains(required), qPrintable(pictures.join(" | ")));
}

void TestWizardLineEquationsWindow::pointsOfALine()
{
    EqualityCheck check;
    LineWindowSheet sheet(kEvaluate);
    check.Watch(*sheet.page->data);
    // Each text is a row "x,y", and an empty side is the value to find. "2," gives y = 2·2 + 1 =
    // 5, ",7" gives 7 = 2x + 1 and so x = 3, and "0,1" leaves nothing to find.
    sheet.FillRows({"2,", ",7", "0,1"});
    sheet.Type(QStringLiteral("y=2x+1"));
    for (int press = 0; press < 60 && !sheet.wizard->tableShown; ++press)
        sheet.Press();
    QVERIFY(sheet.wizard->tableShown);
    QCOMPARE(sheet.Windows(), 0);
    // The steps found (2, 5) and (3, 7); (0, 1) was given whole.
    const QStringList shown = sheet.Shown();
    QVERIFY2(shown.contains(QStringLiteral("(2, 5)")) && shown.contains(QStringLiteral("(3, 7)")),
             qPrintable(shown.join(" | ")));
    // A point given whole is not solved for, so it gets no line of its own, although it does
    // appear in the results and in the table.
    QVERIFY(!shown.contains(QStringLiteral("(0, 1)")));
    // The results keep the order of the rows, found and given points alike: index 0 is (2, 5),
    // index 1 is (3, 7) and index 2 is (0, 1). The two lists must stay in step, since a point is
    // read from the same index in both.
    QCOMPARE(sheet.wizard->resultX, (QList<double>{2, 3, 0}));
    QCOMPARE(sheet.wizard->resultY, (QList<double>{5, 7, 1}));
    // The table, a header and three points, stands under the last line.
    QCOMPARE(sheet.wizard->tableRows, 4);
    const Tree_Object *last = sheet.page->data->LastLine();
    // Vertical positions grow downwards, so a larger y than the bottom of the last line means that
    // the table starts below it.
    QVERIFY(sheet.wizard->tableOrigin.y() > last->rect.bottom());
    // The next press marks the three points on the graph.
    sheet.Press();
    QCOMPARE(sheet.Windows(), 1);
    QCOMPARE(int(sheet.wizard->GraphWindows().first()->PlotWidget()->MarkedPoints().size()), 3);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void TestWizardLineEquationsWindow::pointsGivenWholeAreChecked_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QStringList>("verdicts"); // of the rows given whole, in their order
    // At x = 1 the equation gives -3 + 4 = 1, which matches the point. At x = 2 it gives -6 + 4 =
    // -2, not 0.
    QTest::newRow("y = -3x + 4: (1, 1) on it, (2, 0) not")
        << QStringList{"1,1", "2,0"} << "y=-3x+4" << QStringList{"on", "off"};
    // With an equation not solved for y, both values go into the left side: 2 + 3 = 5 holds, while
    // -2 + 6 = 4 misses 5.
    QTest::newRow("2x + y = 5: (1, 3) on it, (-1, 6) not")
        << QStringList{"1,3", "-1,6"} << "2x+y=5" << QStringList{"on", "off"};
    // Only x counts on a vertical line. Both points have y = 5, so the difference in the verdicts
    // comes from x alone.
    QTest::newRow("the vertical x = 3: (2, 5) not on it, (3, 5) on it")
        << QStringList{"2,5", "3,5"} << "x=3" << QStringList{"off", "on"};
    // The middle row is evaluated and must get no verdict, so three rows give two entries: 2·0 + 1
    // = 1 is on the line, and 2·1 + 1 = 3 is not 1.
    QTest::newRow("a row to evaluate between them: (0, 1) on y = 2x + 1, (1, 1) not")
        << QStringList{"0,1", "2,", "1,1"} << "y=2x+1" << QStringList{"on", "off"};
    // The fractions are put in exactly: 2·(1/2) + 1 = 2 is on the line, and 2·(-1/3) + 1 = 1/3 is
    // not 0.
    QTest::newRow("fractions: (1/2, 2) on y = 2x + 1, (-1/3, 0) not")
        << QStringList{"1/2,2", "-1/3,0"} << "y=2x+1" << QStringList{"on", "off"};
    // clang-format on
}

// A point given whole is checked, not taken on trust: the last line says
// which of them lie on the line, and the explanation panel shows it.
void TestWizardLineEquationsWindow::pointsGivenWholeAreChecked()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, equation);
    QFETCH(QStringList, verdicts);
    EqualityCheck check;
    LineWindowSheet sheet(kEvaluate);
    check.Watch(*sheet.page->data);
    sheet.FillRows(rows);
    sheet.Type(equation);
    sheet.PressAll();
    QVERIFY(sheet.wizard->tableShown);
    const Tree_Object *last = sheet.page->data->LastLine();
    QStringList found;
    // A step with neither phrase adds nothing, so other explanations on the last line do no harm.
    // The entries stay in the order of the steps, which has to be the order of the rows.
    for (size_t i = 0; i < last->explanations.size(); ++i) {
        const QString html = Explanation::Of(last, i)->html;
        if (html.contains(QStringLiteral("We conclude that point")))
            found << QStringLiteral("on");
        else if (html.contains(QStringLiteral("does not belong to equation")))
            found << QStringLiteral("off");
    }
    QCOMPARE(found, verdicts);
    // The verdict is what the explanation panel shows; F6 shows it again.
    QVERIFY(sheet.wizard->ExplanationNeeded());
    QVERIFY(sheet.page->explainPanel);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void TestWizardLineEquationsWindow::pointVerdictsWriteThePoint_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QStringList>("points");      // the verdicts' pictures of the points
    // Only a point off the line adds an entry here, so this list can be shorter than the list of
    // points.
    QTest::addColumn<QStringList>("substituted"); // of the points not on the line
    // In the tree text the sign stands before each node and the Multiply node shows its own
    // character, here the comma. Putting in (0.5, 3) gives 3 = -3·0.5 + 4 = 2.5, which is false;
    // 0.5 is positive and so has no brackets.
    QTest::newRow("y = -3x + 4: (1, 1) on it, (0.5, 3) not")
        << QStringList{"1,1", "0.5,3"} << "y=-3x+4"
        << QStringList{"+Parenthesis(+Multiply ,(+Value 1, +Value 1))",
                       "+Parenthesis(+Multiply ,(+Value 0.5, +Value 3))"}
        << QStringList{"+Equal =(+Value 3, +Plus +(-Multiply *(+Value 3, +Value 0.5), +Value 4))"};
    QTest::newRow("2x + y = 5: (-1, 6) not on it")
        << QStringList{"-1,6"} << "2x+y=5"
        << QStringList{"+Parenthesis(+Multiply ,(-Value 1, +Value 6))"}
        << QStringList{"+Equal =(+Plus +(+Multiply *(+Value 2, +Parenthesis(-Value 1)), +Value 6), "
                       "+Value 5)"};
    // For (-2, -3) both values go into brackets: (-3) = -(-2) + 2 = 4 is false. For (3, -1) the
    // equation gives -3 + 2 = -1, so it is on the line and adds no substituted equation.
    QTest::newRow("y = -x + 2: (-2, -3) not on it, (3, -1) on it")
        << QStringList{"-2,-3", "3,-1"} << "y=-x+2"
        << QStringList{"+Parenthesis(+Multiply ,(-Value 2, -Value 3))",
                       "+Parenthesis(+Multiply ,(+Value 3, -Value 1))"}
        << QStringList{"+Equal =(+Parenthesis(-Value 3), +Plus +(-Parenthesis(-Value 2), +Value 2))"};
    // clang-format on
}

// A point in a verdict is written (x, y), its coordinates parted by a comma,
// not by the product's dot that would read as a decimal point; a negative
// coordinate put into the equation stands in brackets.
void TestWizardLineEquationsWindow::pointVerdictsWriteThePoint()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, equation);
    QFETCH(QStringList, points);
    QFETCH(QStringList, substituted);
    LineWindowSheet sheet(kEvaluate);
    sheet.FillRows(rows);
    sheet.Type(equation);
    sheet.PressAll();
    QVERIFY(sheet.wizard->tableShown);
    const Tree_Object *last = sheet.page->data->LastLine();
    QStringList pairs;
    QStringList put;
    for (size_t i = 0; i < last->explanations.size(); ++i) {
        Explanation *step = Explanation::Of(last, i);
        const bool on = step->html.contains(QStringLiteral("We conclude that point"));
        const bool off = step->html.contains(QStringLiteral("does not belong to equation"));
        // Steps that are not verdicts are passed over, because the picture numbers read below hold
        // only for the verdict texts.
        if (!on && !off)
            continue;
        // Picture 1 of a verdict is the point, whichever way the verdict goes. Picture 3 is read
        // only for a point off the line and is the equation with the values put in.
        pairs << PictureText::Picture(*step, 1);
        if (off)
            put << PictureText::Picture(*step, 3);
        // As drawn: the two coordinates with a comma between them.
        PaintRecorder paper(1000, 400);
        {
            // The painter lives in its own block, so painting has ended before the recorded texts
            // are read. The picture is laid out first, since painting needs the positions of its
            // parts.
            QPainter painter(&paper);
            step->pictures.front()->EnsureLaidOut();
            step->pictures.front()->Paint(&painter);
        }
        QStringList drawn;
        for (const PaintRecorder::DrawnText &text : paper.drawn)
            drawn << text.text;
        // The list is searched for whole texts, so a number drawn as the one text "0.5" does not
        // count as a dot; only a dot drawn by itself does.
        QVERIFY2(drawn.contains(QStringLiteral(",")) && !drawn.contains(QStringLiteral(".")),
                 qPrintable(drawn.join(QLatin1Char('|'))));
    }
    QCOMPARE(pairs, points);
    QCOMPARE(put, substituted);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
}

void TestWizardLineEquationsWindow::negativeGivenValueIsSubstitutedInBrackets_data()
{
    // clang-format off
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("substituted"); // the line after the equation
    QTest::addColumn<QString>("point");
    // The value -1 is put in for x: 2·(-1) + 1 = -1, which gives the point (-1, -1).
    QTest::newRow("x = -1 in y = 2x + 1") << "-1," << "y=2x+1" << "y = 2(-1) + 1" << "(-1, -1)";
    // Here y is given and x is to be found: 2x + (-3) = 5 leads to 2x = 8 and x = 4.
    QTest::newRow("y = -3 in 2x + y = 5") << ",-3" << "2x+y=5" << "2x + (-3) = 5" << "(4, -3)";
    // Without the brackets two minus signs would stand side by side. With them, -(-2) + 2 = 4.
    QTest::newRow("x = -2 in y = -x + 2") << "-2," << "y=-x+2" << "y = -(-2) + 2" << "(-2, 4)";
    // The counter-example: a positive 3 is joined to the 2 by the product's dot, and 2·3 + 1 = 7.
    QTest::newRow("x = 3 in y = 2x + 1 keeps no brackets") << "3," << "y=2x+1" << "y = 2·3 + 1"
                                                            << "(3, 7)";
    // clang-format on
}

void TestWizardLineEquationsWindow::negativeGivenValueIsSubstitutedInBrackets()
{
    QFETCH(QString, row);
    QFETCH(QString, equation);
    QFETCH(QString, substituted);
    QFETCH(QString, point);
    EqualityCheck check;
    LineWindowSheet sheet(kEvaluate);
    check.Watch(*sheet.page->data);
    sheet.FillRows({row});
    sheet.Type(equation);
    sheet.PressAll();
    const QStringList shown = sheet.Shown();
    // This guards the access to index 1 below and prints the lines if solving stopped early. Index
    // 0 is the equation itself, index 1 the substitution, and at least one line has to follow.
    QVERIFY2(shown.size() > 2, qPrintable(shown.join(" | ")));
    QCOMPARE(shown.at(1), substituted);
    QVERIFY2(shown.contains(point), qPrintable(shown.join(" | ")));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void TestWizardLineEquationsWindow::pointsTableFollowsTheLines()
{
    LineWindowSheet sheet(kEvaluate);
    sheet.FillRows({"2,", ",7"});
    sheet.Type(QStringLiteral("y=2x+1"));
    for (int press = 0; press < 60 && !sheet.wizard->tableShown; ++press)
        sheet.Press();
    QVERIFY(sheet.wizard->tableShown);
    // The last line is looked up anew at each call, so the same function gives the right middle
    // after the lines have moved.
    auto middleOfLast = [&sheet]() {
        const Tree_Object *last = sheet.page->data->LastLine();
        return (last->rect.top() + last->rect.bottom()) / 2;
    };
    QCOMPARE(sheet.wizard->tableOrigin.y(), middleOfLast() + 145);
    // The lines move down, as a new layout of the page would move them.
    sheet.wizard->LayoutLines(sheet.page->leftMargin, sheet.Line(0)->originY + 120);
    // Moving the lines alone leaves the table out of its place. This makes the last checks
    // meaningful: the distance of 145 can be right again only because the page was laid out anew.
    QVERIFY(sheet.wizard->tableOrigin.y() != middleOfLast() + 145);
    // An explanation opened and closed through the window lays the page out again.
    int explained = 1;
    // The search begins behind the typed line and wants a line that is both visible and explained.
    // The range is tested first, so no line past the end is asked for.
    while (explained < sheet.Lines() &&
           (!sheet.Line(explained)->visible || sheet.Line(explained)->explanations.empty()))
        ++explained;
    QVERIFY(explained < sheet.Lines());
    // The Explain action works on the current line, so the line found has to be made current
    // before the action is triggered.
    sheet.page->data->SetCurrentIndex(explained);
    // Triggering a disabled action does nothing and reports nothing, so its state is checked first
    // to give a clear failure.
    QVERIFY(sheet.window->Actions().explain->isEnabled());
    sheet.window->Actions().explain->trigger();
    QVERIFY(sheet.page->explainPanel);
    QTest::mouseClick(sheet.page->explainPanel->closeButton, Qt::LeftButton);
    QVERIFY(!sheet.page->explainPanel);
    // Closed again: the table stands under the last line wherever that went.
    QCOMPARE(sheet.wizard->tableOrigin.y(), middleOfLast() + 145);
    // The bottom edge has to move together with the origin: it is the origin plus the height of
    // the table plus 20.
    QCOMPARE(sheet.wizard->tableBottom,
             sheet.wizard->tableOrigin.y() + sheet.wizard->PointsTableHeight() + 20);
}

void TestWizardLineEquationsWindow::pointsTableIsPrinted_data()
{
    // clang-format off
    QTest::addColumn<bool>("explanations");
    QTest::newRow("without explanations") << false;
    QTest::newRow("with explanations") << true;
    // clang-format on
}

void TestWizardLineEquationsWindow::pointsTableIsPrinted()
{
    QFETCH(bool, explanations);
    LineWindowSheet sheet(kEvaluate);
    sheet.FillRows({"2,", ",7", "0,1"});
    sheet.Type(QStringLiteral("y=2x+1"));
    sheet.PressAll();
    QVERIFY(sheet.wizard->tableShown);
    QCOMPARE(sheet.wizard->tableRows, 4);
    // The position on the page is kept here because printing places the table anew for the paper;
    // the last check compares it with the position afterwards.
    const QPoint onScreen = sheet.wizard->tableOrigin;
    // The folder is declared before the printer, so it is destroyed after it and the PDF file is
    // not removed while the printer still exists.
    QTemporaryDir folder;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("points.pdf")));
    PrintSetup setup(nullptr, nullptr);
    setup.pageWidth = 1000;
    {
        // The painter has to go out of scope before the file is read, since the PDF is completed
        // only when painting ends.
        QPainter painter(&printer);
        if (explanations)
            sheet.page->PrintWithExplanations(painter, printer, setup);
        else
            sheet.page->Print(painter, printer, setup);
    }
    const QString pdf = TestSupport::PdfText(folder.filePath(QStringLiteral("points.pdf")));
    QVERIFY2(pdf.contains(QStringLiteral("List of points:")), qPrintable(pdf));
    QVERIFY2(pdf.contains(QStringLiteral("x value")) && pdf.contains(QStringLiteral("y value")),
             qPrintable(pdf));
    // On paper the caption and the table follow the last printed line.
    PaintRecorder paper(1000, 100000);
    {
        // The page is printed a second time, now onto a recorder that keeps the texts in the order
        // they are drawn, so the place of the table among them can be checked.
        QPainter painter(&paper);
        if (explanations)
            sheet.page->PrintWithExplanations(painter, printer, setup);
        else
            sheet.page->Print(painter, printer, setup);
    }
    int caption = -1;
    // The loop runs to the end and so keeps the last caption drawn; -1 means that none was found.
    for (int i = 0; i < paper.drawn.size(); ++i)
        if (paper.drawn.at(i).text == QStringLiteral("List of points:"))
            caption = i;
    QVERIFY(caption >= 0);
    // Only the texts from the caption onwards are searched, which proves that the table's header
    // is drawn after the caption.
    QVERIFY(paper.Texts().mid(caption).contains(QStringLiteral("x value")));
    // The page shows the table where it stood.
    QCOMPARE(sheet.wizard->tableOrigin, onScreen);
}

void TestWizardLineEquationsWindow::givenXOnAVerticalLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("text");
    // On x=3 the given x = 3 fits with every y, so there is no single value to find. The given x =
    // 2 fits with none.
    QTest::newRow("on the line") << "3," << "all the values of <b>y</b> are";
    QTest::newRow("beside it") << "2," << "there is no";
    // clang-format on
}

void TestWizardLineEquationsWindow::givenXOnAVerticalLine()
{
    QFETCH(QString, row);
    QFETCH(QString, text);
    LineWindowSheet sheet(kEvaluate);
    sheet.ShowLevel(4);
    sheet.FillRows({row});
    sheet.Type(QStringLiteral("x=3"));
    sheet.PressToGraph();
    // All shown lines are searched, because the test does not fix which of them carries the
    // verdict.
    QVERIFY2(ShownTexts(sheet).contains(text), qPrintable(ShownTexts(sheet)));
    // Neither row leads to one definite point, so the results must stay empty; the graph of the
    // line opens all the same.
    QVERIFY(sheet.wizard->resultX.isEmpty());
    QCOMPARE(sheet.Windows(), 1);
}

void TestWizardLineEquationsWindow::pointRowsComeAndGo()
{
    LineWindowSheet sheet(kEvaluate);
    // The topic starts with one row and no button to remove it, so at least one row remains at all
    // times.
    QCOMPARE(sheet.wizard->xBoxes.size(), 1);
    QVERIFY(!sheet.wizard->removeButton->isVisible());
    QTest::mouseClick(sheet.wizard->addButton.data(), Qt::LeftButton);
    QTest::mouseClick(sheet.wizard->addButton.data(), Qt::LeftButton);
    QCOMPARE(sheet.wizard->xBoxes.size(), 3);
    QVERIFY(sheet.wizard->removeButton->isVisible());
    // A QPointer becomes null when its object is destroyed. That shows which box went, where a
    // plain pointer would be left dangling.
    QPointer<InputBox> first = sheet.wizard->xBoxes.at(0);
    QPointer<InputBox> last = sheet.wizard->yBoxes.at(2);
    // The focus is put into the first row on purpose, to show that removal does not follow it.
    first->setFocus();
    QTest::mouseClick(sheet.wizard->removeButton.data(), Qt::LeftButton);
    // The last row goes, wherever the focus stood.
    QVERIFY(first);
    // The box must be gone as soon as the click returns; no pending deletions are handled in
    // between.
    QVERIFY(!last);
    QCOMPARE(sheet.wizard->xBoxes.size(), 2);
    QTest::mouseClick(sheet.wizard->removeButton.data(), Qt::LeftButton);
    QCOMPARE(sheet.wizard->xBoxes.size(), 1);
    QVERIFY(!sheet.wizard->removeButton->isVisible());
}

void TestWizardLineEquationsWindow::pointRowsAreSavedAndReopened()
{
    QDomDocument document;
    QStringList lines;
    // The points of the verdicts, which keep the comma between their
    // coordinates: read back as a product's dot, (2, 5) read (2 · 5).
    QStringList trees;
    {
        // The block destroys the first window before the document is opened again, so nothing can
        // be carried over except through the saved document and the copies above.
        LineWindowSheet sheet(kEvaluate);
        sheet.FillRows({"2,", ",7", "0,1"});
        sheet.Type(QStringLiteral("y=2x+1"));
        for (int press = 0; press < 60 && !sheet.wizard->tableShown; ++press)
            sheet.Press();
        QVERIFY(sheet.wizard->tableShown);
        lines = sheet.All();
        trees = VerdictPoints(sheet.page->data->LastLine());
        document = sheet.window->WorkspaceDocument(false);
    }
    const QDomElement wizard =
        document.documentElement().elementsByTagName(QStringLiteral("wizard")).at(0).toElement();
    const QDomElement points = wizard.firstChildElement(QStringLiteral("points"));
    QCOMPARE(points.childNodes().size(), 3);
    // A coordinate is saved under the element of its row, counted from 1. The samples cover a
    // given x, a given y and a row given whole.
    QCOMPARE(points.firstChildElement(QStringLiteral("point1")).attribute(QStringLiteral("x")),
             QStringLiteral("2"));
    QCOMPARE(points.firstChildElement(QStringLiteral("point2")).attribute(QStringLiteral("y")),
             QStringLiteral("7"));
    QCOMPARE(points.firstChildElement(QStringLiteral("point3")).attribute(QStringLiteral("y")),
             QStringLiteral("1"));

    TestSupport::MessageBoxRecorder recorder;
    std::unique_ptr<ApplicationWindow> window = TestSupport::StartedWindow();
    QVERIFY(window->LoadWorkspace(document.documentElement(), QStringLiteral("points.qvw")));
    Paper *page = window->CurrentPage();
    // The page may be missing, and the cast gives null for a wizard of another kind, so the one
    // check below covers both.
    auto *reopened = page ? dynamic_cast<WizardLine *>(page->wizard) : nullptr;
    QVERIFY(reopened);
    QCOMPARE(reopened->xBoxes.size(), 3);
    QCOMPARE(reopened->yBoxes.at(1)->text(), QStringLiteral("7"));
    QCOMPARE(LineSheetView::AllLines(page->data), lines);
    // Two empty lists would compare as equal, so the saved side must first be shown to hold a
    // point. Here it is (0, 1), the only one given whole.
    QVERIFY(!trees.isEmpty());
    QCOMPARE(VerdictPoints(page->data->LastLine()), trees);
    QVERIFY(reopened->tableShown);
    QCOMPARE(reopened->tableRows, 4);
    // The table comes back with the document, but no graph window does.
    QVERIFY(reopened->GraphWindows().isEmpty());
    QVERIFY2(recorder.texts().isEmpty(), qPrintable(recorder.texts().join('\n')));
    // The window is destroyed first and the pending deletions are sent after it, so what it leaves
    // behind is gone before the next test begins.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestWizardLineEquationsWindow::typedLineGoesToARelatedTopic()
{
    LineWindowSheet sheet(kParallelThrough);
    sheet.Fill({"1", "4"});
    sheet.Type(QStringLiteral("y=2x+1"));
    // The tree is kept as text because starting another topic replaces the lines, and a pointer to
    // the old root could not be used afterwards.
    const QString typed = TreeText::Write(sheet.Line(0)->root);
    TestSupport::ModalDriver driver;
    // The handler is set up before the topic is started, because the dialog is modal: Start does
    // not return until the dialog has been answered.
    driver.Then("WizardSelectionWidget", [&](QWidget *widget) {
        auto *dialog = static_cast<WizardSelectionWidget *>(widget);
        // Entry 1 is chosen before OK is pressed; the checks after the start show that it brings
        // the typed line over.
        dialog->worksheetBox->setCurrentIndex(1);
        QTest::mouseClick(dialog->okButton, Qt::LeftButton);
        return true;
    });
    QVERIFY(sheet.Start(kYIntercept));
    // This proves that the dialog really appeared. Without it the test could pass through a start
    // that never asked.
    QVERIFY(driver.Finished());
    QCOMPARE(int(sheet.wizard->topic), 7);
    // Only the typed line comes over: the y-intercept has no point.
    QCOMPARE(sheet.Lines(), 1);
    QCOMPARE(TreeText::Write(sheet.Line(0)->root), typed);
    // The point (1, 4) filled in at the start must not follow the line, as the new topic has no
    // boxes to hold it.
    QVERIFY(sheet.BoxTexts().isEmpty());
}

void TestWizardLineEquationsWindow::emptyRowsAreNotOffered()
{
    LineWindowSheet sheet(kParallel);
    // A new system starts as a Forest with two Undefined children, one for each row still to be
    // typed.
    QCOMPARE(TreeText::Write(sheet.Line(0)->root),
             QStringLiteral("+Forest(+Undefined(), +Undefined())"));
    Tree_Object *first = sheet.Line(0);
    Node_Object *old = first->root;
    // The Undefined rows are replaced by Terminal ones, which gives rows that are present but have
    // nothing in them. The new root is put in place before the old tree is released, so the line
    // is never left pointing at released nodes.
    first->root = TreeText::Read(QStringLiteral("+Forest(+Terminal, +Terminal)"), first);
    first->ReleaseSubtree(old, first->root);
    // No selection dialog: two rows with nothing in them are nothing to reuse.
    TestSupport::ModalDriver driver;
    bool offered = false;
    // The handler is not expected to run. If the dialog does appear, it is noted and rejected, so
    // the test fails at the check below instead of waiting for an answer.
    driver.Then("WizardSelectionWidget", [&](QWidget *widget) {
        offered = true;
        static_cast<WizardSelectionWidget *>(widget)->reject();
        return true;
    });
    QVERIFY(sheet.Start(kPerpendicular));
    QVERIFY(!offered);
    QCOMPARE(int(sheet.wizard->topic), 12);
}

// The macro writes the main function with its application object. The moc file is included below
// it because a class with Q_OBJECT defined in a source file needs its generated code in the same
// unit.
QTEST_MAIN(TestWizardLineEquationsWindow)
#include "tst_wizardlineequationswindow.moc"
