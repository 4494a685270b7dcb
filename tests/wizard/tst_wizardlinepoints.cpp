// The line wizard's point topics: midpoint, distance, slope and line equations from points, each
// solved press by press through the page's commands, with every step an equality.
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/Plot.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/EqualityCheck.h"
#include "support/LineSheet.h"
#include "support/TreeText.h"
#include "wizard/InputBox.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

#include <cmath>

namespace {

// These texts are compared whole with what the recorder caught, so a changed word, comma or full
// stop in the wizard's message fails the test.
const QString kEnterAll =
    QStringLiteral("Enter all values before solving or graphing the problem.");
const QString kTwoPoints = QStringLiteral("Please, make sure you enter two different points.");
const QString kDivideByZero = QStringLiteral("Can not divide by zero.");

// The right side of y = f(x) at x.
double RightSideAt(const Tree_Object *line, double x)
{
    // The right side is the last child of the line's root, so the line must be an equation with x
    // as its one unknown there. For y = 2x at x = 3 the result is 6.
    return EqualityCheck::EvaluateAt(line->root->lastChild, {{QStringLiteral("x"), x}});
}

// A point (a, b) line's coordinates.
QPointF PointOf(const Tree_Object *line)
{
    // The root is a parenthesis around one product node that holds the first coordinate, a comma
    // literal and the second coordinate. Taking the first and last child of that node steps over
    // the comma.
    const Node_Object *pair = line->root->firstChild;
    return QPointF(EqualityCheck::EvaluateAt(pair->firstChild, {}),
                   EqualityCheck::EvaluateAt(pair->lastChild, {}));
}

} // namespace

// Each test builds its own LineSheet, so boxes, lines, messages and graph windows do not carry
// over from one test to the next.
class TestWizardLinePoints : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void solvesToTheEnd_data();
    void solvesToTheEnd();
    void lineIsSolvedForYWithoutTheGeneralForm_data();
    void lineIsSolvedForYWithoutTheGeneralForm();
    void midpointTakesOnePassPerCoordinate();
    void distanceFormulaShowsTheGivenNumbers();
    void twoPointLineShowsFormulaThenSimplifiedSlope();
    void pointSlopeLineGuardsANegativeValue();
    void verticalSlopeIsInfinite();
    void pointsAreComparedByValue_data();
    void pointsAreComparedByValue();
    void equalPointsGiveTheirMidpointAndNoDistance();
    void aBoxThatDividesByZeroIsRefused_data();
    void aBoxThatDividesByZeroIsRefused();
    void incompleteBoxesKeepTheActionsOffAndAddNothing();
    void solveAllEndsWithTheGraph();
    void graphWindowMarksTheTopicsPoints_data();
    void graphWindowMarksTheTopicsPoints();
    void stepsCannotBeEdited();
};

void TestWizardLinePoints::initTestCase()
{
    // Qt Test runs this slot once before the first test, so the setting is in place for all of
    // them and no test has to repeat it.
    AnswerLines::EnableAllTypes();
}

void TestWizardLinePoints::solvesToTheEnd_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("last");
    // The points (1, 2) and (3, 6) give whole answers: midpoint ((1 + 3)/2, (2 + 6)/2) = (2, 4),
    // slope (6 - 2)/(3 - 1) = 2, and line y = 2x, because 2 - 2·1 leaves no constant.
    const QStringList points{"1", "2", "3", "6"};
    // The answer may not depend on how many steps are shown, so the same rows run at both levels.
    // The level is part of the row name, which keeps the names distinct.
    for (const int visibility : {2, 4}) {
        const QString level = visibility == 2 ? QStringLiteral(" (Medium)") : QStringLiteral(" (All)");
        QTest::newRow(qPrintable("midpoint" + level)) << 1 << points << visibility << "(2, 4)";
        // The distance has its own second point, because (1, 2) to (3, 6) would leave the root of
        // 20. Here the differences are 3 and 4, and the root of 9 + 16 is 5.
        QTest::newRow(qPrintable("distance" + level))
            << 2 << QStringList{"1", "2", "4", "6"} << visibility << "d = 5";
        QTest::newRow(qPrintable("slope" + level)) << 3 << points << visibility << "m = 2";
        QTest::newRow(qPrintable("two points" + level)) << 4 << points << visibility << "y = 2x";
        // Three boxes: x, y and the slope. A slope of 3 through (-1, 2) needs 2 = 3·(-1) + 5,
        // hence the constant 5.
        QTest::newRow(qPrintable("point and slope" + level))
            << 5 << QStringList{"-1", "2", "3"} << visibility << "y = 3x + 5";
        // The slope is (2 - (-1))/(3/2 - 1/2) = 3, and the constant is -1 - 3·1/2 = -5/2. The row
        // covers fractions both as input and in the answer.
        QTest::newRow(qPrintable("fractions" + level))
            << 4 << QStringList{"1/2", "-1", "3/2", "2"} << visibility << "y = 3x - 5/2";
    }
    // clang-format on
}

