// Quadratic trinomials stepped through the factoring methods: arranged, the square made explicit,
// the middle term split, or the roots by the quadratic formula; every step an equality.
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/FactoringRules.h"
#include "simplify/QuadraticTrinomialRules.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/AnswerText.h"
#include "support/FactoringSteps.h"
#include "support/IntervalSamples.h"
#include "support/PictureText.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

using FactoringSteps::Run;
using FactoringSteps::Step;

// The key of the package value that allows quadratic solving. With it off, a trinomial gets a
// message instead of steps, so the other tests on whole problems turn it on first.
constexpr char kQuadratic[] = "solve/quadratic";

} // namespace

// The tests work at three depths: Run() for a sequence of lines, Step() for one line and its
// explanation, and direct calls to the rule functions on a problem's tree. A problem factors
// unless its settings name another method, so tests of the formula or of completing the square
// change quadraticMethod before they start.
class QuadraticTrinomialRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void factoredStepByStep_data();
    void factoredStepByStep();
    void theFormulaWritesBothRoots_data();
    void theFormulaWritesBothRoots();
    void theFormulaNeedsZeroOnTheOtherSide();
    void aNegativeDiscriminantMarksNonRealSolutions();
    void anUnfactorableTrinomialSwitchesFactoringToTheFormula();
    void theUsersChosenMethodIsKept();
    void quadraticSolvingSwitchedOffPostsItsMessage();
    void theFormulaTextListsTheCoefficients();
    void theArrangingTextTellsWhatChanged();
    void completingTheSquareGroupsThenCompletes();
    void anExponentSumIsSplitToShowTheTerm_data();
    void anExponentSumIsSplitToShowTheTerm();
    void exponentSumsShowTheTrinomial();
    void aTrinomialNoOrderFitsKeepsItsExponents();
    void theFormulaSolvesToBothRoots();
    void complexRootsAreTheAnswer();
    void theSquareTextShowsTheTrinomialForm();
};

