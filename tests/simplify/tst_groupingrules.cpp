// Factoring by grouping: rearranged terms, groups factored, the common factor of the groups,
// constant terms bracketed, stepped with every step an equality.
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/GroupingRules.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/FactoringSteps.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

class GroupingRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void grouped_data();
    void grouped();
    void rearrangementText();
    void noOrderFitsEndsTheChain_data();
    void noOrderFitsEndsTheChain();
    void constantTermsBracketed();
    void constantGroupLeavesAFactorableTrinomial_data();
    void constantGroupLeavesAFactorableTrinomial();
    void constantGroupKeepsTheChosenQuadraticMethod();
    void constantsAlreadyGroupedAreNotGroupedAgain();
    void groupingTrialOnASplitTrinomialDoesNotRecurse();
    void threeTwoOneFactorsAsATrinomial_data();
    void threeTwoOneFactorsAsATrinomial();
};

namespace {

// The Factor command's steps from a factoring state: the sum at the top
// starts in state, then one factoring step a line until none applies.
void FactorFrom(StepHarness &harness, int state)
{
    bool first = true;
    const auto factor = [&first, state](StepContext &context, Node_Object *&root) {
        if (first && root)
            root->mark = static_cast<NodeMark>(state);
        first = false;
        FactoringRules rules(&context);
        bool changed = false;
        FactorPolynomial(rules, root, changed);
        return changed;
    };
    for (int steps = 0; steps < 12 && harness.Transform(factor); ++steps) {
    }
}

} // namespace