void TestWizardLinePoints::solvesToTheEnd()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(int, visibility);
    QFETCH(QString, last);
    EqualityCheck check;
    LineSheet sheet(topic, visibility);
    // The check is attached before the first press, so that the lines of the whole solution pass
    // under it. Its failures are read after the solving is done.
    check.Watch(*sheet.page->data);
    sheet.Fill(boxes);
    sheet.PressToGraph();
    QCOMPARE(sheet.Last(), last);
    // Reaching the end must open exactly one window; a second one would mean that the last press
    // was handled twice.
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
    QVERIFY(sheet.wizard->solved);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    // The recorder keeps the messages the wizard raises. An empty list shows that the solution
    // ended without a warning, and otherwise the texts become the failure message.
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    // Every shown line after the first came with its explanation.
    for (int i = 1; i < sheet.Lines(); ++i)
        QVERIFY2(!sheet.Line(i)->explanations.empty() || !sheet.Line(i)->visible,
                 qPrintable(sheet.All().at(i)));
    // The answer is right: the lines pass through the given points.
    const Tree_Object *answer = sheet.page->data->LastLine();
    const double x1 = WizardLine::StringToDouble(boxes.at(0));
    const double y1 = WizardLine::StringToDouble(boxes.at(1));
    // Both given points are put into the answer. In the fractions row 3·1/2 - 5/2 = -1 and 3·3/2 -
    // 5/2 = 2, as entered. This catches a wrong expected text as well as a wrong solution.
    if (topic == 4) {
        const double x2 = WizardLine::StringToDouble(boxes.at(2));
        const double y2 = WizardLine::StringToDouble(boxes.at(3));
        QVERIFY(EqualityCheck::SameValue(RightSideAt(answer, x1), y1));
        QVERIFY(EqualityCheck::SameValue(RightSideAt(answer, x2), y2));
    } else if (topic == 5) {
        QVERIFY(EqualityCheck::SameValue(RightSideAt(answer, x1), y1));
        // Over a step of 1 in x the rise equals the slope. For y = 3x + 5 from x = -1 the values
        // are 2 and 5, and the difference 3 is the third box.
        QVERIFY(EqualityCheck::SameValue(RightSideAt(answer, x1 + 1) - RightSideAt(answer, x1),
                                         WizardLine::StringToDouble(boxes.at(2))));
    } else if (topic == 1) {
        // Distance and slope have no such check; for them the comparison of the last line's text
        // stands alone.
        QCOMPARE(PointOf(answer), QPointF(2, 4));
    }
    // The problem's graph names are left as they were.
    QVERIFY(sheet.page->data->variableName1.isEmpty());
    QVERIFY(sheet.page->data->solveFor.isEmpty());
}

void TestWizardLinePoints::lineIsSolvedForYWithoutTheGeneralForm_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QStringList>("shown");
    // The flat text writes a fraction without parentheses, so 9 - 3/4 - 1 stands for (9 - 3)/(4 -
    // 1) = 2. The later lines multiply out 2(x - 1) and then bring the 3 over, giving -2 + 3 = 1.
    const QStringList twoPoints{"y - 3 = 9 - 3/4 - 1·(x - 1)", "y - 3 = 2(x - 1)",
                                "y - 3 = 2x + 2(-1)", "y - 3 = 2x - 2", "y = 2x + 1"};
    // clang-format off
    for (const int visibility : {2, 4}) {
        const QByteArray level = visibility == 2 ? " (Medium)" : " (All)";
        // The lines in between are listed for the medium level alone. An empty list in the last
        // column means that they are not compared.
        QTest::newRow("two points (1, 3), (4, 9) through 0 on the right" + level)
            << 4 << QStringList{"1", "3", "4", "9"} << visibility << "y = 2x + 1"
            << (visibility == 2 ? twoPoints : QStringList());
        // The slope (5 - 3)/(4 - 1) = 2/3 does not reduce to a whole number, and the constant
        // becomes 3 - 2/3 = 7/3.
        QTest::newRow("two points, a fraction for the slope" + level)
            << 4 << QStringList{"1", "3", "4", "5"} << visibility << "y = 2/3·x + 7/3" << QStringList();
        QTest::newRow("point and slope" + level)
            << 5 << QStringList{"-1", "2", "3"} << visibility << "y = 3x + 5" << QStringList();
        // The decimal slope must come out as the fraction 1/2. At (2, 1) the constant is 1 - 1/2·2
        // = 0, so no "+ 0" may be left in the answer.
        QTest::newRow("point and a decimal slope" + level)
            << 5 << QStringList{"2", "1", "0.5"} << visibility << "y = 1/2·x" << QStringList();
    }
    // clang-format on
}

