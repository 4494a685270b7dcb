// Factoring a grouped trinomial of an equation by completing the square, stepped with every step an
// equality.
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/CompletingSquareRules.h"
#include "simplify/FactoringRules.h"
#include "simplify/StepContext.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

using State = void (*)(FactoringRules &, Node_Object *&, bool &);

// One factoring state on the left side of the harness's last line, as a
// new line when it changed; mark receives the sum's state afterwards.
bool RunState(StepHarness &harness, int state, State method, int &mark)
{
    // The rule takes the local pointer sum by reference and may leave another node in it, so the
    // mark is read back through sum after the call, not from the node that was marked before it.
    return harness.Transform([&](StepContext &context, Node_Object *&root) {
        FactoringRules rules(&context);
        Node_Object *sum = root->firstChild;
        sum->mark = static_cast<NodeMark>(state);
        bool changed = false;
        method(rules, sum, changed);
        mark = int(sum->mark);
        return changed;
    });
}

// An equation solved for x by completing the square.
void Prepare(StepHarness &harness)
{
    // Each test calls this before its first RunState, so the rules run with x as the unknown and
    // completing the square as the chosen method.
    harness.problem.EditSettings().quadraticMethod = kQuadraticCompletingSquare;
    harness.problem.SetSolveFor(QStringLiteral("x"));
}

} // namespace

// Each test marks the sum with a state, runs the rule of that state once and checks two results
// separately: whether the tree changed and which state the sum is left in. State 29 completes the
// square, 30 folds it, and NoFactoringLeft ends the sequence.
class CompletingSquareRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void aLeadingCoefficientIsFactoredOutThenTheSquareCompletedAndFolded();
    void aLeadingCoefficientOneTakesTwoSteps();
    void nothingToCompleteRecordsNoStep();
    void nothingToFoldRecordsNoStep();
    void theCoefficientTextShowsTheFactoredCoefficient();
};

void CompletingSquareRulesTest::aLeadingCoefficientIsFactoredOutThenTheSquareCompletedAndFolded()
{
    StepHarness harness(QStringLiteral("(2x^2+8x)+3=0"));
    Prepare(harness);
    int mark = 0;
    // The first pass only takes the 2 out of 2x^2 + 8x, so the mark stays at 29 and the same rule
    // has to run again on the bracket.
    QVERIFY(RunState(harness, 29, CompleteSquareInTrinomial, mark));
    QCOMPARE(mark, 29);
    QCOMPARE(harness.Rules(), QStringList{QStringLiteral("CompleteSquareInTrinomial")});
    // The new coefficient of x is still the quotient 8/2 here; this step does not reduce it to 4.
    QCOMPARE(harness.Line(),
             QStringLiteral("+Equal(+Plus(+Multiply(+Value 2, +Parenthesis(+Plus("
                            "+Power(+Literal x, +Value 2), +Multiply(+Dive(+Value 8, "
                            "+Value 2), +Literal x)))), +Value 3), +Value 0)"));
    // With x^2 now standing alone, the second pass completes the square and moves the mark on to
    // 30.
    QVERIFY(RunState(harness, 29, CompleteSquareInTrinomial, mark));
    QCOMPARE(mark, 30);
    QVERIFY(RunState(harness, 30, FoldCompletedSquare, mark));
    QCOMPARE(mark, int(NodeMark::NoFactoringLeft));
    QCOMPARE(harness.Rules(), QStringList{QStringLiteral("FoldCompletedSquare")});
    // 2(x + 2)^2 + 2·(-4) + 3, the half 8/4 reduced where it stands.
    QVERIFY2(
        harness.Line().startsWith(QLatin1String(
            "+Equal(+Plus(+Multiply(+Value 2, +Power(+Parenthesis(+Plus(+Literal x, +Value 2)), "
            "+Value 2))")),
        qPrintable(harness.Line()));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.problem.LastIndex(), 3);
    QCOMPARE(harness.problem.LastLine()->stepLevel, 4);
}

void CompletingSquareRulesTest::aLeadingCoefficientOneTakesTwoSteps()
{
    StepHarness harness(QStringLiteral("(x^2+6x)-1=0"));
    Prepare(harness);
    int mark = 0;
    // No coefficient has to come out of x^2 + 6x, so a single pass reaches state 30.
    QVERIFY(RunState(harness, 29, CompleteSquareInTrinomial, mark));
    QCOMPARE(mark, 30);
    QVERIFY(RunState(harness, 30, FoldCompletedSquare, mark));
    // Half of 6 is 3 and its square is 9, hence (x + 3)^2 - 9; the -9 and -1 are left uncombined.
    QCOMPARE(harness.Line(), ParsedText(QStringLiteral("(x+3)^2-9-1=0")));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void CompletingSquareRulesTest::nothingToCompleteRecordsNoStep()
{
    StepHarness harness(QStringLiteral("(x^3+6x)-1=0"));
    Prepare(harness);
    int mark = 0;
    // x^3 + 6x has no square to complete: the rule reports no change, yet still advances the mark
    // to 30, so the sequence cannot stall at 29.
    QVERIFY(!RunState(harness, 29, CompleteSquareInTrinomial, mark));
    QCOMPARE(mark, 30);
    QCOMPARE(harness.problem.LastIndex(), 0);
    QCOMPARE(harness.problem.FirstLine()->explanations.size(), size_t(0));
}

void CompletingSquareRulesTest::nothingToFoldRecordsNoStep()
{
    StepHarness harness(QStringLiteral("(x^2+6x)-1=0"));
    Prepare(harness);
    int mark = 0;
    // Folding is tried on x^2 + 6x before any square was completed; the rule changes nothing and
    // still closes the sequence.
    QVERIFY(!RunState(harness, 30, FoldCompletedSquare, mark));
    QCOMPARE(mark, int(NodeMark::NoFactoringLeft));
    QCOMPARE(harness.problem.LastIndex(), 0);
}

void CompletingSquareRulesTest::theCoefficientTextShowsTheFactoredCoefficient()
{
    StepHarness harness(QStringLiteral("(3x^2-x)+1=0"));
    Prepare(harness);
    int mark = 0;
    QVERIFY(RunState(harness, 29, CompleteSquareInTrinomial, mark));
    // The texts are joined into one string, so the startsWith check below applies to the first of
    // them.
    const QString text = harness.AllTexts().join(QString());
    QVERIFY2(text.startsWith(QLatin1String("<center><p>In order to rewrite this <a href = "
                                           "\"#EXPRESSION\">expression</a> as a complete square")),
             qPrintable(text));
    QVERIFY(text.contains(QLatin1String("be equal to 1, by")));
    QCOMPARE(text.count(QLatin1String("IMAGE")), 3);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(CompletingSquareRulesTest)
#include "tst_completingsquarerules.moc"
