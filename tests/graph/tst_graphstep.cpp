// The graphing process on whole problems: refusals, the state machine's steps and their
// explanations.
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/ExplicitCoefficients.h"
#include "graph/GraphKind.h"
#include "graph/GraphStep.h"
#include "graph/GraphStepRunner.h"
#include "graph/GraphingStates.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"
#include "solve/AnswerRewrites.h"
#include "solve/StepPass.h"
#include "support/GraphRun.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// Gives the tree text for a typed line, so that a result from the harness can be compared with an
// equation that is easy to read.
QString Typed(const QString &text)
{
    return ParsedText(text);
}

} // namespace

// The process is driven at three depths. Whole runs go through a GraphRun or a StepHarness whose
// problem has a runner in its graphing hook; a DirectStep makes a single GraphStep call with names
// of the test's choice; and AfterStep runs one state function from a given stage number. Checks
// look at the resulting tree text, the recorded rules and explanations, and the message, where -1
// means that none is pending.
class GraphStepTest : public QObject
{
    Q_OBJECT

private slots:
    void refusalsPostTheirMessageWithoutANewLine_data();
    void refusalsPostTheirMessageWithoutANewLine();
    void theGraphingHookReturnsTheRefusalItsStepReports_data();
    void theGraphingHookReturnsTheRefusalItsStepReports();
    void aLineWithoutVariablesIsLeftWithoutMessage();
    void aRecognisedLineIsDoneAtOnce();
    void answersNeedNoStep();
    void graphAllBringsALineToSlopeInterceptForm();
    void graphAllOfAFractionEndsInExplicitCoefficients();
    void collectedTermsCombineBeforeCollectingAgainAtTheAllLevel_data();
    void collectedTermsCombineBeforeCollectingAgainAtTheAllLevel();
    void theLineWhereMovedTermsCancelShowsWithTheMove_data();
    void theLineWhereMovedTermsCancelShowsWithTheMove();
    void aProductOfTheVariablesIsGraphedBySolving();
    void explicitCoefficientsSplitTheFraction();
    void explicitCoefficientsOfAParabola();
    void aConstantFractionStaysOneFraction();
    void coefficientReducedInIntegerArithmetic();
    void coefficientEvaluatedInRealArithmetic();
    void graphingExplanationsAreNotRecordedWhenExplanationsAreOff();
    void movableTermsBeyondTenDoNotOverflowTheirMarks();
    void graphableFormTextNamesCoefficientAndConstant();
    void aVariableNamedIIsNoImaginaryUnit();
    void numbersRelatedAfterTheNamesAreKnownAreRefused();
    void aTrigonometricGraphRestartsItsPath();
    void aStripNeedsNoStep();
    void aThirdVariableFailsTheCollectingState();
    void aQuietFailurePostsNothing();
    void aSystemMixingADoubleInequalityMakesNoProgress();
    void aDivisionThatChangesNothingStillMakesTheCoefficientsExplicit();
    void aNumberTimesTheVariableStartsAgain();
    void aCoefficientOverOneIsEvaluated();
    void twoSolvedBoundsBecomeOneInterval();
    void coefficientStatesEndInALine_data();
    void coefficientStatesEndInALine();
    void theProblemModelClassifiesThroughItsGraphingHook_data();
    void theProblemModelClassifiesThroughItsGraphingHook();
    void wholeGraphingRunOnAGeneratedAnswer_data();
    void wholeGraphingRunOnAGeneratedAnswer();
};

namespace {

// One graphing step on the tree text with the names given (empty: none).
struct DirectStep
{
    // Text that begins with a plus is read as a tree, anything else as typed. Empty names leave
    // GraphStep to find the variables itself, while given names take it past that search, which
    // lets a test reach later states with lines that would otherwise be refused earlier.
    DirectStep(const QString &text, const QString &vertical, const QString &horizontal)
        : harness(text, false, 2,
                  text.startsWith(QLatin1String("+")) ? StepHarness::Tree : StepHarness::Typed),
          context(&harness.problem, true, false, &RunStepPass)
    {
        harness.problem.SetVariableName(vertical, 1);
        harness.problem.SetVariableName(horizontal, 2);
        line.reset(harness.problem.NewLine(0, 0));
    }
    // The step's message becomes the problem's pending message, as the
    // step pass makes it.
    bool Run()
    {
        VariableScope scope(&context);
        outcome = GraphStep(scope, line->root);
        harness.problem.ReportOutcome(outcome);
        return outcome.changed;
    }