// y - y1 = m(x - x1) is solved for y as a function of x on a worksheet is:
// no line moves every term to the left side and comes back from 0.
void TestWizardLinePoints::lineIsSolvedForYWithoutTheGeneralForm()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(int, visibility);
    QFETCH(QString, last);
    QFETCH(QStringList, shown);
    EqualityCheck check;
    LineSheet sheet(topic, visibility);
    check.Watch(*sheet.page->data);
    sheet.Fill(boxes);
    sheet.PressToGraph();
    QCOMPARE(sheet.Last(), last);
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
    // Rows with an empty list skip this comparison and rely on the checks in the loop below.
    if (!shown.isEmpty())
        QCOMPARE(sheet.Shown(), shown);
    // The whole solution goes into the failure text, since a single bad line says little without
    // its neighbours.
    const QString all = sheet.All().join(QStringLiteral(" | "));
    for (int i = 0; i < sheet.Lines(); ++i) {
        Node_Object *right = sheet.Line(i)->root->lastChild;
        // A right side that is the plain value 0 is the mark of the general form, for example 2x -
        // y + 1 = 0. The type is tested first, so that only a value node is evaluated. A constant
        // that merely cancels in the final answer does not trip this.
        QVERIFY2(!(right->type == NodeType::Value && right->EvaluateSigned(QString(), 0) == 0),
                 qPrintable(all));
        // The explanations are searched too, because a step could describe the move to the left
        // side even where the line itself looks right.
        QVERIFY2(
            !LineSheetView::JoinedSteps(sheet.Line(i)).contains(QStringLiteral("to the left side")),
            qPrintable(all));
    }
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
}

