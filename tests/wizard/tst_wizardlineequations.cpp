// The line wizard's equation topics: intercepts, slope, direction, pairs of lines and lines through
// a point, each from a typed line solved press by press through the page's commands.
#include "document/ExplainWidget.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphData.h"
#include "graph/Plot.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/EqualityCheck.h"
#include "support/LineSheet.h"
#include "support/PictureText.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <cmath>

namespace {

// The refusal test compares recorded messages with this text in full, so a change of wording or
// punctuation in the wizard's message has to be made here too.
const QString kNotALine = QStringLiteral("The equation you have entered is not a line.");

// Every explanation text of the shown lines, in order.
QString ShownTexts(const LineSheet &sheet)
{
    // Hidden lines are skipped, so a position in the joined text says nothing about a line's index
    // in the sheet. Use this when the wording matters and the line carrying it does not.
    QStringList texts;
    for (int i = 0; i < sheet.Lines(); ++i)
        if (sheet.Line(i)->visible)
            texts << LineSheetView::JoinedSteps(sheet.Line(i));
    return texts.join(QStringLiteral("\n"));
}

// Joins the watcher's failures for a QVERIFY2 message. The tests check that the list is empty, so
// this text matters just when a step has failed.
QString Failures(const EqualityCheck &check)
{
    return check.failures.join(QStringLiteral("\n"));
}

} // namespace

// Qt Test calls the private slots in order. A slot named like a test plus _data runs before that
// test and supplies the rows its QFETCH calls read, so the two names must change together, as must
// column names and fetched names. The rows and expected texts show the topic numbers: 6
// x-intercept, 7 y-intercept, 8 slope, 9 horizontal, 10 vertical, 11 parallel, 12 perpendicular,
// 13 parallel through a point, 14 perpendicular through a point.
class TestWizardLineEquations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void solvesToTheEnd_data();
    void solvesToTheEnd();
    void slopeFromAConvertedLine();
    void slopeOfAnExplicitLineIsReadAtOnce();
    void slopeOfAVerticalLineIsUndefined();
    void slopeOfALineWithoutY_data();
    void slopeOfALineWithoutY();
    void interceptStepsReadAsTheyAre_data();
    void interceptStepsReadAsTheyAre();
    void horizontalVerdictIsShownBeforeTheGraph();
    void interceptFoundBySubstitution();
    void interceptOfAnAxisOrAParallel_data();
    void interceptOfAnAxisOrAParallel();
    void parallelVerdictOfExplicitLines();
    void parallelVerdictAfterConversion();
    void perpendicularVerdicts_data();
    void perpendicularVerdicts();
    void lineThroughAPoint_data();
    void lineThroughAPoint();
    void perpendicularSlopeIsPictured_data();
    void perpendicularSlopeIsPictured();
    void slopeOfExplicitForms_data();
    void slopeOfExplicitForms();
    void aLineWithoutReadableSlopeIsRefused();
    void aPointThatDividesByZeroIsRefused();
};

void TestWizardLineEquations::initTestCase()
{
    // Qt Test runs initTestCase once, before the first test, so this setting is made for the whole
    // run and not per sheet.
    AnswerLines::EnableAllTypes();
}

void TestWizardLineEquations::solvesToTheEnd_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("last");
    // The seven rows are added once per visibility, giving fourteen. The visibility is not a
    // column: it reaches the test through the row name alone, so the suffix is part of the data.
    for (const int visibility : {2, 4}) {
        const QString level = visibility == 2 ? QStringLiteral(" (Medium)") : QStringLiteral(" (All)");
        // Returns the byte array by value. The constData() pointer taken from it stays valid until
        // the end of the newRow statement, which is long enough because newRow copies the name.
        auto row = [&](const char *name) { return (QLatin1String(name) + level).toUtf8(); };
        QTest::newRow(row("x-intercept").constData()) << 6 << "y=2x+3" << QStringList() << "(-3/2, 0)";
        QTest::newRow(row("y-intercept").constData()) << 7 << "y=2x+3" << QStringList() << "(0, 3)";
        QTest::newRow(row("slope").constData()) << 8 << "2y-4x=2" << QStringList() << "m = 2";
        QTest::newRow(row("vertical").constData()) << 10 << "2x=6" << QStringList() << "x = 3";
        QTest::newRow(row("parallel").constData()) << 11 << "2x-y=-1;4x-2y=6" << QStringList() << "2 = 2";
        // The boxes hold the point's x and y. Slope 2 through (1, 1) gives y - 1 = 2(x - 1), which
        // is y = 2x - 1.
        QTest::newRow(row("parallel through a point").constData())
            << 13 << "y=2x+1" << QStringList{"1", "1"} << "y = 2x - 1";
        // 2y = x has slope 1/2, so the perpendicular slope is -2. Through (2, -1) that is y + 1 =
        // -2(x - 2), or y = -2x + 3.
        QTest::newRow(row("perpendicular through a point").constData())
            << 14 << "2y=x" << QStringList{"2", "-1"} << "y = -2x + 3";
    }
    // clang-format on
}

