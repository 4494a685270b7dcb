// The conic states of the graphing process: term order and groups, completed and folded squares,
// terms moved across, the standard form.
#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/ConicGrouping.h"
#include "graph/ConicMoves.h"
#include "graph/ConicStandardForm.h"
#include "graph/GraphKind.h"
#include "graph/GraphingStates.h"
#include "graph/LineFormSteps.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/GraphRun.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// Expected lines go through ParsedText, so a test can state them as typed text and still compare
// them with the text that the harness and AfterStep return for a tree.
QString Typed(const QString &text)
{
    return ParsedText(text);
}

// The graphing states of one relation run as Graph all runs them: one
// step a line until a call changes nothing; returns the lines written.
QStringList GraphAll(GraphRun &run)
{
    return run.harness.Run();
}

// Classifies the last line's own tree, in a context built from the problem's arithmetic setting. A
// relation that the classifier refuses gives -1, which the callers compare like any other kind.
int KindOfLastLine(StepHarness &harness)
{
    StepContext context(&harness.problem, true, harness.problem.UserSettings().realArithmetic,
                        &RunStepPass);
    VariableScope scope(&context);
    int kind = -1;
    if (!ClassifyGraphKind(scope, harness.problem.LastLine()->root, kind))
        return -1;
    return kind;
}

// Steps with a failed flag, as the state machine calls them.
void Rearrange(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    // GraphingStateStep has no place for a failed flag, so it is kept here and passed on through
    // the root's done flag. The step gets the relation by reference and may replace it, so the
    // flag is set after the call, on the root that is then in place.
    bool failed = false;
    RearrangeTermsStep(scope, relation, changed, failed);
    if (failed)
        relation->done = true; // read by the tests as "failed"
}
void Reciprocal(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    bool failed = false;
    MultiplyByReciprocalStep(scope, relation, changed, failed);
    if (failed)
        relation->done = true;
}
void Divisors(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    bool failed = false;
    DivideByCoefficientsStep(relation, scope, changed, failed);
    if (failed)
        relation->done = true;
}
// This step reports no failure; the wrapper only puts the arguments into the order
// GraphingStateStep asks for.
void Reduce(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    ReduceCoefficientsStep(relation, scope, changed);
}