void QuadraticTrinomialRulesTest::factoredStepByStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("trinomial");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rules");

    // The three names are shared because each row ends the same way: the middle term is split, the
    // pairs are grouped, and the common bracket is taken out. Rows differ in the step that may
    // come before.
    const QString split = QStringLiteral("FactorQuadraticTrinomial");
    const QString grouped = QStringLiteral("FactorGroupsOfFour");
    const QString common = QStringLiteral("FactorOutGCF");
    // After reordering, 5x is split by the two numbers whose product is 6 and whose sum is 5,
    // namely 2 and 3. Both pairs then hold x+2.
    QTest::newRow("reordered, split, grouped, factored")
        << "6+5x+x^2"
        << QStringList{"x^2+5x+6", "x^2+2x+3x+6", "x(x+2)+3(x+2)", "(x+2)(x+3)"}
        << QStringList{"ArrangeQuadraticTrinomial", split, grouped, common};
    // With a leading coefficient the product to match is 2*2 = 4, and 1 and 4 add up to 5. The
    // terms are in order already, so no arranging line comes first.
    QTest::newRow("a leading coefficient, split at once")
        << "2x^2+5x+2" << QStringList{"2x^2+x+4x+2", "x(2x+1)+2(2x+1)", "(2x+1)(x+2)"}
        << QStringList{split, grouped, common};
    // x^4 is shown as (x^2)^2 so that x^2 can be seen as the root. The numbers 1 and 4 then split
    // 5x^2 as they would split 5x, and the next line writes x^4 again.
    QTest::newRow("a square of a square made explicit")
        << "x^4+5x^2+4"
        << QStringList{"(x^2)^2+5x^2+4", "x^4+x^2+4x^2+4", "x^2(x^2+1)+4(x^2+1)",
                       "(x^2+1)(x^2+4)"}
        << QStringList{"MakeTrinomialSquareExplicit", split, grouped, common};
    // The minus is taken out of the whole trinomial first, which turns the other signs: x+6
    // becomes -x-6. It then stays in front of the outer bracket through to the last line.
    QTest::newRow("a negative leading term inverted")
        << "-x^2+x+6"
        << QStringList{"-(x^2-x-6)", "-(x^2-3x+2x-6)", "-(x(x-3)+2(x-3))", "-((x-3)(x+2))"}
        << QStringList{"ArrangeQuadraticTrinomial", split, grouped, common};
    // The split is -3 and -2. Taking -2 out of -2x+6 turns the sign inside, which gives x-3 again;
    // taking out +2 would leave -x+3 and no common bracket.
    QTest::newRow("a negative middle term: the second pair keeps its minus")
        << "x^2-5x+6" << QStringList{"x^2-3x-2x+6", "x(x-3)-2(x-3)", "(x-3)(x-2)"}
        << QStringList{split, grouped, common};
    // Coefficients up to 10000 have their discriminant worked out at once,
    // larger ones through the simplifier: both split the same way.
    QTest::newRow("large whole coefficients")
        << "x^2+10000x+9999"
        << QStringList{"x^2+x+9999x+9999", "x(x+1)+9999(x+1)", "(x+1)(x+9999)"}
        << QStringList{split, grouped, common};
    // 1 and 10000 have the product 10000 and the sum 10001, so this row has the same shape as the
    // one before it although its discriminant is worked out another way.
    QTest::newRow("a coefficient past 10000")
        << "x^2+10001x+10000"
        << QStringList{"x^2+x+10000x+10000", "x(x+1)+10000(x+1)", "(x+1)(x+10000)"}
        << QStringList{split, grouped, common};
    // The root is the bracket -x+1 taken as one thing, called u here: u^2+3u+2 is split into
    // u^2+u+2u+2. In the first factor u+1 is already added up to -x+2, while the second is still
    // written as (-x+1)+2.
    QTest::newRow("a bracket as the root")
        << "(1-x)^2+3(1-x)+2"
        << QStringList{"(-x+1)^2+(-x+1)+2(-x+1)+2", "(-x+1)(-x+2)+2(-x+2)", "(-x+2)((-x+1)+2)"}
        << QStringList{split, grouped, common};
    // clang-format on
}

void QuadraticTrinomialRulesTest::factoredStepByStep()
{
    QFETCH(QString, trinomial);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rules);
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(trinomial);
    // The comparison covers the complete list of lines, so an extra line or a missing one fails
    // the row as well.
    QCOMPARE(Run(harness, 8), ParsedTexts(lines));
    QCOMPARE(harness.FirstRules(), rules);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    // An empty list of failures proves nothing if no step was checked, so this makes sure the
    // equality check really ran.
    QVERIFY(harness.check.stepsChecked > 0);
    QCOMPARE(harness.check.failures, QStringList());
}

void QuadraticTrinomialRulesTest::theFormulaWritesBothRoots_data()
{
    // clang-format off
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("roots");
    // x_1 = (-5 + sqrt(5^2 - 4*1*6))/(2*1), x_2 = (-5 - sqrt(...))/(2*1), unsimplified.
    QTest::newRow("x^2+5x+6=0")
        << "x^2+5x+6=0"
        << "+Equal(+Forest(+Equal(+Literal x1, +Dive(+Plus(-Value 5, +Root/hidden(+Plus(+Power("
           "+Value 5, +Value 2), -Multiply(+Value 4, +Value 1, +Value 6)), +Value 2)), +Multiply("
           "+Value 2, +Value 1))), +Equal(+Literal x2, +Dive(+Plus(-Value 5, -Root/hidden(+Plus("
           "+Power(+Value 5, +Value 2), -Multiply(+Value 4, +Value 1, +Value 6)), +Value 2)), "
           "+Multiply(+Value 2, +Value 1)))))";
    // The same roots are expected as for the ordered equation: A, B and C go by the power of x and
    // not by the place of the term.
    QTest::newRow("terms out of order")
        << "6+x^2+5x=0"
        << "+Equal(+Forest(+Equal(+Literal x1, +Dive(+Plus(-Value 5, +Root/hidden(+Plus(+Power("
           "+Value 5, +Value 2), -Multiply(+Value 4, +Value 1, +Value 6)), +Value 2)), +Multiply("
           "+Value 2, +Value 1))), +Equal(+Literal x2, +Dive(+Plus(-Value 5, -Root/hidden(+Plus("
           "+Power(+Value 5, +Value 2), -Multiply(+Value 4, +Value 1, +Value 6)), +Value 2)), "
           "+Multiply(+Value 2, +Value 1)))))";
    // clang-format on
}