void TestWizardLineEquations::solvesToTheEnd()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);
    QFETCH(QString, last);
    // Reads the level back from the end of the row name. If the suffix in the data function were
    // reworded here unmatched, the rows meant for 4 would quietly run at 2 and still could pass.
    const bool all = QString::fromLatin1(QTest::currentDataTag()).endsWith(QLatin1String("(All)"));
    EqualityCheck check;
    LineSheet sheet(topic, all ? 4 : 2);
    // The watcher is attached before anything is typed, so that its failure list, read at the end,
    // can cover the solution from the first line on.
    check.Watch(*sheet.page->data);
    sheet.Fill(boxes);
    sheet.Type(typed);
    sheet.PressToGraph();
    QCOMPARE(sheet.Last(), last);
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
    QVERIFY2(check.failures.isEmpty(), qPrintable(Failures(check)));
    // The recorder holds the messages the wizard reported, as the refusal tests show. A solution
    // that reaches its graph must leave it empty.
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    // The typed line is as it was typed.
    QCOMPARE(TreeText::Write(sheet.Line(0)->root), ParsedText(typed));
}

// A line not yet solved for y takes the long way: the first press explains the conversion, later
// ones turn 2y - 4x = 2 into y = 2x + 1, and the slope 2 is read from that form. The last two
// shown lines are therefore the explicit form and the slope.
void TestWizardLineEquations::slopeFromAConvertedLine()
{
    EqualityCheck check;
    LineSheet sheet(8, 4);
    check.Watch(*sheet.page->data);
    sheet.Type(QStringLiteral("2y-4x=2"));
    sheet.Press();
    QVERIFY(LineSheetView::JoinedSteps(sheet.Line(1))
                .contains(QStringLiteral("convert it to this form")));
    sheet.PressToGraph();
    QStringList shown = sheet.Shown();
    QCOMPARE(shown.at(shown.size() - 2), QStringLiteral("y = 2x + 1"));
    QCOMPARE(shown.last(), QStringLiteral("m = 2"));
    const QString result = LineSheetView::JoinedSteps(sheet.page->data->LastLine());
    QVERIFY(result.contains(QStringLiteral("numerical coefficient multiplying")));
    QVERIFY2(check.failures.isEmpty(), qPrintable(Failures(check)));
}

void TestWizardLineEquations::slopeOfAnExplicitLineIsReadAtOnce()
{
    LineSheet sheet(8);
    sheet.Type(QStringLiteral("y=2x+1"));
    sheet.Press();
    // With y already alone on the left there is nothing to convert, so one press adds the slope
    // line directly below the typed one.
    QCOMPARE(sheet.Shown(), (QStringList{"y = 2x + 1", "m = 2"}));
    const Tree_Object *answer = sheet.Line(1);
    // The explicit-form text with the slope, and no slope result after it.
    QCOMPARE(answer->explanations.size(), size_t(1));
    QVERIFY(LineSheetView::JoinedSteps(answer).contains(QStringLiteral("convert it to this form")));
    QVERIFY(LineSheetView::JoinedSteps(answer).contains(
        QStringLiteral("numerical coefficient multiplying")));
    QCOMPARE(PictureText::Picture(*Explanation::Of(answer, 0), 2), QStringLiteral("+Value 2"));
    sheet.Press();
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
}