    // Declared ahead of the context, which holds the address of its problem, and ahead of the
    // line, so it is destroyed after both.
    StepHarness harness;
    StepContext context;
    std::unique_ptr<Tree_Object> line;
    RuleOutcome outcome; // what the last Run returned
};

} // namespace

void GraphStepTest::refusalsPostTheirMessageWithoutANewLine_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    // The codes in the rows are cast because the type streamed into a row has to match the type of
    // its column.
    QTest::addColumn<int>("message");
    QTest::newRow("three variables") << "x+y+z=1" << int(kGraphTooManyVariables);
    // Written as a tree because the imaginary unit is the literal img; a typed i would be an
    // ordinary variable.
    QTest::newRow("imaginary unit")
        << "+Equal(+Literal y, +Plus(+Power(+Literal x, +Value 2), +Literal img))"
        << int(kGraphComplexNumbers);
    QTest::newRow("no relation") << "x+1" << int(kGraphOnlyRelations);
    // A system's line of numbers: its refusal goes on past the lines after it.
    QTest::newRow("numbers before a line") << "3=4;y=2x" << int(kGraphNoGraphableForm);
    QTest::newRow("numbers before a circle") << "3=4;x^2+y^2=4" << int(kGraphNoGraphableForm);
    QTest::newRow("numbers after a line") << "y=2x;3=4" << int(kGraphNoGraphableForm);
    // clang-format on
}

void GraphStepTest::refusalsPostTheirMessageWithoutANewLine()
{
    QFETCH(QString, line);
    QFETCH(int, message);
    const bool tree = line.startsWith(QLatin1String("+Equal"));
    StepHarness harness(line, false, 2, tree ? StepHarness::Tree : StepHarness::Typed);
    GraphStepRunner runner;
    harness.problem.graphing = &runner;
    harness.problem.EnterGraphMode();
    // Taken before the step: a refusal must leave the text as it is and the last index at 0, so
    // that nothing but the message tells of it.
    const QString before = harness.Line();
    QVERIFY(!harness.Step());
    QCOMPARE(harness.problem.PendingMessage(), message);
    QCOMPARE(harness.problem.LastIndex(), 0);
    QCOMPARE(harness.Line(), before);
}

void GraphStepTest::theGraphingHookReturnsTheRefusalItsStepReports_data()
{
    // Shares the rows, so a refusal added there is tested here as well. A new row in tree form has
    // to begin with "+Equal": the other test recognises trees by that word, while DirectStep looks
    // only for the plus.
    refusalsPostTheirMessageWithoutANewLine_data();
}

void GraphStepTest::theGraphingHookReturnsTheRefusalItsStepReports()
{
    QFETCH(QString, line);
    QFETCH(int, message);
    GraphStepRunner runner;
    // Returned: the problem's pending message stays as it was.
    DirectStep returned(line, QString(), QString());
    // Calls the runner directly, so the message comes back in the outcome and nobody has made it
    // pending yet.
    const RuleOutcome outcome = runner.GraphingStep(returned.context, returned.line->root);
    QCOMPARE(outcome.message, message);
    QCOMPARE(returned.harness.problem.PendingMessage(), -1);
    QVERIFY(!returned.context.changed);
    // A run of graphing steps outside the step pass returns the message
    // too: its caller makes it pending.
    DirectStep reported(line, QString(), QString());
    // RunGraphingProcess is given only the problem and a root, so the runner has to be in the hook
    // before the call.
    reported.harness.problem.graphing = &runner;
    const RuleOutcome run = RunGraphingProcess(&reported.harness.problem, reported.line->root);
    QVERIFY(!run.changed);
    QCOMPARE(run.message, message);
    QCOMPARE(reported.harness.problem.PendingMessage(), -1);
}

// A lone relation between numbers, with no names known, brings neither a change nor a message. The
// same numbers are refused with a message when they stand in a system beside a line or a circle,
// or when the names were set beforehand.
void GraphStepTest::aLineWithoutVariablesIsLeftWithoutMessage()
{
    GraphRun run(QStringLiteral("3=4"));
    QVERIFY(!run.harness.Step());
    QCOMPARE(run.harness.problem.PendingMessage(), -1);
}

// The line already has slope-intercept form, so no line is added. The names must be set all the
// same, because they come from the search for variables and not from a rewrite.
void GraphStepTest::aRecognisedLineIsDoneAtOnce()
{
    GraphRun run(QStringLiteral("y=2x+3"));
    QVERIFY(!run.harness.Step());
    QCOMPARE(run.harness.problem.PendingMessage(), -1);
    QCOMPARE(run.harness.problem.VariableName1(), QStringLiteral("y"));
    QCOMPARE(run.harness.problem.VariableName2(), QStringLiteral("x"));
}