void QuadraticTrinomialRulesTest::theFormulaWritesBothRoots()
{
    QFETCH(QString, equation);
    QFETCH(QString, roots);
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(equation);
    harness.problem.EditSettings().quadraticMethod = kQuadraticFormula;
    harness.problem.SetSolveFor(QStringLiteral("x"));
    Run(harness, 8);
    // The line is compared while still unsimplified: sqrt(5^2 - 4*1*6) must show the numbers put
    // into the formula, not the finished value 1.
    QCOMPARE(harness.Line(), roots);
    QVERIFY(harness.AllRules().contains(QStringLiteral("QuadraticFormula")));
    // The discriminant is 25 - 24 = 1, which is positive, so the mark for non-real solutions must
    // stay off.
    QVERIFY(!harness.problem.NonRealSolutions());
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.check.failures, QStringList());
}

// The formula holds for a trinomial equal to 0. Used on the left side as it stands, it would give
// -2 and -3, while x^2+5x+6=2 has the solutions -1 and -4.
void QuadraticTrinomialRulesTest::theFormulaNeedsZeroOnTheOtherSide()
{
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(QStringLiteral("x^2+5x+6=2"));
    harness.problem.EditSettings().quadraticMethod = kQuadraticFormula;
    harness.problem.SetSolveFor(QStringLiteral("x"));
    Run(harness, 8);
    // Forest is the node that holds the two root equations, so its absence from each line shows
    // that the formula was not applied at any point of the run.
    for (const QString &line : harness.Lines())
        QVERIFY2(!line.contains(QLatin1String("Forest")), qPrintable(line));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// The discriminant is 2^2 - 4*1*5 = -16. The formula is still written with both roots, and the
// problem is marked as well, so the caller can tell that the roots are not real.
void QuadraticTrinomialRulesTest::aNegativeDiscriminantMarksNonRealSolutions()
{
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(QStringLiteral("x^2+2x+5=0"));
    harness.problem.EditSettings().quadraticMethod = kQuadraticFormula;
    harness.problem.SetSolveFor(QStringLiteral("x"));
    Run(harness, 8);
    QVERIFY(harness.problem.NonRealSolutions());
    QVERIFY(harness.Line().contains(QLatin1String("Forest")));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// The discriminant of x^2+x+1 is 1 - 4 = -3, so no real split of the middle term exists. The run
// changes its method without writing a line, since nothing in the problem itself has changed.
void QuadraticTrinomialRulesTest::anUnfactorableTrinomialSwitchesFactoringToTheFormula()
{
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(QStringLiteral("x^2+x+1"));
    QCOMPARE(Run(harness, 8), QStringList());
    // The formula is the run's choice; the user's setting stays factoring.
    QCOMPARE(harness.problem.QuadraticMethod(), int(kQuadraticFormula));
    QCOMPARE(harness.problem.UserSettings().quadraticMethod, int(kQuadraticFactoring));
}

// The trinomial is the one factoring gives up on, but the method was set by hand this time. The
// user's setting must read the same after the run as before it.
void QuadraticTrinomialRulesTest::theUsersChosenMethodIsKept()
{
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(QStringLiteral("x^2+x+1"));
    harness.problem.EditSettings().quadraticMethod = kQuadraticCompletingSquare;
    QCOMPARE(Run(harness, 8), QStringList());
    QCOMPARE(harness.problem.UserSettings().quadraticMethod, int(kQuadraticCompletingSquare));
}

// x^2+5x+6 would factor as (x+2)(x+3), so the missing lines are due to the setting alone. The
// pending message tells why nothing happened.
void QuadraticTrinomialRulesTest::quadraticSolvingSwitchedOffPostsItsMessage()
{
    PackageFlagSetting package(kQuadratic, false);
    StepHarness harness(QStringLiteral("x^2+5x+6"));
    QCOMPARE(Run(harness, 8), QStringList());
    QCOMPARE(harness.problem.PendingMessage(), int(kQuadraticSolvingOff));
}

void QuadraticTrinomialRulesTest::theFormulaTextListsTheCoefficients()
{
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(QStringLiteral("2x^2-3x-5=0"));
    harness.problem.EditSettings().quadraticMethod = kQuadraticFormula;
    harness.problem.SetSolveFor(QStringLiteral("x"));
    // One step is enough, and a second would add a line, after which LastLine() would no longer
    // hold the explanation read below.
    QVERIFY(Step(harness, 8));
    const auto &steps = harness.problem.LastLine()->explanations;
    QCOMPARE(steps.size(), size_t(1));
    // The list gives its entries as a more general type, and the cast is not checked at run time.
    // The size is compared first so that front() is never called on an empty list.
    const auto &step = static_cast<const Explanation &>(*steps.front());
    QVERIFY2(step.html.startsWith(QLatin1String("<center><p>In order to <a href = \"#SOLVE\">solve"
                                                "</a> this <a href = \"#NON_LINEAR\">non-linear "
                                                "equation</a>,</p>")),
             qPrintable(step.html));
    QVERIFY(!step.html.contains(QLatin1String("</center>")));
    // The two formulas, then x, A, B and C.
    QCOMPARE(PictureText::Picture(step, 3), QStringLiteral("+Literal x"));
    QCOMPARE(PictureText::Picture(step, 4), QStringLiteral("+Value 2"));
    // B and C keep the signs they have in 2x^2-3x-5, since the formula needs -3 and -5 and not
    // their absolute values.
    QCOMPARE(PictureText::Picture(step, 5), QStringLiteral("-Value 3"));
    QCOMPARE(PictureText::Picture(step, 6), QStringLiteral("-Value 5"));
    // Asking for one picture past the last must give nothing, which shows that the text has no
    // more pictures than those listed.
    QCOMPARE(PictureText::Picture(step, 7), QStringLiteral("missing"));
}

// -x^2+x+6 is in descending order already, so the text may speak of the inversion only. The same
// rule also reorders terms, and naming that here would tell the reader of a change that did not
// happen.
void QuadraticTrinomialRulesTest::theArrangingTextTellsWhatChanged()
{
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(QStringLiteral("-x^2+x+6"));
    QVERIFY(Step(harness, 8));
    const QString text = harness.AllTexts().join(QString());
    QVERIFY2(text.contains(QLatin1String("by inverting the <a ref = \"#TRINOMIAL\">")),
             qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("descending order")));
}

void QuadraticTrinomialRulesTest::completingTheSquareGroupsThenCompletes()
{
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(QStringLiteral("2x^2+8x+3=0"));
    harness.problem.EditSettings().quadraticMethod = kQuadraticCompletingSquare;
    harness.problem.SetSolveFor(QStringLiteral("x"));
    const QStringList lines = Run(harness, 8);
    QVERIFY(!lines.isEmpty());
    // Only this first line is compared as text. The terms with x are put in a bracket, which sets
    // the 3 apart before the square is completed.
    QCOMPARE(lines.first(), ParsedText(QStringLiteral("(2x^2+8x)+3=0")));
    // Two completing steps lead to the fold. The leading 2 has to be dealt with too: 2x^2+8x is
    // 2(x+2)^2 - 8, so the left side amounts to 2(x+2)^2 - 5.
    QCOMPARE(harness.FirstRules(),
             (QStringList{"MakeTrinomialSquareExplicit", "CompleteSquareInTrinomial",
                          "CompleteSquareInTrinomial", "FoldCompletedSquare"}));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.check.failures, QStringList());
}