void TestWizardLineEquations::slopeOfAVerticalLineIsUndefined()
{
    // x = 3 typed is its own answer: no line m = ∞ follows, and line 0
    // says that the slope of a vertical line is undefined.
    LineSheet sheet(8);
    sheet.Type(QStringLiteral("x=3"));
    sheet.Press();
    QCOMPARE(sheet.Lines(), 1);
    // The press has added no line but has left a text to be shown, which is why the wizard still
    // asks for an explanation before the graph.
    QVERIFY(sheet.wizard->ExplanationNeeded());
    const QString steps = LineSheetView::JoinedSteps(sheet.Line(0));
    QVERIFY2(steps.contains(QStringLiteral("<a href = \"#VERTICAL\">vertical</a> line")),
             qPrintable(steps));
    QVERIFY2(steps.contains(QStringLiteral("the slope of a vertical line is undefined")),
             qPrintable(steps));
    // The next press opens the graph and adds no line.
    sheet.Press();
    QVERIFY(sheet.wizard->solved);
    QCOMPARE(sheet.Lines(), 1);
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
}

// Both equations lack y and have to be solved for x: 2x = 10 gives x = 5, and -3x + 1 = 7 gives
// -3x = 6 and then x = -2.
void TestWizardLineEquations::slopeOfALineWithoutY_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("last");
    QTest::newRow("slope of 2x = 10: solved for x, no m = ∞") << "2x=10" << "x = 5";
    QTest::newRow("slope of -3x + 1 = 7") << "-3x+1=7" << "x = -2";
    // clang-format on
}

void TestWizardLineEquations::slopeOfALineWithoutY()
{
    QFETCH(QString, typed);
    QFETCH(QString, last);
    EqualityCheck check;
    LineSheet sheet(8, 4);
    check.Watch(*sheet.page->data);
    sheet.Type(typed);
    sheet.PressAll();
    const QStringList lines = sheet.All();
    QCOMPARE(sheet.Last(), last);
    // The line comes to x = k by solving, without moving a term over and
    // back, and no slope line follows.
    QVERIFY2(lines.last().startsWith(QStringLiteral("x = ")), qPrintable(lines.join(" | ")));
    // A term moved over and back would bring the typed equation up a second time, so counting the
    // first line detects that detour.
    QCOMPARE(lines.count(lines.first()), 1);
    for (const QString &line : lines)
        QVERIFY2(!line.contains(QStringLiteral("m =")) && !line.contains(QStringLiteral("∞")),
                 qPrintable(line));
    QVERIFY(LineSheetView::JoinedSteps(sheet.page->data->LastLine())
                .contains(QStringLiteral("the slope of a vertical line is undefined")));
    // The explanation shows first; the next command opens the graph.
    for (int press = 0; press < 3 && sheet.wizard->GraphWindows().isEmpty(); ++press)
        sheet.Press();
    // The loop above gives up after three presses, so a graph that does not open ends in a failed
    // check here and not in an endless test.
    QVERIFY(sheet.wizard->solved);
    QCOMPARE(sheet.All(), lines);
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
    QVERIFY2(check.failures.isEmpty(), qPrintable(Failures(check)));
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
}

// The sign in front of a bracketed sum is what these rows guard. 2x - 3y = 5 solved for y is y =
// -(-2x + 5)/3. With y = 0 and the 3 gone, 0 = -(-2x + 5) must open to 0 = 2x - 5, so x = 5/2.
// Losing the brackets would turn the 5 positive and give a wrong intercept.
void TestWizardLineEquations::interceptStepsReadAsTheyAre_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("substituted");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("last");
    // The negated sum keeps its brackets once the denominator goes.
    QTest::newRow("x-intercept of 2x - 3y = 5: 0 = -(-2x + 5), not 0 = --2x + 5")
        << 6 << "2x-3y=5" << "0 = -(-2x + 5)" << "0 = 2x - 5" << "(5/2, 0)";
    // Here x is isolated: x = -(3y + 2)/4. With x = 0 and the 4 gone, 0 = -(3y + 2) opens to 0 =
    // -3y - 2, so y = -2/3.
    QTest::newRow("y-intercept of 4x + 3y = -2: 0 = -(3y + 2), not 0 = -3y + 2")
        << 7 << "4x+3y=-2" << "0 = -(3y + 2)" << "0 = -3y - 2" << "(0, -2/3)";
    // clang-format on
}