void TestWizardLinePoints::midpointTakesOnePassPerCoordinate()
{
    EqualityCheck check;
    LineSheet sheet(1, 4);
    check.Watch(*sheet.page->data);
    sheet.Fill({"1", "2", "3", "6"});
    sheet.Press();
    // The first line is the formula with the numbers put in and nothing worked out: (1 + 3)/2 and
    // (2 + 6)/2. The tree is compared rather than the text, so that the grouping of each sum under
    // its fraction is pinned down.
    QCOMPARE(TreeText::Write(sheet.Line(0)->root),
             QStringLiteral("+Parenthesis(+Multiply(+Dive(+Plus(+Value 1, +Value 3), +Value 2), "
                            "+Literal comma, +Dive(+Plus(+Value 2, +Value 6), +Value 2)))"));
    QVERIFY(LineSheetView::JoinedSteps(sheet.Line(0)).contains(QStringLiteral("midpoint")));
    // One press turns 1 + 3 into 4 and 2 + 6 into 8 together; working on one coordinate at a time
    // would show a half-finished pair such as (4/2, 2 + 6/2).
    sheet.Press();
    // Both coordinates moved on by one pass each.
    QCOMPARE(sheet.Last(), QStringLiteral("(4/2, 8/2)"));
    sheet.PressToGraph();
    QCOMPARE(sheet.Last(), QStringLiteral("(2, 4)"));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void TestWizardLinePoints::distanceFormulaShowsTheGivenNumbers()
{
    LineSheet sheet(2);
    // The negative y2 comes first in its difference, so it gets parentheses of its own: ((-6) -
    // 2)² + (4 - 1)² = 64 + 9 = 73. The y term stands before the x term in the expected tree.
    sheet.Fill({"1", "2", "4", "-6"});
    sheet.Press();
    QCOMPARE(TreeText::Write(sheet.Line(0)->root),
             QStringLiteral("+Equal(+Literal d, +Root(+Plus(+Power(+Parenthesis(+Plus("
                            "+Parenthesis(-Value 6), -Value 2)), +Value 2), +Power(+Parenthesis("
                            "+Plus(+Value 4, -Value 1)), +Value 2)), +Value 2))"));
    const Explanation *intro = Explanation::Of(sheet.Line(0), 0);
    QVERIFY(intro->html.contains(QStringLiteral("distance between two")));
    // The general formula and the four given values.
    QCOMPARE(intro->pictureCount, 5);
    sheet.PressToGraph();
    // 73 is not a square, so the answer keeps its root. The 2 in the flat text is the root's
    // index, not a factor.
    QCOMPARE(sheet.Last(), QStringLiteral("d = Root(73, 2)"));
}

void TestWizardLinePoints::twoPointLineShowsFormulaThenSimplifiedSlope()
{
    EqualityCheck check;
    LineSheet sheet(4);
    check.Watch(*sheet.page->data);
    sheet.Fill({"1", "2", "3", "6"});
    sheet.Press();
    QCOMPARE(sheet.Lines(), 1);
    // The slope enters the formula unworked, as (6 - 2)/(3 - 1), with the second point's values
    // first in both differences. Swapping only one of them would turn the slope's sign.
    QCOMPARE(TreeText::Write(sheet.Line(0)->root),
             QStringLiteral("+Equal(+Plus(+Literal y, -Value 2), +Multiply(+Dive(+Plus(+Value 6, "
                            "-Value 2), +Plus(+Value 3, -Value 1)), +Parenthesis(+Plus(+Literal x, "
                            "-Value 1))))"));
    const QString intro = LineSheetView::JoinedSteps(sheet.Line(0));
    QVERIFY(intro.contains(QStringLiteral("point-slope formula")));
    QVERIFY(intro.contains(QStringLiteral("In our example,")));
    sheet.Press();
    QCOMPARE(sheet.Last(), QStringLiteral("y - 2 = 2(x - 1)"));
    // The numerator, the denominator and the quotient are settled in this one press, yet the line
    // must carry a single explanation for it.
    QCOMPARE(sheet.Line(sheet.Lines() - 1)->explanations.size(), size_t(1));
    QVERIFY(
        LineSheetView::JoinedSteps(sheet.Line(sheet.Lines() - 1))
            .contains(QStringLiteral("need to be <a href = \"#SIMPLIFY\">simplified</a> first")));
    sheet.PressToGraph();
    QCOMPARE(sheet.Last(), QStringLiteral("y = 2x"));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    GraphData *window = sheet.wizard->GraphWindows().first();
    QStringList labels;
    // The window's title is looked up among the labels at any depth below it, so the test does not
    // depend on how the window is laid out.
    for (const QLabel *label : window->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY2(labels.contains(QStringLiteral("Line equation - two points")),
             qPrintable(labels.join('|')));
    const std::vector<QPointF> marks = window->PlotWidget()->MarkedPoints();
    // The marks are the two entered points, in the order of the boxes.
    QCOMPARE(marks.size(), size_t(2));
    QCOMPARE(marks.at(0), QPointF(1, 2));
    QCOMPARE(marks.at(1), QPointF(3, 6));
}

void TestWizardLinePoints::pointSlopeLineGuardsANegativeValue()
{
    LineSheet sheet(5);
    // The formula subtracts x1, so a bare -1 would give two minus signs in a row. The value
    // therefore stands in parentheses, while the positive 2 on the left needs none.
    sheet.Fill({"-1", "2", "3"});
    sheet.Press();
    QCOMPARE(sheet.Last(), QStringLiteral("y - 2 = 3(x - (-1))"));
    const QString intro = LineSheetView::JoinedSteps(sheet.Line(0));
    QVERIFY(intro.contains(QStringLiteral("point</a>-<a href = \"#SLOPE\">slope")));
    // m, the point's formula picture, then m and (x1, y1) as values.
    QCOMPARE(Explanation::Of(sheet.Line(0), 0)->pictureCount, 3);
}

void TestWizardLinePoints::verticalSlopeIsInfinite()
{
    EqualityCheck check;
    LineSheet sheet(3, 4);
    check.Watch(*sheet.page->data);
    // Both points have x = 2, so the slope is (5 - 1)/(2 - 2), a division by zero that arises from
    // the points and not from what was typed in a box.
    sheet.Fill({"2", "1", "2", "5"});
    sheet.Press();
    QCOMPARE(TreeText::Write(sheet.Line(0)->root),
             QStringLiteral("+Equal(+Literal m, +Dive(+Plus(+Value 5, -Value 1), +Plus(+Value 2, "
                            "-Value 2)))"));
    sheet.PressToGraph();
    // Unlike a box such as 5/0, this zero divisor is a result: the solution ends with ∞ and its
    // verdict, raises no message, and the equality check must accept it.
    QCOMPARE(sheet.Last(), QStringLiteral("m = ∞"));
    const QString verdict = LineSheetView::JoinedSteps(sheet.page->data->LastLine());
    QVERIFY(verdict.contains(QStringLiteral("<a href = \"#VERTICAL\">vertical</a> line")));
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

// A row with a message expects a refusal, and its last two columns are then not looked at. The
// other rows give the first line and say whether it already is the solution.
void TestWizardLinePoints::pointsAreComparedByValue_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("solvedAtOnce");
    // "2" and "2.0" differ as text but are the same number, so a comparison of the box texts would
    // let this pair through as two points.
    QTest::newRow("same point, topic 3") << 3 << QStringList{"2", "3", "2.0", "3.0"} << kTwoPoints
                                         << QString() << false;
    QTest::newRow("same point, topic 4") << 4 << QStringList{"2", "3", "2.0", "3.0"} << kTwoPoints
                                         << QString() << false;
    QTest::newRow("same point written as fractions")
        << 4 << QStringList{"1/2", "3", "0.5", "6/2"} << kTwoPoints << QString() << false;
    // With equal x and different y the line topic has its answer at once, x = 2. The slope topic
    // below goes on with the quotient (5 - 1)/(2.0 - 2), in which the box's "2.0" is kept as
    // typed.
    QTest::newRow("same x, topic 4") << 4 << QStringList{"2", "1", "2.0", "5"} << QString()
                                     << "x = 2" << true;
    QTest::newRow("same x, topic 3") << 3 << QStringList{"2", "1", "2.0", "5"} << QString()
                                     << "m = 5 - 1/2.0 - 2" << false;
    // clang-format on
}

void TestWizardLinePoints::pointsAreComparedByValue()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(QString, message);
    QFETCH(QString, first);
    QFETCH(bool, solvedAtOnce);
    LineSheet sheet(topic);
    sheet.Fill(boxes);
    sheet.Press();
    if (!message.isEmpty()) {
        QCOMPARE(sheet.recorder.texts(), QStringList{message});
        QCOMPARE(sheet.Lines(), 0);
        // After a refusal the boxes must stay open, so that the points can be corrected and the
        // press repeated.
        QVERIFY(sheet.wizard->inputsEditable);
        return;
    }
    QCOMPARE(sheet.Last(), first);
    QCOMPARE(sheet.wizard->solved, solvedAtOnce);
    if (solvedAtOnce) {
        QVERIFY(LineSheetView::JoinedSteps(sheet.Line(0))
                    .contains(QStringLiteral("the line is vertical")));
        // The solution is already complete, so this press adds no line and opens the graph window
        // instead.
        sheet.Press();
        QCOMPARE(sheet.Lines(), 1);
        QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
        return;
    }
    sheet.PressToGraph();
    QCOMPARE(sheet.Last(), QStringLiteral("m = ∞"));
}

// Two equal points are refused for slope and line, but here they have an answer: the midpoint is
// the point itself, ((3 + 3)/2, (-2 - 2)/2) = (3, -2), and the distance is 0.
void TestWizardLinePoints::equalPointsGiveTheirMidpointAndNoDistance()
{
    LineSheet midpoint(1);
    midpoint.Fill({"3", "-2", "3", "-2"});
    midpoint.PressToGraph();
    QCOMPARE(PointOf(midpoint.page->data->LastLine()), QPointF(3, -2));
    LineSheet distance(2);
    distance.Fill({"3", "-2", "3", "-2"});
    distance.PressToGraph();
    QCOMPARE(distance.Last(), QStringLiteral("d = 0"));
    QVERIFY(midpoint.recorder.texts().isEmpty() && distance.recorder.texts().isEmpty());
}

void TestWizardLinePoints::aBoxThatDividesByZeroIsRefused_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    // The column is the position of the offending box in the focus chain, counted from 0: x1, y1,
    // x2, y2, or x, y, slope for topic 5.
    QTest::addColumn<int>("refused");
    QTest::newRow("x1 of the midpoint") << 1 << QStringList{"5/0", "2", "3", "6"} << 0;
    QTest::newRow("y2 of the slope") << 3 << QStringList{"1", "2", "3", "0/0"} << 3;
    QTest::newRow("the slope") << 5 << QStringList{"1", "2", "-1/0"} << 2;
    // clang-format on
}