// Gives the step that a graphing state runs, so that a data row can name it by number. A state
// without a case gives a null pointer, and oneState passes the result straight to AfterStep, so a
// new row needs its state listed here.
GraphingStateStep StepOfState(int state)
{
    switch (state) {
    case 20:
        return Rearrange;
    case 21:
        return GroupTermsStep;
    case 22:
        return FreeSquareTermsStep;
    case 23:
        return SimplifyGroupsStep;
    case 24:
        return CompleteSquareStep;
    case 25:
        return FoldSquaresStep;
    case 26:
        return NumbersRightStep;
    case 27:
        return SimplifyBinomialsAndRightSide;
    case 28:
        return IsolateLinearTermStep;
    case 32:
        return Reciprocal;
    case 33:
        return GroupCoefficientsStep;
    case 34:
        return EvaluateCoefficientsStep;
    case 35:
        return Reduce;
    case 36:
        return Divisors;
    case 40:
        return DivideLinearTermStep;
    default:
        return nullptr;
    }
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot's _data partner
// first to fill its table. The two are paired by name alone, so they must be renamed together.
class ConicStepsTest : public QObject
{
    Q_OBJECT

private slots:
    void aCircleIsGraphedStepByStep();
    void anEllipseWithNegativeSquaresPassesThroughItsStates();
    void oneState_data();
    void oneState();
    void aLeftSideThatIsNoConicFails_data();
    void aLeftSideThatIsNoConicFails();
    void positiveSquaresEqualToANegativeNumberFail();
    void aRightSideZeroFailsTheDivisors();
    void aNegativeMultiplierTurnsAnInequalityRound();
    void everyConicRunEnds_data();
    void everyConicRunEnds();
};

void ConicStepsTest::aCircleIsGraphedStepByStep()
{
    GraphRun run(QStringLiteral("x^2+y^2-4x+6y-3=0"));
    const QStringList lines = GraphAll(run);
    QVERIFY2(run.harness.Faults().isEmpty(), qPrintable(run.harness.Faults()));
    for (int i = 1; i <= run.harness.problem.LastIndex(); ++i)
        QVERIFY2(!run.harness.problem.lines.at(i)->explanations.empty(),
                 qPrintable(lines.at(i - 1)));
    // The lines between are looked up by content and not by position, so further simplifying lines
    // may come before or after them.
    QVERIFY2(lines.contains(Typed(QStringLiteral("x^2-4x+y^2+6y-3=0"))),
             qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains(Typed(QStringLiteral("(x^2-4x)+(y^2+6y)-3=0"))),
             qPrintable(lines.join('\n')));
    const QStringList rules = run.harness.AllRules();
    for (const char *rule : {"RearrangeTerms", "GroupTermsForSquare", "CompleteTheSquare",
                             "PerfectSquareRule", "NumbersToRightSide"})
        QVERIFY2(rules.contains(QLatin1String(rule)), rule);
    // Completing the squares gives (x-2)^2-4 and (y+3)^2-9; with the -3 already there, 4+9+3=16
    // ends on the right.
    QCOMPARE(run.harness.Line(), Typed(QStringLiteral("(x-2)^2+(y+3)^2=16")));
    QCOMPARE(KindOfLastLine(run.harness), int(GraphKind::Ellipse));
    QCOMPARE(run.harness.problem.PendingMessage(), -1);
}

void ConicStepsTest::anEllipseWithNegativeSquaresPassesThroughItsStates()
{
    GraphRun run(QStringLiteral("-4x^2-9y^2=-36"));
    const QStringList lines = GraphAll(run);
    QVERIFY2(run.harness.Faults().isEmpty(), qPrintable(run.harness.Faults()));
    // The signs are turned first, giving 4x^2+9y^2=36. Multiplying by 1/36 then leaves the
    // coefficients 4/36=1/9 and 9/36=1/4, which become the divisors 9 and 4 over a right side of
    // 1.
    const QStringList rules = run.harness.AllRules();
    for (const char *rule : {"PositiveSquareTerms", "MultiplyByReciprocal", "GroupCoefficients",
                             "DivideByCoefficients"})
        QVERIFY2(rules.contains(QLatin1String(rule)), qPrintable(rules.join(' ')));
    QVERIFY2(lines.contains(Typed(QStringLiteral("4x^2+9y^2=36"))), qPrintable(lines.join('\n')));
    QCOMPARE(KindOfLastLine(run.harness), int(GraphKind::Ellipse));
    QCOMPARE(run.harness.Line(), Typed(QStringLiteral("x^2/9+y^2/4=1")));
}

void ConicStepsTest::oneState_data()
{
    // clang-format off
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("line");
    // An empty text means that the step must leave the line as it is, except in state 40. A text
    // that starts with a plus sign is a tree text and is compared as it stands; others are parsed
    // first.
    QTest::addColumn<QString>("after");
    // The stage the root must carry after the call. It is checked for unchanged lines too: state
    // 21 moves on to 22 when it groups, but stays at 21 when there is nothing to group.
    QTest::addColumn<int>("nextState");

    QTest::newRow("20 reorders by class") << 20 << "x^2+y^2-4x+6y-3=0" << "x^2-4x+y^2+6y-3=0" << 20;
    QTest::newRow("20 two numbers keep their places") << 20 << "y^2+x^2+4-5=0" << "" << 20;
    QTest::newRow("20 leaves an ordered side") << 20 << "x^2-4x+y^2-3=0" << "" << 20;
    QTest::newRow("21 groups") << 21 << "x^2-4x+y^2+6y-3=0" << "(x^2-4x)+(y^2+6y)-3=0" << 22;
    QTest::newRow("21 one group beside a square") << 21 << "x^2+y^2+6y-3=0" << "x^2+(y^2+6y)-3=0" << 22;
    QTest::newRow("21 nothing to group") << 21 << "x^2+y^2-3=0" << "" << 21;
    // Taking 2 out of 2x^2+8x leaves the coefficient as the unreduced fraction 8/2; working it out
    // to 4 is left to state 23, as its row below shows.
    QTest::newRow("22 leading coefficient") << 22 << "(2x^2+8x)+(y^2+6y)=0" << "+Equal(+Plus(+Multiply(+Value 2, +Parenthesis(+Plus(+Power(+Literal x, +Value 2), +Multiply(+Dive(+Value 8, +Value 2), +Literal x)))), +Parenthesis(+Plus(+Power(+Literal y, +Value 2), +Multiply(+Value 6, +Literal y)))), +Value 0)" << 22;
    QTest::newRow("22 negative square") << 22 << "(-x^2+4x)+y^2=0" << "-(x^2-4x)+y^2=0" << 22;
    QTest::newRow("23 coefficient reduced") << 23 << "2(x^2+(8/2)x)+(y^2+6y)=0" << "2(x^2+4x)+(y^2+6y)=0" << 23;
    // Half of each linear coefficient is squared, then added and subtracted inside the group, so
    // the value stays the same: -4x is 2(-2)x and brings +4-4, 6y is 2*3y and brings +9-9.
    QTest::newRow("24 squares completed") << 24 << "(x^2-4x)+(y^2+6y)-3=0" << "+Equal(+Plus(+Parenthesis(+Plus(+Power(+Literal x, +Value 2), +Multiply(+Value 2, -Value 2, +Literal x), +Value 4, -Value 4)), +Parenthesis(+Plus(+Power(+Literal y, +Value 2), +Multiply(+Value 2, +Value 3, +Literal y), +Value 9, -Value 9)), -Value 3), +Value 0)" << 24;
    QTest::newRow("25 squares folded") << 25 << "(x^2+2(-2)x+4-4)+(y^2+2*3y+9-9)-3=0" << "(x-2)^2-4+(y+3)^2-9-3=0" << 26;
    QTest::newRow("26 one number over zero") << 26 << "x^2+y^2+4=0" << "x^2+y^2=-4" << 27;
    QTest::newRow("26 two numbers over zero") << 26 << "x^2+y^2+4-5=0" << "x^2+y^2=-4+5" << 27;
    // Numbers change sign as they cross. They stand in brackets before a right side that is not
    // zero, while a zero is simply replaced, as in the two rows above.
    QTest::newRow("26 two numbers over a number") << 26 << "x^2+y^2+4-5=7" << "x^2+y^2=(-4+5)+7" << 27;
    QTest::newRow("26 no sum") << 26 << "2x=0" << "" << 26;
    QTest::newRow("28 parabola") << 28 << "y+x^2=3" << "y=-x^2+3" << 39;
    QTest::newRow("28 two squares") << 28 << "x^2+y^2=3" << "" << 28;
    QTest::newRow("32 identical coefficients") << 32 << "4x^2+4y^2=36" << "+Equal(+Plus(+Power(+Literal x, +Value 2), +Power(+Literal y, +Value 2)), +Multiply(+Dive(+Value 1, +Value 4), +Value 36))" << 33;
    QTest::newRow("32 identical over zero") << 32 << "4x^2+4y^2=0" << "x^2+y^2=0" << 33;
    // The right side is already 1, so there is nothing to multiply by, although the coefficients
    // differ.
    QTest::newRow("32 over one") << 32 << "x^2+4y^2=1" << "" << 32;
    QTest::newRow("32 bare squares") << 32 << "x^2+y^2=4" << "" << 32;
    // Bare squares with a plus between them stay as they are over 4, as in the row above; with a
    // minus between them both sides are multiplied by 1/4, to bring the right side to 1.
    QTest::newRow("32 hyperbola") << 32 << "x^2-y^2=4" << "+Equal(+Plus(+Multiply(+Dive(+Value 1, +Value 4), +Power(+Literal x, +Value 2)), -Multiply(+Dive(+Value 1, +Value 4), +Power(+Literal y, +Value 2))), +Multiply(+Dive(+Value 1, +Value 4), +Value 4))" << 33;
    QTest::newRow("32 fraction coefficient") << 32 << "(2/3)x^2+(2/3)y^2=5" << "+Equal(+Plus(+Power(+Literal x, +Value 2), +Power(+Literal y, +Value 2)), +Multiply(+Dive(+Value 3, +Value 2), +Value 5))" << 33;
    QTest::newRow("32 quarter") << 32 << "(1/4)x^2+(1/4)y^2=5" << "+Equal(+Plus(+Power(+Literal x, +Value 2), +Power(+Literal y, +Value 2)), +Multiply(+Value 4, +Value 5))" << 33;
    QTest::newRow("33 grouped") << 33 << "(1/36)*4x^2+(1/36)*9y^2=(1/36)*36" << "(4*(1/36))x^2+(9*(1/36))y^2=(1/36)*36" << 34;
    // A coefficient becomes its reciprocal as a divisor: 1/9 gives 9, and 4 gives 1/4, which is
    // held in brackets below the fraction line.
    QTest::newRow("36 divisors") << 36 << "(1/9)(x-1)^2+4(y+2)^2=1" << "+Equal(+Plus(+Dive(+Power(+Parenthesis(+Plus(+Literal x, -Value 1)), +Value 2), +Value 9), +Dive(+Power(+Parenthesis(+Plus(+Literal y, +Value 2)), +Value 2), +Parenthesis(+Dive(+Value 1, +Value 4)))), +Value 1)" << 37;
    // The empty text does not mean an unchanged line here: oneState skips the comparison for state
    // 40, so this row checks the stage, the links and the absence of faults.
    QTest::newRow("40 division") << 40 << "3x=6" << "" << 41;
    // clang-format on
}

void ConicStepsTest::oneState()
{
    QFETCH(int, state);
    QFETCH(QString, line);
    QFETCH(QString, after);
    QFETCH(int, nextState);
    StepHarness harness(line);
    bool changed = false;
    int steps = 0;
    const QString written = AfterStep(harness, state, StepOfState(state), changed, &steps);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(TreeText::LinkErrors(harness.problem.LastLine()->root), QString());
    // The wrappers above set done when their step fails, so a row of this table must not end in a
    // failure.
    QVERIFY(!harness.problem.LastLine()->root->done);
    if (after.isEmpty()) {
        if (state != 40) {
            QVERIFY2(!changed, qPrintable(written));
            QCOMPARE(written, Typed(line));
        }
    } else {
        QVERIFY(changed);
        QCOMPARE(written, after.startsWith(QLatin1Char('+')) ? after : Typed(after));
        QVERIFY(steps >= 1);
    }
    QCOMPARE(harness.problem.LastLine()->root->stage, nextState);
}

void ConicStepsTest::aLeftSideThatIsNoConicFails_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::newRow("product of the variables") << "x^2+x*y+y^2-1=0";
    QTest::newRow("square without the other variable") << "x^2+5=0";
    // clang-format on
}