void TestWizardLineEquations::interceptStepsReadAsTheyAre()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(QString, substituted);
    QFETCH(QString, next);
    QFETCH(QString, last);
    EqualityCheck check;
    LineSheet sheet(topic, 4);
    check.Watch(*sheet.page->data);
    sheet.Type(typed);
    sheet.PressAll();
    const QStringList lines = sheet.All();
    const int at = lines.indexOf(substituted);
    // indexOf gives -1 when the text is missing, and 0 would mean the typed line itself. The upper
    // bound protects the at(at + 1) below, which must not run past the end of the list.
    QVERIFY2(at > 0 && at + 1 < lines.size(), qPrintable(lines.join(" | ")));
    QCOMPARE(lines.at(at + 1), next);
    QCOMPARE(sheet.Last(), last);
    // (A fraction is written on one line here: -(-2x + 5)/3 reads --2x + 5/3.)
    for (const QString &line : lines)
        QVERIFY2(line.contains(QLatin1Char('/')) || !line.contains(QStringLiteral("= --")),
                 qPrintable(line));
    QVERIFY2(check.failures.isEmpty(), qPrintable(Failures(check)));
}

void TestWizardLineEquations::horizontalVerdictIsShownBeforeTheGraph()
{
    LineSheet sheet(9);
    sheet.Type(QStringLiteral("y=4"));
    sheet.Press();
    // The verdict goes on the typed line, whose explanation opens.
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY(LineSheetView::JoinedSteps(sheet.Line(0))
                .contains(QStringLiteral("therefore it is horizontal")));
    // After the first press the panel is open and no graph window exists: the verdict and the
    // graph take separate presses. The panel is closed before the second press, which then opens
    // the graph without adding a line.
    QVERIFY(sheet.page->explainPanel);
    QVERIFY(sheet.wizard->GraphWindows().isEmpty());
    sheet.page->CloseExplanation();
    sheet.Press();
    QCOMPARE(sheet.Lines(), 1);
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
    // A second sheet checks the opposite verdict. It searches the texts of all shown lines, so it
    // does not depend on which line carries the verdict.
    LineSheet slanted(9);
    slanted.Type(QStringLiteral("y=2x"));
    slanted.PressToGraph();
    QVERIFY(ShownTexts(slanted).contains(QStringLiteral("therefore it is not horizontal")));
}

void TestWizardLineEquations::interceptFoundBySubstitution()
{
    EqualityCheck check;
    LineSheet sheet(7, 4);
    check.Watch(*sheet.page->data);
    sheet.Type(QStringLiteral("y=2x+3"));
    sheet.PressToGraph();
    const QStringList lines = sheet.Shown();
    // Solved for x, x replaced by 0, solved for y, the point.
    QVERIFY(lines.contains(QStringLiteral("x = y - 3/2")));
    // The one-line writer drops the brackets of a numerator, so "y - 3/2" stands for (y - 3)/2.
    // Setting that to 0 gives y = 3, the expected intercept; read literally it would give 3/2.
    const int substituted = lines.indexOf(QStringLiteral("0 = y - 3/2"));
    QVERIFY(substituted > 0);
    // The index comes from the shown lines but is used on the sheet's full list. The two agree as
    // long as no earlier line is hidden.
    QVERIFY(LineSheetView::JoinedSteps(sheet.Line(substituted))
                .contains(QStringLiteral("substitute <b>0</b> for <b>x</b>")));
    QVERIFY(lines.contains(QStringLiteral("y = 3")));
    QCOMPARE(lines.last(), QStringLiteral("(0, 3)"));
    QVERIFY(LineSheetView::JoinedSteps(sheet.page->data->LastLine())
                .contains(QStringLiteral("This is the")));
    GraphData *window = sheet.wizard->GraphWindows().first();
    QCOMPARE(window->PlotWidget()->MarkedPoints(), (std::vector<QPointF>{QPointF(0, 3)}));
    QVERIFY2(check.failures.isEmpty(), qPrintable(Failures(check)));
}