void TestWizardLinePoints::aBoxThatDividesByZeroIsRefused()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(int, refused);
    LineSheet sheet(topic);
    // The test ends by asking which box has the focus, and Qt gives keyboard focus to widgets in a
    // window that is shown.
    sheet.Show();
    sheet.Fill(boxes);
    sheet.Press();
    QCOMPARE(sheet.recorder.texts(), QStringList{kDivideByZero});
    QCOMPARE(sheet.Lines(), 0);
    QCOMPARE(sheet.Focused(), sheet.wizard->focusChain.at(refused).data());
}

void TestWizardLinePoints::incompleteBoxesKeepTheActionsOffAndAddNothing()
{
    LineSheet sheet(1);
    QVERIFY(!sheet.window.solveActions);
    sheet.Fill({"1", "2", "3"});
    QVERIFY(!sheet.window.solveActions);
    // A press arriving by another road.
    sheet.wizard->OkPressed();
    QCOMPARE(sheet.recorder.texts(), QStringList{kEnterAll});
    QCOMPARE(sheet.Lines(), 0);
    // The empty strings leave the first three boxes as they were. The actions can come on only
    // because 1, 2 and 3 still stand beside the new 6.
    sheet.Fill({"", "", "", "6"});
    QVERIFY(sheet.window.solveActions);
    QVERIFY(sheet.window.wizardMode);
}