void QuadraticTrinomialRulesTest::theSquareTextShowsTheTrinomialForm()
{
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(QStringLiteral("x^4+5x^2+4"));
    // The first step of this trinomial is the one that rewrites x^4 as (x^2)^2, so its explanation
    // is the one looked at.
    QVERIFY(Step(harness, 8));
    const auto &steps = harness.problem.LastLine()->explanations;
    QCOMPARE(steps.size(), size_t(1));
    const auto &step = static_cast<const Explanation &>(*steps.front());
    // The rule's picture is the trinomial itself, not an equation.
    QCOMPARE(PictureText::Picture(step, 1),
             QStringLiteral("+Plus +(+Multiply *(+Literal A, +Power(+Literal X, +Value 2)), "
                            "+Multiply *(+Literal B, +Literal X), +Literal C)"));
    // X is the root of the square.
    QCOMPARE(PictureText::Picture(step, 2), QStringLiteral("+Power(+Literal x, +Value 2)"));
}

void QuadraticTrinomialRulesTest::anExponentSumIsSplitToShowTheTerm_data()
{
    // clang-format off
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<bool>("changed");
    // The number in the exponent moves out as a factor: 2^(2x+1) is 2^1*2^(2x), so the coefficient
    // 2 can be seen in front of 2^(2x).
    QTest::newRow("a power") << "2^(2x+1)" << ParsedText("2*2^(2x)") << true;
    QTest::newRow("a power with a letter base") << "x^(n+2)" << ParsedText("x^2*x^n") << true;
    // The 2 taken out of the power is multiplied with the 5 already there, so the term has one
    // coefficient, 10, and not 5*2.
    QTest::newRow("a product's numbers folded") << "5*2^(2x+1)" << ParsedText("10*2^(2x)") << true;
    // The false return value matters as much as the text: a caller must be able to tell that the
    // term was left as it was.
    QTest::newRow("nothing to split") << "3x^2" << ParsedText("3x^2") << false;
    // clang-format on
}