// The line x = 0 is the y-axis, so all its points are y-intercepts, while x = 5 does not meet that
// axis at all. The x-axis rows mirror this with y = 0 and y = 4. Neither case has a single point
// to give as an answer.
void TestWizardLineEquations::interceptOfAnAxisOrAParallel_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("y-axis") << 7 << "x=0" << "all the values of <b>y</b> are";
    QTest::newRow("parallel to the y-axis") << 7 << "x=5" << "there is no <a href = \"#YINTERCEPT\">";
    QTest::newRow("x-axis") << 6 << "y=0" << "all the values of <b>x</b> are";
    QTest::newRow("parallel to the x-axis") << 6 << "y=4" << "there is no <a href = \"#XINTERCEPT\">";
    // clang-format on
}

void TestWizardLineEquations::interceptOfAnAxisOrAParallel()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    LineSheet sheet(topic);
    sheet.Type(typed);
    sheet.PressToGraph();
    QCOMPARE(sheet.Lines(), 1);
    QVERIFY2(LineSheetView::JoinedSteps(sheet.Line(0)).contains(text),
             qPrintable(LineSheetView::JoinedSteps(sheet.Line(0))));
    // The flag is still set when the graph is open: the verdict went onto the typed line, and no
    // line with a substituted 0 was added.
    QVERIFY(sheet.wizard->substitutionPending);
    // The verdict is explained together with the graph.
    QVERIFY(sheet.page->explainPanel);
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
}

void TestWizardLineEquations::parallelVerdictOfExplicitLines()
{
    LineSheet sheet(11);
    sheet.Type(QStringLiteral("y=2x+1;y=2x-3"));
    sheet.Press();
    // A pair typed with a semicolon is one line of the sheet, so the two equations and the
    // comparison of their slopes make two lines, not three.
    QCOMPARE(sheet.Shown(), (QStringList{"y = 2x + 1; y = 2x - 3", "2 = 2"}));
    const QString verdict = LineSheetView::JoinedSteps(sheet.Line(1));
    QVERIFY(verdict.contains(QStringLiteral("already in the form")));
    QVERIFY(verdict.contains(QStringLiteral("the given lines are parallel")));
    sheet.Press();
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
    // Index 0 is the typed line. It is already explicit, so the graph can be drawn from it; after
    // a conversion the index is greater than 0.
    QCOMPARE(sheet.wizard->graphStepIndex, 0);
}

// The pair becomes y = 2x + 1 and y = 2x - 3, so the slopes are compared after solving, on the
// line that follows the explicit pair.
void TestWizardLineEquations::parallelVerdictAfterConversion()
{
    EqualityCheck check;
    LineSheet sheet(11);
    check.Watch(*sheet.page->data);
    sheet.Type(QStringLiteral("2x-y=-1;4x-2y=6"));
    sheet.Press();
    QVERIFY(LineSheetView::JoinedSteps(sheet.Line(1))
                .contains(QStringLiteral("solving</a> both equations")));
    sheet.PressToGraph();
    QStringList shown = sheet.Shown();
    QCOMPARE(shown.at(shown.size() - 2), QStringLiteral("y = 2x + 1; y = 2x - 3"));
    QCOMPARE(shown.last(), QStringLiteral("2 = 2"));
    const QString verdict = LineSheetView::JoinedSteps(sheet.page->data->LastLine());
    QVERIFY(verdict.contains(QStringLiteral("Now that both")));
    QVERIFY(verdict.contains(QStringLiteral("the given lines are parallel")));
    // The graph shows the two rows in explicit form.
    QVERIFY(sheet.wizard->graphStepIndex > 0);
    QVERIFY2(check.failures.isEmpty(), qPrintable(Failures(check)));
}

// The verdict line compares one slope with the negative reciprocal of the other: for 2 and -1/2, 2
// = -1/(-1/2) holds. When the first line is vertical there is no reciprocal to write, so the
// second line's slope stands on the left and the required 0 on the right: 0 = 0 for y = 2, 2 = 0
// for y = 2x, ∞ = 0 for another vertical.
void TestWizardLineEquations::perpendicularVerdicts_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("real");
    QTest::addColumn<QString>("verdictLine");
    QTest::addColumn<bool>("perpendicular");
    QTest::newRow("explicit slopes") << "y=2x+1;y=-0.5x" << true << "2 = -1/(-0.5)" << true;
    QTest::newRow("explicit slopes, fractions") << "y=2x+1;y=-0.5x" << false << "2 = -1/(-1/2)"
                                                << true;
    // 3/11 and 11/3 have no finite decimal form, so comparing rounded values could miss that
    // -1/(-(11/3)) is exactly 3/11.
    QTest::newRow("slopes whose decimals round") << "y=(3/11)x;y=-(11/3)x+1" << false
                                                 << "(3/11) = -1/(-(11/3))" << true;
    QTest::newRow("equal slopes") << "y=2x+1;y=2x" << false << "2 = -1/2" << false;
    QTest::newRow("vertical and horizontal") << "x=1;y=2" << false << "0 = 0" << true;
    QTest::newRow("vertical and slanted") << "x=1;y=2x" << false << "2 = 0" << false;
    QTest::newRow("two verticals") << "x=1;x=4" << false << "∞ = 0" << false;
    // clang-format on
}