// A line stating that x belongs to the empty set is a final answer. The step reports no change and
// no stop, and the context's graph flag tells the caller that the line can be drawn.
void GraphStepTest::answersNeedNoStep()
{
    Data problem(nullptr);
    StepContext context(&problem, true, false, &RunStepPass);
    auto line =
        TreeText::Line(QStringLiteral("+Multiply(+Literal x, +Literal belongsto, +Literal null)"));
    RuleOutcome outcome;
    {
        VariableScope scope(&context);
        outcome = GraphStep(scope, line->root);
    }
    QVERIFY(!outcome.changed);
    QVERIFY(!outcome.Stopped());
    QVERIFY(context.graph);
    QCOMPARE(problem.PendingMessage(), -1);
}

// Follows 2x + 3y = 6 to its end. The terms are moved first, y is then isolated and the division
// by 3 gives 6 / 3 = 2 and the coefficient 2/3. The minus sits on the product and not on the
// number 2, which is the shape the classification at the end must accept as a line.
void GraphStepTest::graphAllBringsALineToSlopeInterceptForm()
{
    GraphRun run(QStringLiteral("2x+3y=6"));
    const QStringList lines = run.harness.Run();
    QVERIFY2(run.harness.Faults().isEmpty(), qPrintable(run.harness.Faults()));
    // Every rewrite recorded its explanation: no line came without one.
    for (int i = 1; i <= run.harness.problem.LastIndex(); ++i)
        QVERIFY2(!run.harness.problem.lines.at(i)->explanations.empty(),
                 qPrintable(lines.at(i - 1)));
    QCOMPARE(run.harness.Rules(1), QStringList{QStringLiteral("MoveTerms")});
    QVERIFY(run.harness.AllRules().contains(QStringLiteral("ExplicitCoefficients")));
    QCOMPARE(run.harness.Line(),
             QStringLiteral("+Equal(+Literal y, +Plus(-Multiply(+Dive(+Value 2, "
                            "+Value 3), +Literal x), +Value 2))"));
    Data &problem = run.harness.problem;
    QCOMPARE(problem.PendingMessage(), -1);
    // A fresh context and scope, so the final line is judged by its own shape and not by anything
    // left over from the run.
    StepContext context(&problem, true, false, &RunStepPass);
    VariableScope scope(&context);
    int kind = -1;
    QVERIFY(ClassifyGraphKind(scope, problem.LastLine()->root, kind));
    QCOMPARE(kind, int(GraphKind::Line));
}

void GraphStepTest::collectedTermsCombineBeforeCollectingAgainAtTheAllLevel_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("graphable");
    // Expanding gives 2x - 2 on the right, and the 2 brought over from the left cancels the
    // constant, so no constant term may remain.
    QTest::newRow("point-slope form") << "y-2=2(x-1)" << "y=2x";
    QTest::newRow("both variables on the left") << "2y-4x=2" << "y=2x+1";
    QTest::newRow("unit coefficients") << "x+y=1" << "y=-x+1";
    // With a single variable the result is a vertical line, reached by 6 / 3 = 2.
    QTest::newRow("one variable") << "3x=6" << "x=2";
    // clang-format on
}

// At the All level every step shows, the move of the terms too; before
// the fix the collecting state moved the uncombined terms again and again,
// each line twice as long as the last.
void GraphStepTest::collectedTermsCombineBeforeCollectingAgainAtTheAllLevel()
{
    QFETCH(QString, typed);
    QFETCH(QString, graphable);
    GraphRun run(typed);
    // Has to be set before the run, since the level decides which steps appear as lines of their
    // own.
    run.harness.problem.EditSettings().visibilityLevel = kVisibilityAll;
    const QStringList lines = run.harness.Run();
    QVERIFY2(run.harness.Faults().isEmpty(), qPrintable(run.harness.Faults()));
    // The bound tells a run that finishes from one that keeps moving the same terms; the lines are
    // printed when it fails.
    QVERIFY2(lines.size() < 12, qPrintable(lines.join('\n')));
    QCOMPARE(run.harness.Line(), Typed(graphable));
}