// problem, the state its factoring starts in, the rule of each step in
// order, and the factored line.
void GroupingRulesTest::grouped_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QString>("result");

    // The pairs of the typed order share nothing; the rotation "2341" does.
    QTest::newRow("ax + by + ay + bx") << "a*x + b*y + a*y + b*x" << 11
                                       << QStringList{"RearrangeTwoTwo", "FactorGroupsOfFour",
                                                      "FactorOutGCF"}
                                       << ParsedText("(b + a)(y + x)");
    // An order that already groups records no rearrangement.
    QTest::newRow("pairs in order") << "a*x + a*y + b*x + b*y" << 11
                                    << QStringList{"FactorGroupsOfFour", "FactorOutGCF"}
                                    << ParsedText("(x + y)(a + b)");
    // The pairs' factors come out as x + y and y + x: alike, one factor.
    QTest::newRow("pairs sharing a sum written in two orders")
        << "a*x + a*y + b*y + b*x" << 11 << QStringList{"FactorGroupsOfFour", "FactorOutGCF"}
        << ParsedText("(x + y)(a + b)");
    // The second pair has no common factor: it is the first pair's sum with
    // its signs turned, and its minus comes out.
    QTest::newRow("regression: a pair that is the other's sum negated")
        << "x^2 - 2x - x + 2" << 11 << QStringList{"FactorGroupsOfFour", "FactorOutGCF"}
        << ParsedText("(x - 2)(x - 1)");
    // Regression: -1 - x^3 is -(1 + x^3), whose minus went outside its
    // bracket and was lost when the group was unwrapped. The first pair's
    // minus comes out with its common factor, -4x(x + 1).
    QTest::newRow("regression: a pair whose minus went outside")
        << "-4x^2 - 4x - 1 - x^3" << 11 << QStringList{"FactorGroupsOfFour", "FactorOutGCF"}
        << ParsedText("(x + 1)(-4x - (-x + x^2 + 1))");
    // Regression: the first pair's -x^3 - 1 behind its common factor was
    // negated into -(x^3 + 1), and the minus was lost when the sum of cubes
    // left its bracket: x(x + 1)(x^2 - x + 1) for -x^4 - x.
    QTest::newRow("regression: a sum of cubes behind a negated pair's common factor")
        << "-x^4 - x - x^2 + 1" << 11 << QStringList{"FactorGroupsOfFour", "FactorOutGCF"}
        << ParsedText("(x + 1)(-x(x^2 - x + 1) + (-x + 1))");
    // Regression: the first pair's common factor left -x - 1 behind it,
    // which the groups' common factor carried to the end.
    QTest::newRow("regression: a negative pair's minus comes out with its common factor")
        << "-3x^2 - 3x + 2 + 2x^3" << 11 << QStringList{"FactorGroupsOfFour", "FactorOutGCF"}
        << ParsedText("(x + 1)(-3x + 2(x^2 - x + 1))");
    // Regression: the second pair, the first pair's x^2 - 4 with its signs
    // turned, was factored as a difference of squares, (2 - x)(2 + x), and
    // shared nothing with the first. The common factor comes out first; the
    // differences of squares follow.
    QTest::newRow("regression: a pair of squares that is the other's sum negated")
        << "x^4 - 4x^2 - x^2 + 4" << 11
        << QStringList{"FactorGroupsOfFour", "FactorOutGCF", "FactorInteger",
                       "FactorPowerDifference", "FactorPowerDifference"}
        << ParsedText("((x - 2)(x + 2))((x - 1)(x + 1))");
    // Regression: the first three terms, 4x^2 times the square of 3x - 2,
    // kept only their common factor, x^2·(9x^2 - 12x + 4) - 16, which
    // multiplying out turned back into the four terms.
    QTest::newRow("regression: a square behind the first group's common factor")
        << "9x^4 - 12x^3 + 4x^2 - 16" << 11
        << QStringList{"FactorGroupsOfFour", "FactorInteger", "PreparePowerDifference",
                       "FactorPowerDifference"}
        << ParsedText("(x(3x - 2) - 2^2)(x(3x - 2) + 2^2)");
    // Regression: the first pair's common factor 2x^2 left -x^2 + 1 behind
    // it, which shares nothing with -x - 1 until it is factored too; the
    // groups were multiplied out and grouped again until the guard stopped
    // them. The common factor 1 + x is put in order in the same step, as
    // the quotient is.
    QTest::newRow("regression: a difference of squares behind the first pair's common factor")
        << "2x^2 - 2x^4 - x - 1" << 11 << QStringList{"FactorGroupsOfFour", "FactorOutGCF"}
        << ParsedText("(x + 1)(2x^2(-x + 1) - 1)");
    QTest::newRow("a difference of squares behind a pair's common factor, the pair shared as it stands")
        << "x^4 - x^2 + x + 1" << 11 << QStringList{"FactorGroupsOfFour", "FactorOutGCF"}
        << ParsedText("(x + 1)(x^2(x - 1) + 1)");
    QTest::newRow("3+3 in order") << "a*x + a*y + a*z + b*x + b*y + b*z" << 20
                                  << QStringList{"FactorThreeThree", "FactorOutGCF"}
                                  << ParsedText("(x + y + z)(a + b)");
    QTest::newRow("3+3 rearranged") << "a*x + b*x + a*y + b*y + a*z + b*z" << 20
                                    << QStringList{"RearrangeThreeThree", "FactorThreeThree",
                                                   "FactorOutGCF"}
                                    << ParsedText("(x + y + z)(a + b)");
    // clang-format on
}