void TestWizardLineEquations::perpendicularVerdicts()
{
    QFETCH(QString, typed);
    QFETCH(bool, real);
    QFETCH(QString, verdictLine);
    QFETCH(bool, perpendicular);
    EqualityCheck check;
    LineSheet sheet(12);
    check.Watch(*sheet.page->data);
    // The mode decides how the slope is written: the same typed pair ends in -1/(-0.5) with real
    // arithmetic and in -1/(-1/2) without it.
    sheet.page->data->EditSettings().realArithmetic = real;
    sheet.Type(typed);
    sheet.PressToGraph();
    QStringList shown = sheet.Shown();
    QCOMPARE(shown.last(), verdictLine);
    const QString verdict = LineSheetView::JoinedSteps(sheet.page->data->LastLine());
    QVERIFY2(verdict.contains(perpendicular ? QStringLiteral("lines are perpendicular")
                                            : QStringLiteral("lines are not perpendicular")),
             qPrintable(verdict));
    QCOMPARE(sheet.wizard->GraphWindows().size(), 1);
    QVERIFY2(sheet.recorder.texts().isEmpty(), qPrintable(sheet.recorder.texts().join('\n')));
    QVERIFY2(check.failures.isEmpty(), qPrintable(Failures(check)));
}

// The point is (1, 1) in all rows. With a slope m the first answer is y - 1 = m(x - 1), even for m
// = 0, which then simplifies to y = 1. A vertical answer has no slope to insert, so x = 1 is
// written at once and is also the last line.
void TestWizardLineEquations::lineThroughAPoint_data()
{
    // clang-format off
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("last");
    QTest::newRow("parallel") << 13 << "y=2x+1" << "y - 1 = 2(x - 1)" << "y = 2x - 1";
    QTest::newRow("parallel to a vertical") << 13 << "x=3" << "x = 1" << "x = 1";
    QTest::newRow("perpendicular to a horizontal") << 14 << "y=4" << "x = 1" << "x = 1";
    QTest::newRow("perpendicular to a vertical") << 14 << "x=3" << "y - 1 = 0(x - 1)" << "y = 1";
    // clang-format on
}

void TestWizardLineEquations::lineThroughAPoint()
{
    QFETCH(int, topic);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(QString, last);
    EqualityCheck check;
    LineSheet sheet(topic);
    check.Watch(*sheet.page->data);
    sheet.Fill({"1", "1"});
    sheet.Type(typed);
    sheet.Press();
    QCOMPARE(sheet.Last(), answer);
    sheet.PressToGraph();
    QCOMPARE(sheet.Last(), last);
    GraphData *window = sheet.wizard->GraphWindows().first();
    // The graph marks the point from the boxes, and no other point.
    QCOMPARE(window->PlotWidget()->MarkedPoints(), (std::vector<QPointF>{QPointF(1, 1)}));
    QVERIFY2(check.failures.isEmpty(), qPrintable(Failures(check)));
}

void TestWizardLineEquations::perpendicularSlopeIsPictured_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("required");
    // The minus sign belongs to the fraction node, with both numbers positive below it: -1/3 is a
    // negative Dive of 1 and 3, not a Dive holding a negative value.
    QTest::newRow("slope 3") << "y=3x" << "-Dive(+Value 1, +Value 3)";
    QTest::newRow("a vertical line") << "x=3" << "+Value 0";
    // clang-format on
}