void ConicStepsTest::aLeftSideThatIsNoConicFails()
{
    QFETCH(QString, line);
    StepHarness harness(line);
    // Starts as true, so that the false expected below has to be written during the call.
    bool changed = true;
    const QString written = AfterStep(harness, 20, Rearrange, changed);
    QVERIFY(!changed);
    QVERIFY(harness.problem.LastLine()->root->done);
    // A refusal does not stay in state 20: the root goes to stage 36 with done set, while its text
    // is unchanged.
    QCOMPARE(harness.problem.LastLine()->root->stage, 36);
    QCOMPARE(written, Typed(line));
}

void ConicStepsTest::positiveSquaresEqualToANegativeNumberFail()
{
    // A sum of two real squares cannot be negative, so the step must fail. With 4 on the right the
    // same left side is merely left alone, as a row of oneState shows.
    StepHarness harness(QStringLiteral("x^2+y^2=-4"));
    bool changed = true;
    QCOMPARE(AfterStep(harness, 32, Reciprocal, changed), Typed(QStringLiteral("x^2+y^2=-4")));
    QVERIFY(!changed);
    QVERIFY(harness.problem.LastLine()->root->done);
}

void ConicStepsTest::aRightSideZeroFailsTheDivisors()
{
    // The left side is that of the divisors row in oneState_data, which succeeds over 1; only the
    // zero on the right makes this one fail.
    StepHarness harness(QStringLiteral("(1/9)(x-1)^2+4(y+2)^2=0"));
    bool changed = true;
    AfterStep(harness, 36, Divisors, changed);
    QVERIFY(!changed);
    QVERIFY(harness.problem.LastLine()->root->done);
}