void GroupingRulesTest::grouped()
{
    QFETCH(QString, problem);
    QFETCH(int, state);
    QFETCH(QStringList, rules);
    QFETCH(QString, result);

    StepHarness harness(problem);
    FactorFrom(harness, state);
    QCOMPARE(harness.FirstRules(), rules);
    QCOMPARE(harness.Line(), result);
    QVERIFY2(harness.check.failures.isEmpty(), qPrintable(harness.check.failures.join('\n')));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void GroupingRulesTest::rearrangementText()
{
    StepHarness harness(QStringLiteral("a*x + b*y + a*y + b*x"));
    FactorFrom(harness, 11);
    QCOMPARE(harness.Line(1), ParsedText("b*y + a*y + b*x + a*x"));
    const QStringList texts = harness.AllTexts();
    QVERIFY(!texts.isEmpty());
    QVERIFY(texts.first().startsWith(
        QStringLiteral("<center><p>We need to <a href = \"#FACTOR_VERB\">factor</a> this <a href = "
                       "\"#POLYNOMIAL\">polynomial</a> by grouping.</p>")));
    QVERIFY(texts.first().contains(
        QStringLiteral("<p>so that the first two and the last two terms</p>")));
    QCOMPARE(harness.problem.lines.at(1)->stepLevel, 2);
    QVERIFY(
        texts.at(1).contains(QStringLiteral("<p>we need to independently factor</p><p>the first "
                                            "two and the last two <a href = \"#TERM\">terms</a>")));
    QCOMPARE(harness.problem.lines.at(2)->stepLevel, 4);
}

void GroupingRulesTest::noOrderFitsEndsTheChain_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("state");

    QTest::newRow("four terms") << "a*x + b*y + c*z + d*w" << 11;
    QTest::newRow("five terms") << "a + b + c + d + e" << 15;
    QTest::newRow("six terms") << "a + b + c + d + e + f" << 20;
    QTest::newRow("seven terms") << "a + b + c + d + e + f + g" << 11;
    // Pairs that share no factor, even factored through, are not grouped.
    QTest::newRow("pairs that share nothing") << "a*x + b*y + c*z + d*w" << 12;
    // clang-format on
}