void TestWizardLinePoints::solveAllEndsWithTheGraph()
{
    EqualityCheck check;
    LineSheet sheet(4);
    check.Watch(*sheet.page->data);
    sheet.Fill({"1", "2", "3", "6"});
    // Solving in one command must end as the press-by-press route does for the same points, with y
    // = 2x and a single window.
    sheet.PressAll();
    QCOMPARE(sheet.Last(), QStringLiteral("y = 2x"));
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
    QVERIFY(sheet.recorder.texts().isEmpty());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void TestWizardLinePoints::graphWindowMarksTheTopicsPoints_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("boxes");
    // The midpoint marks its result beside the two ends, which makes 3; the distance marks just
    // the ends, and point-slope its one given point.
    QTest::addColumn<int>("marks");
    QTest::newRow("midpoint and both ends") << 1 << QStringList{"1", "2", "3", "6"} << 3;
    QTest::newRow("segment ends") << 2 << QStringList{"1", "2", "4", "6"} << 2;
    QTest::newRow("the given point") << 5 << QStringList{"-1", "2", "3"} << 1;
    // clang-format on
}

void TestWizardLinePoints::graphWindowMarksTheTopicsPoints()
{
    QFETCH(int, topic);
    QFETCH(QStringList, boxes);
    QFETCH(int, marks);
    LineSheet sheet(topic);
    sheet.Fill(boxes);
    sheet.PressToGraph();
    // A failed comparison leaves the test here, so first() below is not called on an empty list.
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
    GraphData *window = sheet.wizard->GraphWindows().first();
    QCOMPARE(int(window->PlotWidget()->MarkedPoints().size()), marks);
    // A zoom asks the wizard for the marks again.
    window->ZoomInAction()->trigger();
    // The count must be the same as before the zoom: fewer would mean lost marks, more would mean
    // that the new ones were added to the old.
    QCOMPARE(int(window->PlotWidget()->MarkedPoints().size()), marks);
}

void TestWizardLinePoints::stepsCannotBeEdited()
{
    LineSheet sheet(2);
    sheet.Fill({"1", "2", "4", "6"});
    sheet.Press();
    sheet.Press();
    QVERIFY(!sheet.wizard->StepChangeRequest(sheet.Line(1), 1));
    QCOMPARE(sheet.recorder.texts(), QStringList{QStringLiteral("This step cannot be edited.")});
}

// The generated main creates the application object that the widgets need. As the test class is
// declared in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestWizardLinePoints)
#include "tst_wizardlinepoints.moc"