void QuadraticTrinomialRulesTest::anExponentSumIsSplitToShowTheTerm()
{
    QFETCH(QString, term);
    QFETCH(QString, normalized);
    QFETCH(bool, changed);
    StepHarness harness(term);
    Tree_Object *line = harness.problem.LastLine();
    // The context and the rules are built by hand because the function is called directly, outside
    // a run.
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    Node_Object *node = line->root;
    QCOMPARE(NormalizeTrinomialTerm(rules, node), changed);
    // The text is written from the line's root and not from node, so the test sees whether the new
    // term really took its place in the tree.
    QCOMPARE(TreeText::Write(line->root), normalized);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    // Splitting the term changes the tree but records no explanation. Whoever calls the function
    // has to show the change as part of a step of its own.
    QVERIFY(line->explanations.empty());
}

// 2^(2x+1) − 3·2^x + 1 is 2·(2^x)^2 − 3·2^x + 1: the arranging step shows
// the square, and the middle term of the trinomial in 2^x is split.
void QuadraticTrinomialRulesTest::exponentSumsShowTheTrinomial()
{
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(QStringLiteral("2^(2x+1)-3*2^x+1"));
    const QStringList lines = Run(harness, 8);
    QVERIFY(!lines.isEmpty());
    // The first line shows the split exponent and nothing else. With u for 2^x this is 2u^2-3u+1,
    // whose middle term splits into -2u and -u.
    QCOMPARE(lines.first(), ParsedText("2*2^(2x)-3*2^x+1"));
    QCOMPARE(harness.FirstRules().first(), QStringLiteral("ArrangeQuadraticTrinomial"));
    QVERIFY(harness.FirstRules().contains(QStringLiteral("FactorQuadraticTrinomial")));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.check.failures, QStringList());
}