// A sum that no order fits is left as it was: no line, no step, and the
// next factoring starts from the first method again.
void GroupingRulesTest::noOrderFitsEndsTheChain()
{
    QFETCH(QString, problem);
    QFETCH(int, state);

    StepHarness harness(problem);
    Tree_Object *line = harness.problem.LastLine();
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    Node_Object *sum = line->root;
    sum->mark = static_cast<NodeMark>(state);
    bool changed = false;
    RunFactoringMethods(rules, sum, changed);
    QVERIFY(!changed);
    QCOMPARE(sum, line->root);
    QCOMPARE(TreeText::Write(sum), ParsedText(problem));
    QCOMPARE(sum->mark, NodeMark::FirstFactoring);
    QVERIFY(line->explanations.empty());
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void GroupingRulesTest::constantTermsBracketed()
{
    StepHarness harness(QStringLiteral("x^2 + 3 + 2x + 4"));
    harness.problem.SetSolveFor(QStringLiteral("x"));
    Tree_Object *line = harness.problem.LastLine();
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    Node_Object *sum = line->root;
    GroupConstantTerms(sum, rules);
    QCOMPARE(TreeText::Write(line->root),
             QStringLiteral("+Plus(+Power(+Literal x, +Value 2), +Multiply(+Value 2, +Literal x), "
                            "+Parenthesis(+Plus(+Value 3, +Value 4)))"));
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

void GroupingRulesTest::constantGroupLeavesAFactorableTrinomial_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("side"); // the left side afterwards
    QTest::addColumn<int>("state");

    const QString grouped = ParsedText("x^2 + 2x + (3 - 6)");
    QTest::newRow("factoring, x^2 + 2x - 3 factors")
        << "x^2 + 3 + 2x - 6 = 0" << 0 << grouped << int(NodeMark::FirstFactoring);
    QTest::newRow("the formula") << "x^2 + 3 + 2x - 6 = 0" << 2 << grouped << int(NodeMark::FirstFactoring);
    QTest::newRow("completing the square is left to its own rules")
        << "x^2 + 3 + 2x - 6 = 0" << 1 << ParsedText("x^2 + 3 + 2x - 6") << int(NodeMark::NoFactoringLeft);
    QTest::newRow("x^2 + 2x + 7 has no factors")
        << "x^2 + 3 + 2x + 4 = 0" << 0 << ParsedText("x^2 + 3 + 2x + 4") << int(NodeMark::NoFactoringLeft);
    QTest::newRow("an expression is no side to solve")
        << "x^2 + 3 + 2x - 6" << 0 << ParsedText("x^2 + 3 + 2x - 6") << int(NodeMark::NoFactoringLeft);
    // clang-format on
}

// The terms without x go into one bracket only where that leaves a
// trinomial in x with whole factors, on a side solved by factoring or the
// formula; the problem keeps its quadratic method.
void GroupingRulesTest::constantGroupLeavesAFactorableTrinomial()
{
    QFETCH(QString, problem);
    QFETCH(int, method);
    QFETCH(QString, side);
    QFETCH(int, state);

    StepHarness harness(problem);
    harness.problem.SetSolveFor(QStringLiteral("x"));
    harness.problem.EditSettings().quadraticMethod = method;
    Tree_Object *line = harness.problem.LastLine();
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    Node_Object *sum = line->root;
    if (!IsPlus(sum))
        sum = sum->firstChild;
    bool changed = false;
    TryConstantGroup(rules, sum, changed);
    QVERIFY(!changed);
    QCOMPARE(TreeText::Write(sum), side);
    QCOMPARE(int(sum->mark), state);
    QCOMPARE(harness.problem.QuadraticMethod(), method);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
}

// The constant-group test treats Factoring as the formula for its own
// question only: the problem's quadratic method used to be switched to
// the formula by every sum that reached it.
void GroupingRulesTest::constantGroupKeepsTheChosenQuadraticMethod()
{
    StepHarness harness(QStringLiteral("x^2 + 3 + 2x + 4 = 0"));
    harness.problem.SetSolveFor(QStringLiteral("x"));
    harness.problem.EditSettings().quadraticMethod = kQuadraticFactoring;
    Tree_Object *line = harness.problem.LastLine();
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    Node_Object *sum = line->root->firstChild;
    bool changed = false;
    TryConstantGroup(rules, sum, changed);
    QCOMPARE(harness.problem.UserSettings().quadraticMethod, int(kQuadraticFactoring));
    QVERIFY(!changed);
}

// The constant group sends the chain back to its first method; a sum whose
// constants are already bracketed must not be bracketed again each time
// the chain comes round.
void GroupingRulesTest::constantsAlreadyGroupedAreNotGroupedAgain()
{
    StepHarness harness(QStringLiteral("x^2 + 2x + (3 + 4) = 0"));
    harness.problem.SetSolveFor(QStringLiteral("x"));
    harness.problem.EditSettings().quadraticMethod = kQuadraticFormula;
    Tree_Object *line = harness.problem.LastLine();
    const QString before = TreeText::Write(line->root);
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    Node_Object *sum = line->root->firstChild;
    bool changed = false;
    TryConstantGroup(rules, sum, changed);
    QVERIFY(!changed);
    QCOMPARE(sum->mark, NodeMark::NoFactoringLeft);
    QCOMPARE(TreeText::Write(line->root), before);
}

// The split trinomial's 2+2 trial takes the common factor out of a copy and
// simplifies the quotient quietly; with quadratic trinomials on, the quotient
// came back together as one fraction over a sum of the same four terms,
// whose factoring started the same search on a copy of the copy, until the
// stack ran out.
void GroupingRulesTest::groupingTrialOnASplitTrinomialDoesNotRecurse()
{
    PackageFlagSetting quadratic(QStringLiteral("solve/quadratic"), true);
    StepHarness harness(QStringLiteral("x^2 - 2x - 3x + 6"));
    FactorFrom(harness, 11);
    QCOMPARE(harness.FirstRules(), (QStringList{"FactorGroupsOfFour", "FactorOutGCF"}));
    QCOMPARE(harness.Line(), ParsedText("(x - 2)(x - 3)"));
    QVERIFY2(harness.check.failures.isEmpty(), qPrintable(harness.check.failures.join('\n')));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void GroupingRulesTest::threeTwoOneFactorsAsATrinomial_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("rules");
    QTest::addColumn<QString>("split"); // the trinomial in the binomial, its middle term split
    QTest::addColumn<QString>("result");

    const QString grouped = QStringLiteral("FactorThreeTwoOne");
    const QStringList inOrder{grouped, "FactorGroupsOfFour", "FactorOutGCF"};
    QTest::newRow("(x+1)^2 + 3(x+1) + 2")
        << "x^2 + 2x + 1 + 3x + 3 + 2" << 23 << inOrder
        << ParsedText("(x + 1)^2 + (x + 1) + 2(x + 1) + 2") << ParsedText("(x + 2)(x + 3)");
    // The Factor command's own start: six terms that are no square of a
    // trinomial and do not group 3+3.
    QTest::newRow("from the first factoring state")
        << "x^2 + 2x + 1 + 3x + 3 + 2" << int(NodeMark::FirstFactoring) << inOrder
        << ParsedText("(x + 1)^2 + (x + 1) + 2(x + 1) + 2") << ParsedText("(x + 2)(x + 3)");
    QTest::newRow("rearranged first")
        << "x^2 + 3x + 2x + 1 + 3 + 2" << int(NodeMark::FirstFactoring)
        << QStringList{"RearrangeThreeTwoOne", grouped, "FactorGroupsOfFour", "FactorOutGCF"}
        << ParsedText("(x + 1)^2 + (x + 1) + 2(x + 1) + 2") << ParsedText("(x + 2)(x + 3)");
    QTest::newRow("a negative constant")
        << "x^2 + 4x + 4 + 2x + 4 - 3" << 23 << inOrder
        << ParsedText("(x + 2)^2 - (x + 2) + 3(x + 2) - 3") << ParsedText("(x + 1)(x + 5)");
    QTest::newRow("the square of a difference")
        << "x^2 - 2x + 1 + 5x - 5 + 6" << 23 << inOrder
        << ParsedText("(x - 1)^2 + 2(x - 1) + 3(x - 1) + 6") << ParsedText("(x + 1)(x + 2)");
    // The pair (-(x + 1) + 2) has no common factor; only with its minus
    // taken out does it share x - 1 with the first pair.
    QTest::newRow("regression: a negative pair")
        << "x^2 + 2x + 1 - 3x - 3 + 2" << 23 << inOrder
        << ParsedText("(x + 1)^2 - 2(x + 1) - (x + 1) + 2") << ParsedText("(x - 1)x");
    QTest::newRow("a trinomial that is a square")
        << "x^2 + 2x + 1 + 2x + 2 + 1" << 23 << QStringList{grouped, "FactorBinomialPower"}
        << ParsedText("(x + 1)^2 + 2(x + 1)·1 + 1^2") << ParsedText("(x + 2)^2");
    // clang-format on
}

// Six terms grouped 3+2+1: the square of a binomial, a pair with the
// binomial as its common factor and a constant make a trinomial in the
// binomial, which is factored on; the Simplify command then tidies the
// factors. Every step is an equality.
void GroupingRulesTest::threeTwoOneFactorsAsATrinomial()
{
    QFETCH(QString, problem);
    QFETCH(int, state);
    QFETCH(QStringList, rules);
    QFETCH(QString, split);
    QFETCH(QString, result);

    PackageFlagSetting quadratic(QStringLiteral("solve/quadratic"), true);
    StepHarness harness(problem);
    FactorFrom(harness, state);
    QCOMPARE(harness.FirstRules(), rules);
    const QStringList factored = harness.Lines();
    QVERIFY2(factored.contains(split), qPrintable(factored.join('\n')));
    harness.Run();
    QCOMPARE(harness.Line(), result);
    QVERIFY2(harness.check.failures.isEmpty(), qPrintable(harness.check.failures.join('\n')));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

QTEST_MAIN(GroupingRulesTest)
#include "tst_groupingrules.moc"