void GraphStepTest::theLineWhereMovedTermsCancelShowsWithTheMove_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cancelled"); // the line after the move
    QTest::newRow("3x + 4y = 12: 3x + 4y - 12 = 0 hidden behind the move")
        << "3x+4y=12" << "3x+4y-12=0";
    QTest::newRow("2x - 5y = 10") << "2x-5y=10" << "2x-5y-10=0";
    QTest::newRow("2y - 4x = 2") << "2y-4x=2" << "2y-4x-2=0";
    // clang-format on
}

// At Medium the move of every term to the left, A + (-B) = B + (-B), shows;
// the line where the moved terms cancel showed only at High, and the next
// line shown (the vertical variable's terms collected) did not follow.
void GraphStepTest::theLineWhereMovedTermsCancelShowsWithTheMove()
{
    QFETCH(QString, typed);
    QFETCH(QString, cancelled);
    GraphRun run(typed);
    const QStringList lines = run.harness.Run();
    QVERIFY2(run.harness.Faults().isEmpty(), qPrintable(run.harness.Faults()));
    QCOMPARE(run.harness.Rules(1), QStringList{QStringLiteral("MoveTerms")});
    QCOMPARE(run.harness.Line(2), Typed(cancelled));
    const Data &problem = run.harness.problem;
    // Equal levels mean that a visibility setting that shows the move also shows the line after
    // it, so a reader does not miss the cancelling.
    QCOMPARE(problem.lines.at(2)->stepLevel, problem.lines.at(1)->stepLevel);
}

// Splitting (2x + 3) / 4 gives 2/4 and 3/4. The run must go on to reduce 2/4 to 1/2 and leave 3/4,
// which has no common factor.
void GraphStepTest::graphAllOfAFractionEndsInExplicitCoefficients()
{
    GraphRun run(QStringLiteral("y=(2x+3)/4"));
    run.harness.Run();
    QVERIFY2(run.harness.Faults().isEmpty(), qPrintable(run.harness.Faults()));
    QVERIFY(run.harness.AllRules().contains(QStringLiteral("ExplicitCoefficients")));
    QCOMPARE(run.harness.Line(),
             QStringLiteral("+Equal(+Literal y, +Plus(+Multiply(+Dive(+Value 1, "
                            "+Value 2), +Literal x), +Dive(+Value 3, +Value 4)))"));
}

// One term holds both variables, so they can't be separated by moving terms. The line has to be
// solved for y, and the rule MoveTerms must not turn up on the way.
void GraphStepTest::aProductOfTheVariablesIsGraphedBySolving()
{
    GraphRun run(QStringLiteral("x*y=1"));
    run.harness.Run();
    QVERIFY2(run.harness.Faults().isEmpty(), qPrintable(run.harness.Faults()));
    QCOMPARE(run.harness.Line(), Typed(QStringLiteral("y=1/x")));
    QVERIFY(!run.harness.AllRules().contains(QStringLiteral("MoveTerms")));
}