void TestWizardLineEquations::perpendicularSlopeIsPictured()
{
    QFETCH(QString, typed);
    QFETCH(QString, required);
    LineSheet sheet(14);
    sheet.Fill({"1", "1"});
    sheet.Type(typed);
    sheet.Press();
    // The given slope, then the required one.
    const QStringList pictures = LineSheetView::LastStepPictures(sheet.page->data->LastLine());
    QVERIFY2(pictures.contains(required), qPrintable(pictures.join(" | ")));
}

// Trees are written out as text, with a sign before each node name, so a row can fix exactly where
// a minus sits. In the first row it sits on the product and not on the 3, yet the slope must come
// out as -3. In the last two rows no slope can be read and the result is null: 3 + x is refused
// because the number stands before the x term.
void TestWizardLineEquations::slopeOfExplicitForms_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("slope");
    QTest::newRow("m·x + b") << "+Equal(+Literal y, +Plus(-Multiply(+Value 3, +Literal x), +Value 1))"
                             << "-Value 3";
    QTest::newRow("x + b") << "+Equal(+Literal y, +Plus(-Literal x, +Value 1))" << "-Value 1";
    QTest::newRow("m·x") << "+Equal(+Literal y, +Multiply(+Dive(+Value 1, +Value 2), +Literal x))"
                         << "+Dive(+Value 1, +Value 2)";
    QTest::newRow("x") << "+Equal(+Literal Y, +Literal X)" << "+Value 1";
    QTest::newRow("a constant") << "+Equal(+Literal y, +Value 4)" << "+Value 0";
    QTest::newRow("a vertical line") << "+Equal(+Literal X, -Value 4)" << "+Value ∞";
    QTest::newRow("a number first") << "+Equal(+Literal y, +Plus(+Value 3, +Literal x))" << "null";
    QTest::newRow("no relation") << "+Plus(+Literal y, +Literal x)" << "null";
    // clang-format on
}

void TestWizardLineEquations::slopeOfExplicitForms()
{
    QFETCH(QString, line);
    QFETCH(QString, slope);
    std::unique_ptr<Tree_Object> tree = TreeText::Line(line);
    Node_Object *found = WizardLine::SlopeOf(tree->root);
    QCOMPARE(TreeText::Write(found), slope);
    // SlopeOf hands over a subtree that the caller must delete; it is not part of the line's tree.
    // In the two rows without a readable slope this call receives null.
    Node_Object::DeleteSubtree(found);
}

// The first equation, y = 3 + x, has its number in front, a form SlopeOf does not read. Both
// verdicts must return false, leave the tree as it was and report the same message, hence two
// entries in the recorder.
void TestWizardLineEquations::aLineWithoutReadableSlopeIsRefused()
{
    LineSheet sheet(11);
    std::unique_ptr<Tree_Object> line =
        TreeText::Line(QStringLiteral("+Forest(+Equal(+Literal y, +Plus(+Value 3, +Literal x)), "
                                      "+Equal(+Literal y, +Literal x))"),
                       sheet.page.get());
    const QString before = TreeText::Write(line->root);
    QVERIFY(!sheet.wizard->ParallelVerdict(line.get()));
    QVERIFY(!sheet.wizard->PerpendicularVerdict(line.get()));
    QCOMPARE(TreeText::Write(line->root), before);
    QCOMPARE(sheet.recorder.texts(), (QStringList{kNotALine, kNotALine}));
}

void TestWizardLineEquations::aPointThatDividesByZeroIsRefused()
{
    LineSheet sheet(13);
    // The sheet is shown because the last check asks for the focused widget, and Qt gives keyboard
    // focus to visible widgets.
    sheet.Show();
    sheet.Fill({"1", "5/0"});
    sheet.Type(QStringLiteral("y=2x"));
    sheet.Press();
    QCOMPARE(sheet.recorder.texts(), QStringList{QStringLiteral("Can not divide by zero.")});
    QCOMPARE(sheet.Lines(), 1);
    // Focus must land on entry 1 of the chain, counted from 0, matching 5/0 as the second value
    // filled in, so the user can correct it directly.
    QCOMPARE(sheet.Focused(), sheet.wizard->focusChain.at(1).data());
}

// QTEST_MAIN supplies main() with an application object, which the widgets need. The moc file is
// included below it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestWizardLineEquations)
#include "tst_wizardlineequations.moc"