void ConicStepsTest::aNegativeMultiplierTurnsAnInequalityRound()
{
    // Reaching 1 on the right takes the multiplier -1/4, since (-1/4)(-4)=1, and a negative factor
    // turns less-than into greater-than.
    StepHarness harness(QStringLiteral("x^2-y^2<-4"));
    bool changed = false;
    AfterStep(harness, 32, Reciprocal, changed);
    QVERIFY(changed);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    // The step check has compared the truth of both lines at its points.
    QVERIFY(harness.check.stepsChecked > 0);
    QCOMPARE(harness.problem.LastLine()->root->type, int(NodeType::GreaterThan));
}

void ConicStepsTest::everyConicRunEnds_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    // A circle is classified as an ellipse; there is no separate kind for it in these tests.
    QTest::newRow("circle with a coefficient") << "2x^2+2y^2-8x=10" << int(GraphKind::Ellipse);
    QTest::newRow("ellipse") << "4x^2+9y^2=36" << int(GraphKind::Ellipse);
    // Here -2 accepts a hyperbola of either direction. It differs from the -1 of a failed
    // classification, so a refused line cannot pass for one.
    QTest::newRow("hyperbola") << "x^2-y^2=4" << -2;
    // Only y is squared, so the curve opens sideways: x=-(y+2)^2+4.
    QTest::newRow("parabola") << "y^2+4y+x=0" << int(GraphKind::HorizontalParabola);
    // clang-format on
}

void ConicStepsTest::everyConicRunEnds()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    GraphRun run(line);
    const QStringList lines = GraphAll(run);
    QVERIFY2(run.harness.Faults().isEmpty(),
             qPrintable(run.harness.Faults() + '\n' + lines.join('\n')));
    const int found = KindOfLastLine(run.harness);
    if (kind == -2)
        QVERIFY2(found == GraphKind::UpDownHyperbola || found == GraphKind::LeftRightHyperbola,
                 qPrintable(lines.join('\n')));
    else
        QCOMPARE(found, kind);
}

// QTEST_MAIN creates the application object before the tests run. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ConicStepsTest)
#include "tst_conicsteps.moc"