void GraphStepTest::explicitCoefficientsSplitTheFraction()
{
    StepHarness harness(QStringLiteral("y=(2x+3)/4"));
    bool changed = false;
    int steps = 0;
    // These tests start ExplicitCoefficientsStep at stage 6 and SimplifyCoefficientsStep at stage
    // 7. A split leaves the root at 7, so simplifying comes next.
    const QString split = AfterStep(harness, 6, ExplicitCoefficientsStep, changed, &steps);
    QVERIFY(changed);
    QCOMPARE(steps, 1);
    // The 2/4 stays unreduced, because the split only hands each term the denominator; reducing is
    // left to the next state.
    QCOMPARE(split, QStringLiteral("+Equal(+Literal y, +Plus(+Multiply(+Dive(+Value 2, +Value 4), "
                                   "+Literal x), +Dive(+Value 3, +Value 4)))"));
    QCOMPARE(harness.problem.LastLine()->root->stage, 7);
    QCOMPARE(harness.problem.LastLine()->stepLevel, 4);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// The x^2 has no written coefficient, so its share of the denominator is 1/3, and the minus of the
// constant moves in front of its own fraction. The explanation must link to the parabola and not
// to the line.
void GraphStepTest::explicitCoefficientsOfAParabola()
{
    StepHarness harness(QStringLiteral("y=(x^2-1)/3"));
    bool changed = false;
    const QString split = AfterStep(harness, 6, ExplicitCoefficientsStep, changed);
    QVERIFY(changed);
    QCOMPARE(split, QStringLiteral("+Equal(+Literal y, +Plus(+Multiply(+Dive(+Value 1, +Value 3), "
                                   "+Power(+Literal x, +Value 2)), -Dive(+Value 1, +Value 3)))"));
    const QString text = harness.AllTexts().join(QString());
    QVERIFY(text.contains(QLatin1String("#PARABOLA")));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void GraphStepTest::aConstantFractionStaysOneFraction()
{
    StepHarness harness(QStringLiteral("y=0/3"));
    bool changed = false;
    // A numerator of zero turns the whole fraction into 0, which counts as a change.
    QCOMPARE(AfterStep(harness, 6, ExplicitCoefficientsStep, changed),
             QStringLiteral("+Equal(+Literal y, +Value 0)"));
    QVERIFY(changed);

    StepHarness kept(QStringLiteral("y=5/2"));
    // No variable term means nothing to split, so 5/2 stays one fraction. The flag is still true
    // from the part above and has to come back false.
    QCOMPARE(AfterStep(kept, 6, ExplicitCoefficientsStep, changed), Typed(QStringLiteral("y=5/2")));
    QVERIFY(!changed);
}

void GraphStepTest::coefficientReducedInIntegerArithmetic()
{
    StepHarness harness(QStringLiteral("y=(2x+3)/4"));
    bool changed = false;
    AfterStep(harness, 6, ExplicitCoefficientsStep, changed);
    // Works on the line that the split just produced, so the two calls can't change places. Only
    // 2/4 is reduced, by the common factor 2.
    const QString reduced = AfterStep(harness, 7, SimplifyCoefficientsStep, changed);
    QVERIFY(changed);
    QCOMPARE(reduced,
             QStringLiteral("+Equal(+Literal y, +Plus(+Multiply(+Dive(+Value 1, +Value 2), "
                            "+Literal x), +Dive(+Value 3, +Value 4)))"));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void GraphStepTest::coefficientEvaluatedInRealArithmetic()
{
    // The second argument selects real arithmetic, in which the coefficient 2/4 is evaluated to
    // 0.5 and not reduced to 1/2.
    StepHarness harness(QStringLiteral("y=(2x+3)/4"), true);
    bool changed = false;
    AfterStep(harness, 6, ExplicitCoefficientsStep, changed);
    const QString evaluated = AfterStep(harness, 7, SimplifyCoefficientsStep, changed);
    QVERIFY(changed);
    // Compares only the beginning of the tree, up to the variable term; the form of the constant
    // is left open.
    QVERIFY2(evaluated.startsWith(QLatin1String("+Equal(+Literal y, +Plus(+Multiply(+Value 0.5, "
                                                "+Literal x)")),
             qPrintable(evaluated));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void GraphStepTest::graphingExplanationsAreNotRecordedWhenExplanationsAreOff()
{
    StepHarness harness(QStringLiteral("y=(2x+3)/4"));
    std::unique_ptr<Tree_Object> line(harness.problem.NewLine(0, 0));
    StepContext context(&harness.problem, true, false, &RunStepPass);
    // Must come before the step, whose rewrite still has to happen; only its explanation is left
    // out.
    context.SuspendExplain();
    bool changed = false;
    {
        VariableScope scope(&context);
        // The state function is called here without GraphStep, so the names it works with are put
        // into the scope by hand.
        scope.vertical = QStringLiteral("y");
        scope.horizontal = QStringLiteral("x");
        ExplicitCoefficientsStep(scope, line->root, changed);
    }
    QVERIFY(changed);
    QVERIFY(line->explanations.empty());
}

void GraphStepTest::movableTermsBeyondTenDoNotOverflowTheirMarks()
{
    // Fifteen numbers and x make sixteen movable terms on the right, well beyond ten.
    QStringList terms;
    for (int i = 1; i <= 15; ++i)
        terms << QStringLiteral("%1").arg(i);
    GraphRun run(QStringLiteral("y=") + terms.join(QLatin1Char('+')) + QStringLiteral("+x"));
    QVERIFY(run.harness.Step());
    QVERIFY2(run.harness.Faults().isEmpty(), qPrintable(run.harness.Faults()));
    const Node_Object *relation = run.harness.problem.LastLine()->root;
    // y + (-1 - 2 - ... - 15 - x) = 1 + 2 + ... + 15 + x + (-1 - 2 - ... - x)
    const Node_Object *moved = relation->firstChild->lastChild->firstChild;
    QVERIFY2(moved && moved->childCount == 16, qPrintable(run.harness.Line()));
}

// The text for a line names both the coefficient and the constant and links to the line, where the
// parabola's text links to the parabola. Its two IMAGE marks are counted over everything recorded,
// so a second explanation with pictures would fail here.
void GraphStepTest::graphableFormTextNamesCoefficientAndConstant()
{
    StepHarness harness(QStringLiteral("y=(2x+3)/4"));
    bool changed = false;
    AfterStep(harness, 6, ExplicitCoefficientsStep, changed);
    const QString text = harness.AllTexts().join(QString());
    QVERIFY(text.startsWith(QLatin1String("<center><p>We need to rewrite the <a href = "
                                          "\"#EQUATION\">equation</a> of this <a href = "
                                          "\"#LINE\">line</a>")));
    QVERIFY(text.contains(QLatin1String("the coefficient of the variable term is equal to")));
    QVERIFY(text.contains(QLatin1String("and the constant term is equal to")));
    QCOMPARE(text.count(QLatin1String("IMAGE")), 2);
}

// A typed i counts as the second variable beside y. Whether the step succeeds is left open; only
// the message about complex numbers is ruled out.
void GraphStepTest::aVariableNamedIIsNoImaginaryUnit()
{
    GraphRun run(QStringLiteral("y=i^2+1"));
    run.harness.Step();
    QVERIFY(run.harness.problem.PendingMessage() != kGraphComplexNumbers);
    QCOMPARE(run.harness.problem.VariableCount(), 2);
}

void GraphStepTest::numbersRelatedAfterTheNamesAreKnownAreRefused()
{
    // With y and x given, this is no longer the case of a line without variables that is left in
    // silence. The refusal has to arrive in the outcome and, through Run, as the pending message.
    DirectStep step(QStringLiteral("1=3"), QStringLiteral("y"), QStringLiteral("x"));
    QVERIFY(!step.Run());
    QCOMPARE(step.outcome.message, int(kGraphNoGraphableForm));
    QCOMPARE(step.harness.problem.PendingMessage(), int(kGraphNoGraphableForm));
    QVERIFY(!step.context.graph);
}

void GraphStepTest::aTrigonometricGraphRestartsItsPath()
{
    DirectStep step(QStringLiteral("+Equal(+Literal y, +Trig sin(+Parenthesis(+Literal x)))"),
                    QString(), QString());
    // A stage left on the root from other work must not be taken up; the trigonometric path begins
    // anew and ends at its own number, 48.
    step.line->root->stage = 8;
    QVERIFY(!step.Run());
    // The trigonometric path ran from its start to the classification.
    QCOMPARE(step.line->root->stage, 48);
    // Marks the line as finished although nothing was rewritten, so a false result from Run does
    // not mean a failure here.
    QVERIFY(step.line->root->done);
    QCOMPARE(step.harness.problem.PendingMessage(), -1);
}

void GraphStepTest::aStripNeedsNoStep()
{
    DirectStep step(QStringLiteral("1<x<3"), QString(), QString());
    QVERIFY(!step.Run());
    QCOMPARE(step.harness.problem.PendingMessage(), -1);
    QCOMPARE(TreeText::Write(step.line->root), step.harness.Line(0));
}

// Because y and x are given, the count that refuses three variables is passed by and z is met only
// while terms are collected. That failure has its own message, must leave no variable to solve
// for, and must not mark the line as graphable.
void GraphStepTest::aThirdVariableFailsTheCollectingState()
{
    DirectStep step(QStringLiteral("x+y+z=0"), QStringLiteral("y"), QStringLiteral("x"));
    QVERIFY(!step.Run());
    QCOMPARE(step.outcome.message, int(kGraphTrySolvingFirst));
    QCOMPARE(step.harness.problem.PendingMessage(), int(kGraphTrySolvingFirst));
    QVERIFY(step.harness.problem.SolveFor().isEmpty());
    QVERIFY(!step.context.graph);
}

// The same failure with explanations suspended. No message may become pending, yet the line is
// still marked as done, so it is not tried again.
void GraphStepTest::aQuietFailurePostsNothing()
{
    DirectStep step(QStringLiteral("x+y+z=0"), QStringLiteral("y"), QStringLiteral("x"));
    step.context.SuspendExplain();
    QVERIFY(!step.Run());
    QCOMPARE(step.harness.problem.PendingMessage(), -1);
    QVERIFY(step.line->root->done);
}

// Both lines could be graphed alone, a strip and a line. Together they are refused as a whole,
// with a message made for this mixture.
void GraphStepTest::aSystemMixingADoubleInequalityMakesNoProgress()
{
    DirectStep step(QStringLiteral("1<x<3;y=2x+1"), QString(), QString());
    QVERIFY(!step.Run());
    QCOMPARE(step.outcome.message, int(kGraphMixedDoubleInequality));
    QCOMPARE(step.harness.problem.PendingMessage(), int(kGraphMixedDoubleInequality));
}

// At stage 5 there is nothing to divide, since y has no coefficient. The machine must go on to the
// split within the same call, so that one step records ExplicitCoefficients as its only rule and
// ends at stage 7.
void GraphStepTest::aDivisionThatChangesNothingStillMakesTheCoefficientsExplicit()
{
    StepHarness harness(QStringLiteral("y=(2x+3)/4"));
    bool changed = false;
    const QString split = AfterStep(
        harness, 5,
        [](VariableScope &scope, Node_Object *&relation, bool &stepChanged) {
            // RunGraphingStates demands this argument; the test judges by the outcome instead.
            bool failed = false;
            const RuleOutcome outcome = RunGraphingStates(scope, relation, failed);
            stepChanged = outcome.changed;
            // A failing check returns from the lambda only, so the test body goes on and its later
            // checks still run.
            QVERIFY(!outcome.Stopped());
        },
        changed);
    QVERIFY(changed);
    QCOMPARE(split, QStringLiteral("+Equal(+Literal y, +Plus(+Multiply(+Dive(+Value 2, +Value 4), "
                                   "+Literal x), +Dive(+Value 3, +Value 4)))"));
    QCOMPARE(harness.Rules(), QStringList{QStringLiteral("ExplicitCoefficients")});
    QCOMPARE(harness.problem.LastLine()->root->stage, 7);
}

// In 2y = 6 the variable still has a factor, so there are no coefficients to simplify yet. The
// step goes back to stage 0 to begin again and has to turn the flag, true at the start, to false.
void GraphStepTest::aNumberTimesTheVariableStartsAgain()
{
    StepHarness harness(QStringLiteral("2y=6"));
    bool changed = true;
    AfterStep(harness, 7, SimplifyCoefficientsStep, changed);
    QVERIFY(!changed);
    QCOMPARE(harness.problem.LastLine()->root->stage, 0);
}

// The sum on top is worked out and the denominator 1 disappears: (3 + 1) / 1 becomes 4, without a
// fraction left over.
void GraphStepTest::aCoefficientOverOneIsEvaluated()
{
    StepHarness harness(QStringLiteral("y=(3+1)/1"));
    bool changed = false;
    QCOMPARE(AfterStep(harness, 7, SimplifyCoefficientsStep, changed),
             Typed(QStringLiteral("y=4")));
    QVERIFY(changed);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// The lower bound from x>1 and the upper bound from x<4 merge within one step into 1<x<4, a form
// the classification takes as a strip.
void GraphStepTest::twoSolvedBoundsBecomeOneInterval()
{
    GraphRun run(QStringLiteral("x>1;x<4"));
    QVERIFY(run.harness.Step());
    QCOMPARE(run.harness.Line(), Typed(QStringLiteral("1<x<4")));
    QVERIFY2(run.harness.Faults().isEmpty(), qPrintable(run.harness.Faults()));
}

void GraphStepTest::coefficientStatesEndInALine_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("real");
    QTest::addColumn<QString>("last");
    QTest::newRow("negative slope") << "y=(-2x+6)/3" << false << "+Equal(+Literal y, +Plus(-Multiply(+Dive(+Value 2, +Value 3), +Literal x), +Value 2))";
    // The negative denominator flips both terms: 2 / -4 becomes -1/2 and -3 / -4 becomes +3/4.
    QTest::newRow("negative denominator") << "y=(2x-3)/(-4)" << false << "+Equal(+Literal y, +Plus(-Multiply(+Dive(+Value 1, +Value 2), +Literal x), +Dive(+Value 3, +Value 4)))";
    // The minus before the fraction reaches both terms, so the constant turns negative along with
    // the coefficient.
    QTest::newRow("negative fraction") << "y=-(2x+3)/4" << false << "+Equal(+Literal y, +Plus(-Multiply(+Dive(+Value 1, +Value 2), +Literal x), -Dive(+Value 3, +Value 4)))";
    QTest::newRow("variable alone on top") << "y=(x-1)/2" << false << "+Equal(+Literal y, +Plus(+Multiply(+Dive(+Value 1, +Value 2), +Literal x), -Dive(+Value 1, +Value 2)))";
    // A product has no constant term to split off; 3/6 is reduced to 1/2 and nothing is added
    // after it.
    QTest::newRow("product over a number") << "y=(3x)/6" << false << "+Equal(+Literal y, +Multiply(+Dive(+Value 1, +Value 2), +Literal x))";
    QTest::newRow("real arithmetic") << "y=(3x-1)/4" << true << "y=0.75x-0.25";
    // clang-format on
}

void GraphStepTest::coefficientStatesEndInALine()
{
    QFETCH(QString, line);
    QFETCH(bool, real);
    QFETCH(QString, last);
    StepHarness harness(line, real);
    bool changed = false;
    AfterStep(harness, 6, ExplicitCoefficientsStep, changed);
    QVERIFY(changed);
    // Repeats until a round reports no change. The cap of five ends the loop even if a step went
    // on reporting changes.
    for (int round = 0; round < 5 && changed; ++round)
        AfterStep(harness, 7, SimplifyCoefficientsStep, changed);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    // Expected results come in two notations: a leading plus means tree text, and anything else is
    // typed text that is parsed before comparing.
    QCOMPARE(harness.Line(), last.startsWith(QLatin1Char('+')) ? last : Typed(last));
    int kind = -1;
    StepContext context(&harness.problem, true, real, &RunStepPass);
    VariableScope scope(&context);
    QVERIFY(ClassifyGraphKind(scope, harness.problem.LastLine()->root, kind));
    QCOMPARE(kind, int(GraphKind::Line));
}

void GraphStepTest::theProblemModelClassifiesThroughItsGraphingHook_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("graphable");
    QTest::addColumn<int>("kind");
    QTest::newRow("line") << "y=2x+3" << true << int(GraphKind::Line);
    QTest::newRow("not yet graphable") << "2x+3y=6" << false << 0;
    // clang-format on
}

void GraphStepTest::theProblemModelClassifiesThroughItsGraphingHook()
{
    QFETCH(QString, line);
    QFETCH(bool, graphable);
    QFETCH(int, kind);
    GraphRun run(line);
    Data &problem = run.harness.problem;
    // A stale name that classifying must replace with y. The names are assigned even for the line
    // that is refused, as the last two checks show.
    problem.SetVariableName(QStringLiteral("a"), 1);
    StepContext context(&problem, false, false, &RunStepPass);
    int found = -1;
    QCOMPARE(problem.graphing->Classify(context, problem.FirstLine()->root, found), graphable);
    QCOMPARE(found, kind);
    QCOMPARE(problem.VariableName1(), QStringLiteral("y"));
    QCOMPARE(problem.VariableName2(), QStringLiteral("x"));
}

void GraphStepTest::wholeGraphingRunOnAGeneratedAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("checkMode");
    QTest::addColumn<bool>("graphed");
    // Values from 0 up must match the kind found, -2 asks only that the line is recognised, and -1
    // ends the test before classifying.
    QTest::addColumn<int>("kind");

    QTest::newRow("line to slope-intercept form") << "2x+3y=6" << false << true << int(GraphKind::Line);
    // In check mode the equation has to stay as typed, and the mode itself must still be on after
    // the call.
    QTest::newRow("checked equation stays") << "2x+3y=6" << true << false << -1;
    QTest::newRow("inequality to its graphing form") << "2y<4x+2" << false << true << -2;
    // Here false means that no rewrite was needed; the line is still classified at the end.
    QTest::newRow("already graphable") << "y=2x+1" << false << false << int(GraphKind::Line);
    // clang-format on
}

void GraphStepTest::wholeGraphingRunOnAGeneratedAnswer()
{
    QFETCH(QString, line);
    QFETCH(bool, checkMode);
    QFETCH(bool, graphed);
    QFETCH(int, kind);
    GraphStepRunner runner;
    StepHarness harness(line);
    Data &problem = harness.problem;
    problem.graphing = &runner;
    problem.SetCheckMode(checkMode);
    Tree_Object *first = problem.FirstLine();
    // Kept as text because the run rewrites this very line in place and adds no new one to compare
    // with.
    const QString before = TreeText::Write(first->root);
    QCOMPARE(RunGraphingProcess(&problem, first->root).changed, graphed);
    // An empty string means that the links between the nodes still agree after the rewriting.
    QCOMPARE(TreeText::LinkErrors(first->root), QString());
    QCOMPARE(TreeText::Write(first->root) != before, graphed);
    QCOMPARE(problem.CheckMode(), checkMode);
    if (kind == -1)
        return;
    StepContext context(&problem, true, false, &RunStepPass);
    VariableScope scope(&context);
    int found = -1;
    QVERIFY(ClassifyGraphKind(scope, first->root, found));
    if (kind >= 0)
        QCOMPARE(found, kind);
}

QTEST_MAIN(GraphStepTest)
#include "tst_graphstep.moc"