// The tests split exponent sums in place; with no order found nothing may
// change without a step.
void QuadraticTrinomialRulesTest::aTrinomialNoOrderFitsKeepsItsExponents()
{
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(QStringLiteral("2^(2x+1)+2^x+5"));
    harness.problem.EditSettings().quadraticMethod = kQuadraticCompletingSquare;
    Tree_Object *line = harness.problem.LastLine();
    // The text is taken before the call because the rule works on this same tree; afterwards there
    // would be nothing to compare with.
    const QString before = TreeText::Write(line->root);
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FactoringRules rules(&context);
    Node_Object *sum = line->root;
    // The mark is set by hand since no pass over the tree comes before this direct call to the
    // rule.
    sum->mark = NodeMark::ArrangeQuadraticTrinomial;
    bool changed = false;
    ArrangeQuadraticTrinomial(rules, sum, changed);
    // The flag and the tree are checked separately: a rule that reports no change but leaves a
    // split exponent behind would alter the problem with no step to explain it.
    QVERIFY(!changed);
    QCOMPARE(TreeText::Write(line->root), before);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    QCOMPARE(harness.problem.UserSettings().quadraticMethod, int(kQuadraticCompletingSquare));
}

// Solved to the end, the formula's numbered roots x1 and x2 are the
// solutions of x: they used to be skipped, leaving the answer x ∈ {}.
void QuadraticTrinomialRulesTest::theFormulaSolvesToBothRoots()
{
    PackageFlagSetting package(kQuadratic, true);
    StepHarness harness(QStringLiteral("x^2+5x+6=0"), false, 2, StepHarness::Typed);
    harness.problem.SetSolveFor(QStringLiteral("x"));
    harness.problem.EditSettings().quadraticMethod = kQuadraticFormula;
    const QStringList lines = harness.RunToAnswer();
    QVERIFY(harness.AllRules().contains(QStringLiteral("QuadraticFormula")));
    const Node_Object *answer = harness.problem.LastLine()->root;
    std::vector<double> roots = IntervalSamples::Bounds(answer);
    // The order of the roots in the answer is not under test. The formula gives (-5+1)/2 = -2
    // first and (-5-1)/2 = -3 second, so they are sorted before comparing.
    std::sort(roots.begin(), roots.end());
    QCOMPARE(roots, (std::vector<double>{-3.0, -2.0}));
    // Besides the two numbers, the answer is compared with the original equation at sample values
    // of x. The failures are joined into one text so that a mismatch prints them.
    QCOMPARE(
        IntervalSamples::Failures(harness.problem.FirstLine()->root, answer, QStringLiteral("x"))
            .join(QLatin1Char('\n')),
        QString());
    QCOMPARE(harness.problem.UserSettings().quadraticMethod, int(kQuadraticFormula));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.check.failures, QStringList());
}

// A negative discriminant with complex numbers on: the two conjugate roots
// are the answer.
void QuadraticTrinomialRulesTest::complexRootsAreTheAnswer()
{
    PackageFlagSetting package(kQuadratic, true);
    // Both values are needed: the first lets the equation be solved at all, the second lets the
    // root of a negative number be written with i.
    PackageFlagSetting imaginary(QStringLiteral("type/Literal/Im"), true);
    StepHarness harness(QStringLiteral("x^2+2x+5=0"), false, 2, StepHarness::Typed);
    harness.problem.SetSolveFor(QStringLiteral("x"));
    harness.problem.EditSettings().quadraticMethod = kQuadraticFormula;
    harness.RunToAnswer();
    QVERIFY(harness.problem.NonRealSolutions());
    // The discriminant is 4 - 20 = -16, so the roots are (-2 ± 4i)/2, or -1 ± 2i. The root with
    // the plus comes first, as in the formula, and this comparison does depend on the order.
    QCOMPARE(AnswerText::Write(harness.problem.LastLine()->root),
             QStringLiteral("x ∈ {-1 + 2i, -1 - 2i}"));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.check.failures, QStringList());
}

// QTEST_MAIN supplies this program's own main(), so the two test files cannot be linked into one
// executable.
QTEST_MAIN(QuadraticTrinomialRulesTest)
#include "tst_quadratictrinomialrules.moc"
