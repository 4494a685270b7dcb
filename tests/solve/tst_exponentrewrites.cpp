// Both sides of an exponential equation brought to powers of one base: prime factors, the common
// exponent, 1 as a power, merged powers and regrouped factors, and the equations they solve.
#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "simplify/StepContext.h"
#include "solve/EquationStages.h"
#include "solve/ExponentRewrites.h"
#include "solve/Manipulations.h"
#include "solve/SolveScope.h"
#include "solve/StepPass.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/SolverSteps.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// The variable that each harness in these tests solves for.
const QString kX = QStringLiteral("x");

// Parser input, or a tree text when it starts with a sign.
QString Text(const QString &text)
{
    // A leading sign selects the tree reader, so parser input must not start with one: an
    // expression such as -x^4 has to be given as a tree. Reading a tree text and writing it again
    // brings it to the same form as the results.
    const bool tree = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
    return tree ? TreeText::Write(TreeText::Line(text)->root) : ParsedText(text);
}

// Points with every variable positive, where a power of a variable base is
// defined at every exponent.
const std::vector<EqualityCheck::Point> kPoints = {
    {{"x", 1.3}, {"y", 0.7}, {"a", 2.2}, {"b", 1.6}},
    {{"x", 0.45}, {"y", 2.9}, {"a", 0.8}, {"b", 3.1}},
    {{"x", 2.05}, {"y", 1.15}, {"a", 1.7}, {"b", 0.6}},
};

// The two trees have the same value at every point (an expression), or
// the same truth (a relation).
QString ValueDifference(const Node_Object *before, const Node_Object *after)
{
    // The first point with a difference ends the search, and its two trees become the message; an
    // empty string means that no point told them apart.
    for (const EqualityCheck::Point &point : kPoints) {
        // Relations are compared by truth because a rewrite may change the value of both sides:
        // x^(-2) = y^(-4) may become x^2 = y^4. The kind is taken from the tree before the
        // rewrite.
        const bool relation = before->Category() == NodeCategory::Relation;
        const bool same =
            relation ? EqualityCheck::HoldsAt(before, point) == EqualityCheck::HoldsAt(after, point)
                     : EqualityCheck::SameValue(EqualityCheck::EvaluateAt(before, point),
                                                EqualityCheck::EvaluateAt(after, point));
        if (!same)
            return TreeText::Write(before) + QStringLiteral(" differs from ") +
                   TreeText::Write(after);
    }
    return QString();
}

// What a rewrite of one node did: the node's tree afterwards and the flag.
struct Rewritten
{
    QString text;
    // Set by the rewrite through its reference parameter. Tests whose rewrite takes no flag leave
    // it false and do not read it.
    bool flag = false;
    QString difference; // empty when the value was kept
    // The stage of the line's root after the rewrite, which may be another node than the one the
    // rewrite was given.
    int stage = 0;
};

using NodeRewrite = std::function<void(SolveScope &, Node_Object *&, bool &)>;

// Runs rewrite on the whole tree of text (a line of a problem solving for
// x), as the solver's steps call it on a side or a relation.
Rewritten RewriteLine(const QString &text, const NodeRewrite &rewrite, int stage = 0)
{
    auto owned = SolverHarness(text, kX);
    StepHarness &harness = *owned;
    Tree_Object *line = harness.problem.LastLine();
    // The rewrite works on the line's own tree, so the comparison needs a separate copy, made by
    // way of the text.
    const std::unique_ptr<Tree_Object> before = TreeText::Line(TreeText::Write(line->root));
    StepContext context(&harness.problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    // The rewrite gets a local pointer, but the results below are read from line->root. A new top
    // node that was not hung into the line would therefore show.
    Node_Object *node = line->root;
    node->stage = stage;
    Rewritten result;
    rewrite(scope, node, result.flag);
    result.text = TreeText::Write(line->root);
    result.difference = ValueDifference(before->root, line->root);
    result.stage = line->root->stage;
    return result;
}

// The answer of a solved problem as the check reads it.
QStringList AnswerFailures(StepHarness &harness)
{
    // The answer in the last line is substituted into the first line, the problem as given, so an
    // error in a step between them cannot hide.
    return SubstitutionFailures(harness.problem.FirstLine()->root,
                                harness.problem.LastLine()->root);
}

} // namespace

// The tests work at three levels. Single rewrites run on one tree through RewriteLine, which
// compares values before and after; single solver stages run through RunSolverStep, which also
// gives the recorded rules and the stage; whole problems run through the harness until an answer
// stands, which is then substituted into the problem.
class ExponentRewritesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void extractExponentGcf_data();
    void extractExponentGcf();
    void extractExponentGcfOnEquationKeepsTheStage();
    void oneAsPowerOfBase_data();
    void oneAsPowerOfBase();
    void openTrailingParenthesis_data();
    void openTrailingParenthesis();
    void mergeEqualExponentPowers_data();
    void mergeEqualExponentPowers();
    void factorSideIntoPrimes_data();
    void factorSideIntoPrimes();
    void regroupExponentialFactors_data();
    void regroupExponentialFactors();

    void solvesExponentialEquations_data();
    void solvesExponentialEquations();
    void makeBaseEqualThenSolve_data();
    void makeBaseEqualThenSolve();
    void refusedWithoutAnAnswer_data();
    void refusedWithoutAnAnswer();
    void factoringThatComesRoundIsNoStep_data();
    void factoringThatComesRoundIsNoStep();
};

void ExponentRewritesTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
}

void ExponentRewritesTest::extractExponentGcf_data()
{
    // clang-format off
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("changed");
    // The greatest common divisor of 4 and 6 is 2, so it moves outside and the exponents 4/2 = 2
    // and 6/2 = 3 stay inside.
    QTest::newRow("x^4·y^6") << "x^4*y^6" << Text("(x^2*y^3)^2") << true;
    // Here 2/2 = 1 for both factors, and a power with exponent 1 is written as its base.
    QTest::newRow("x^2·y^2: both exponents go")
        << "x^2*y^2" << "+Power(+Parenthesis(+Multiply(+Literal x, +Literal y)), +Value 2)" << true;
    QTest::newRow("a^(2x)·b^(4y): 2 is common")
        << "a^(2x)*b^(4y)"
        << "+Power(+Parenthesis(+Multiply(+Power(+Literal a, +Literal x), +Power(+Literal b, "
           "+Multiply(+Value 2, +Literal y)))), +Value 2)"
        << true;
    // The variable part is common as well: dividing by 2x leaves 1 for a and 4x/2x = 2 for b.
    QTest::newRow("a^(2x)·b^(4x): 2x is common")
        << "a^(2x)*b^(4x)"
        << "+Power(+Parenthesis(+Multiply(+Literal a, +Power(+Literal b, +Value 2))), "
           "+Multiply(+Value 2, +Literal x))"
        << true;
    // With both exponents negative the factor is -2, so the inner exponents -2/-2 = 1 and -4/-2 =
    // 2 are positive. With mixed signs, in the next row, the factor stays 2 and the minus remains
    // inside.
    QTest::newRow("x^(-2)·y^(-4): the common factor takes the sign")
        << "+Multiply(+Power(+Literal x, -Value 2), +Power(+Literal y, -Value 4))"
        << "+Power(+Parenthesis(+Multiply(+Literal x, +Power(+Literal y, +Value 2))), -Value 2)"
        << true;
    QTest::newRow("x^2·y^(-4): mixed signs")
        << "+Multiply(+Power(+Literal x, +Value 2), +Power(+Literal y, -Value 4))"
        << "+Power(+Parenthesis(+Multiply(+Literal x, +Power(+Literal y, -Value 2))), +Value 2)"
        << true;
    // Inside the bracket the minus would be squared away, so it has to stay in front of the power.
    QTest::newRow("-x^4·y^6: the sign stays outside")
        << "+Multiply(-Power(+Literal x, +Value 4), +Power(+Literal y, +Value 6))"
        << "-Power(+Parenthesis(+Multiply(+Power(+Literal x, +Value 2), +Power(+Literal y, "
           "+Value 3))), +Value 2)"
        << true;
    // Without a common factor the node still becomes a power, with exponent 1, and counts as
    // changed. The next three rows do the same for a number, a sum and a product with a plain
    // factor.
    QTest::newRow("x^2·y^3: none in common") << "x^2*y^3" << Text("(x^2*y^3)^1") << true;
    QTest::newRow("8 is 8^1") << "+Value 8" << "+Power(+Value 8, +Value 1)" << true;
    QTest::newRow("x + 1 is (x + 1)^1") << "x+1" << Text("(x+1)^1") << true;
    QTest::newRow("2x is (2x)^1: a factor that is no power")
        << "2x" << "+Power(+Parenthesis(+Multiply(+Value 2, +Literal x)), +Value 1)" << true;
    // A single power already has the form wanted, so it is not wrapped again.
    QTest::newRow("x^3 alone is left") << "x^3" << Text("x^3") << false;
    QTest::newRow("an inequality is left") << "x^4<y^6" << Text("x^4<y^6") << false;
    // For an equation the common factor is taken across the two sides: 4 and 6 share 2, so x^4
    // becomes (x^2)^2 and y^6 becomes (y^3)^2.
    QTest::newRow("x^4 = y^6: both sides raised to 2")
        << "x^4=y^6" << Text("(x^2)^2=(y^3)^2") << true;
    // Each side turns into its reciprocal, x^2 and (y^2)^2. That changes the values but not where
    // the equation holds, which is what the check compares.
    QTest::newRow("x^(-2) = y^(-4): the equation keeps g positive")
        << "+Equal(+Power(+Literal x, -Value 2), +Power(+Literal y, -Value 4))"
        << "+Equal(+Power(+Literal x, +Value 2), +Power(+Parenthesis(+Power(+Literal y, "
           "+Value 2)), +Value 2))"
        << true;
    // clang-format on
}

// The rewritten node keeps its value (an equation its truth).
void ExponentRewritesTest::extractExponentGcf()
{
    QFETCH(QString, node);
    QFETCH(QString, result);
    QFETCH(bool, changed);
    const Rewritten rewritten = RewriteLine(node, ExtractExponentGcf);
    QCOMPARE(rewritten.text, result);
    QCOMPARE(rewritten.flag, changed);
    QCOMPARE(rewritten.difference, QString());
}

void ExponentRewritesTest::extractExponentGcfOnEquationKeepsTheStage()
{
    // The stage 23 differs from the default 0 of RewriteLine, so a stage lost when nodes are
    // replaced would be seen.
    const Rewritten rewritten = RewriteLine("x^4=y^6", ExtractExponentGcf, 23);
    QCOMPARE(rewritten.stage, 23);
}

void ExponentRewritesTest::oneAsPowerOfBase_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("done");
    // Both 1^1 and 2^0 are 1, so the side keeps its value and the two sides now share the base 2.
    QTest::newRow("2^x = 1^1")
        << "+Equal(+Power(+Value 2, +Literal x), +Power(+Value 1, +Value 1))"
        << "+Equal(+Power(+Value 2, +Literal x), +Power(+Value 2, +Value 0))" << true;
    QTest::newRow("(x+1)^x = 1^1: the base is copied whole")
        << "+Equal(+Power(+Parenthesis(+Plus(+Literal x, +Value 1)), +Literal x), "
           "+Power(+Value 1, +Value 1))"
        << "+Equal(+Power(+Parenthesis(+Plus(+Literal x, +Value 1)), +Literal x), "
           "+Power(+Parenthesis(+Plus(+Literal x, +Value 1)), +Value 0))"
        << true;
    // 1^2 is also 1, but the rewrite accepts only base 1 with exponent 1. A plain 1, in the next
    // row, has to be made a power first.
    QTest::newRow("2^x = 1^2 is no 1^1")
        << "+Equal(+Power(+Value 2, +Literal x), +Power(+Value 1, +Value 2))"
        << "+Equal(+Power(+Value 2, +Literal x), +Power(+Value 1, +Value 2))" << false;
    QTest::newRow("2^x = 1 is no power")
        << "+Equal(+Power(+Value 2, +Literal x), +Value 1)"
        << "+Equal(+Power(+Value 2, +Literal x), +Value 1)" << false;
    // clang-format on
}

// The right side, when it is 1^1, is written as a power of the left base.
void ExponentRewritesTest::oneAsPowerOfBase()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(bool, done);
    const Rewritten rewritten =
        RewriteLine(relation, [](SolveScope &, Node_Object *&node, bool &flag) {
            Node_Object *left = node->firstChild;
            Node_Object *right = node->lastChild;
            // The side to rewrite comes first and the side that lends its base second; the left
            // side has to come out unchanged.
            OneAsPowerOfBase(right, left, flag);
        });
    QCOMPARE(rewritten.text, result);
    QCOMPARE(rewritten.flag, done);
    QCOMPARE(rewritten.difference, QString());
}

void ExponentRewritesTest::openTrailingParenthesis_data()
{
    // clang-format off
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("opened");
    // Opening the bracket also simplifies its terms, so 3*3 becomes 9. The sum then stands
    // directly under the product, and the tree alone keeps it grouped: the value is still 2*(9 +
    // x).
    QTest::newRow("2·(3·3 + x): the terms simplified")
        << "+Multiply(+Value 2, +Parenthesis(+Plus(+Multiply(+Value 3, +Value 3), +Literal x)))"
        << "+Multiply(+Value 2, +Plus(+Value 9, +Literal x))" << true;
    QTest::newRow("2·(x): a single term")
        << "+Multiply(+Value 2, +Parenthesis(+Literal x))" << "+Multiply(+Value 2, +Literal x)"
        << true;
    // Only a bracket in last place is opened, so this one stays although the product is otherwise
    // like those above.
    QTest::newRow("(x + 1)·2: the bracket is not last")
        << "+Multiply(+Parenthesis(+Plus(+Literal x, +Value 1)), +Value 2)"
        << "+Multiply(+Parenthesis(+Plus(+Literal x, +Value 1)), +Value 2)" << false;
    QTest::newRow("a sum is no product")
        << "+Plus(+Value 2, +Parenthesis(+Literal x))"
        << "+Plus(+Value 2, +Parenthesis(+Literal x))" << false;
    // clang-format on
}

void ExponentRewritesTest::openTrailingParenthesis()
{
    QFETCH(QString, node);
    QFETCH(QString, result);
    QFETCH(bool, opened);
    const Rewritten rewritten =
        RewriteLine(node, [](SolveScope &scope, Node_Object *&root, bool &) {
            OpenTrailingParenthesis(scope, root);
        });
    QCOMPARE(rewritten.text, result);
    // The step reports no flag here, so a change is read from the text. The input goes through
    // Text first, so that a mere difference in writing does not count.
    QCOMPARE(rewritten.text != Text(node), opened);
    QCOMPARE(rewritten.difference, QString());
}

void ExponentRewritesTest::mergeEqualExponentPowers_data()
{
    // clang-format off
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("result");
    // Powers with the same exponent join by their bases: 2^3*5^3 = (2*5)^3 = 10^3.
    QTest::newRow("2^3·5^3") << "2^3*5^3" << "+Power(+Value 10, +Value 3)";
    // The powers need not be neighbours: 2*5*3 = 30 collects all three, and x stands behind the
    // merged power.
    QTest::newRow("2^3·x·5^3·3^3")
        << "2^3*x*5^3*3^3" << "+Multiply(+Power(+Value 30, +Value 3), +Literal x)";
    QTest::newRow("2^3·5^2: other exponents stay") << "2^3*5^2" << Text("2^3*5^2");
    // The exponents are equal, but only number exponents are merged, so these powers stay apart.
    QTest::newRow("2^x·3^x: no number exponent") << "2^x*3^x" << Text("2^x*3^x");
    // The exponents -3 and 3 agree in size only. Merging them to 10^3 would change the value,
    // since 2^(-3)*5^3 is 125/8.
    QTest::newRow("2^(-3)·5^3: the signs differ")
        << "+Multiply(+Power(+Value 2, -Value 3), +Power(+Value 5, +Value 3))"
        << "+Multiply(+Power(+Value 2, -Value 3), +Power(+Value 5, +Value 3))";
    // clang-format on
}

void ExponentRewritesTest::mergeEqualExponentPowers()
{
    QFETCH(QString, node);
    QFETCH(QString, result);
    const Rewritten rewritten = RewriteLine(
        node, [](SolveScope &, Node_Object *&root, bool &) { MergeEqualExponentPowers(root); });
    QCOMPARE(rewritten.text, result);
    QCOMPARE(rewritten.difference, QString());
}

void ExponentRewritesTest::factorSideIntoPrimes_data()
{
    // clang-format off
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("changed");
    QTest::newRow("8") << "+Value 8" << "+Power(+Value 2, +Value 3)" << true;
    // 12 is 2*2*3: a prime that occurs more than once becomes a power, and one that occurs once is
    // written without an exponent.
    QTest::newRow("12") << "+Value 12"
                        << "+Multiply(+Power(+Value 2, +Value 2), +Value 3)" << true;
    // Only the base is replaced, by 2^2. The nested power is left as it is and not multiplied out
    // to 2^(2x).
    QTest::newRow("4^x") << "4^x" << "+Power(+Power(+Value 2, +Value 2), +Literal x)" << true;
    // The primes of 6 join the product as factors of their own; the 3 is not merged with 3^x at
    // this point.
    QTest::newRow("6·3^x: the primes stand as factors")
        << "6*3^x" << "+Multiply(+Value 2, +Value 3, +Power(+Value 3, +Literal x))" << true;
    QTest::newRow("7 is prime") << "+Value 7" << "+Value 7" << false;
    // Zero has no prime factors, so it must be passed over.
    QTest::newRow("0 is left") << "+Value 0" << "+Value 0" << false;
    // A number inside a sum is not a factor of the side, so the 4 is not touched.
    QTest::newRow("x + 4 is no side to factor") << "x+4" << Text("x+4") << false;
    // clang-format on
}

void ExponentRewritesTest::factorSideIntoPrimes()
{
    QFETCH(QString, node);
    QFETCH(QString, result);
    QFETCH(bool, changed);
    const Rewritten rewritten = RewriteLine(node, FactorSideIntoPrimes);
    QCOMPARE(rewritten.text, result);
    QCOMPARE(rewritten.flag, changed);
    QCOMPARE(rewritten.difference, QString());
}

void ExponentRewritesTest::regroupExponentialFactors_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("exponential");
    QTest::addColumn<bool>("changed");
    // With A*B = C*D, dividing by C and B gives A/C = D/B. Here A is 2^x, B is 3^(x+1), C is 3^2
    // and D is 2^5.
    QTest::newRow("products crossed: A/C = D/B")
        << "2^x*3^(x+1)=3^2*2^5" << Text("2^x/3^2=2^5/3^(x+1)") << true << true;
    // The mark ' stands for a negated exponent. From A/B = C/D follows A/C = B/D, and B/D is
    // written D'/B': 3^x/2^2 becomes 2^(-2)/3^(-x).
    QTest::newRow("fractions crossed, one side without x: A/C = D'/B'")
        << "2^x/3^x=3^2/2^2"
        << "+Equal(+Dive(+Power(+Value 2, +Literal x), +Power(+Value 3, +Value 2)), "
           "+Dive(+Power(+Value 2, -Value 2), +Power(+Value 3, -Literal x)))"
        << true << true;
    // The left side stays, and C/D is turned into D'/C': 3^(x+1)/2^2 becomes 2^(-2)/3^(-(x+1)),
    // which puts base 2 over base 3 on both sides.
    QTest::newRow("fractions crossed, both sides with x: A/B = D'/C'")
        << "2^x/3^x=3^(x+1)/2^2"
        << "+Equal(+Dive(+Power(+Value 2, +Literal x), +Power(+Value 3, +Literal x)), "
           "+Dive(+Power(+Value 2, -Value 2), +Power(+Value 3, -Parenthesis(+Plus(+Literal x, "
           "+Value 1)))))"
        << true << true;
    QTest::newRow("regression: an inequality stays an inequality")
        << "2^x*3^(x+1)<3^2*2^5" << Text("2^x*3^(x+1)<3^2*2^5") << false << false;
    // The left side is negative for each x, so there is no solution. Without the sign, (2/3)^x =
    // 9/4 would give x = -2.
    QTest::newRow("regression: -A/B = C/D keeps its sign")
        << "+Equal(-Dive(+Power(+Value 2, +Literal x), +Power(+Value 3, +Literal x)), "
           "+Dive(+Power(+Value 3, +Value 2), +Power(+Value 2, +Value 2)))"
        << "+Equal(-Dive(+Power(+Value 2, +Literal x), +Power(+Value 3, +Literal x)), "
           "+Dive(+Power(+Value 3, +Value 2), +Power(+Value 2, +Value 2)))"
        << false << false;
    QTest::newRow("fractions straight, exponents as they were")
        << "2^x/3^x=2^2/3^2" << Text("2^x/3^x=2^2/3^2") << false << false;
    // The two results are separate: the equation is recognised as exponential, yet nothing is
    // regrouped because no base on the left occurs on the right.
    QTest::newRow("bases that do not pair, x on both sides")
        << "2^x*3^(x+1)=5^x*7^(x+2)" << Text("2^x*3^(x+1)=5^x*7^(x+2)") << true << false;
    QTest::newRow("bases that do not pair, x on one side")
        << "2^x*3^(x+1)=5^2*7^3" << Text("2^x*3^(x+1)=5^2*7^3") << false << false;
    // Both sides can become powers of 6, so the crossing is not used; the table of solved
    // equations below solves this same equation as x = 2.
    QTest::newRow("products whose bases can be made equal go that way")
        << "2^x*3^x=2^2*3^2" << Text("2^x*3^x=2^2*3^2") << false << false;
    QTest::newRow("no variable in an exponent")
        << "2*x=3*x" << Text("2*x=3*x") << false << false;
    QTest::newRow("sums are no products") << "2^x+3=5" << Text("2^x+3=5") << false << false;
    // clang-format on
}

// A regrouped equation holds where the old one did (the harness checks
// the recorded step too).
void ExponentRewritesTest::regroupExponentialFactors()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(bool, exponential);
    QFETCH(bool, changed);
    auto owned = SolverHarness(relation, kX);
    // The step function passed to RunSolverStep returns nothing, so the answer of the call is
    // carried out through the captured variable.
    bool isExponential = false;
    const StepOutcome outcome = RunSolverStep(
        *owned,
        [&isExponential](SolveScope &scope, Node_Object *&node, const QString &names, bool &flag) {
            isExponential = RegroupExponentialFactors(scope, node, names, flag);
        },
        kX, 2);
    QCOMPARE(outcome.relation, result);
    QCOMPARE(isExponential, exponential);
    QCOMPARE(outcome.changed, changed);
    // The rule has to be recorded exactly when the relation changed: no step without a change and
    // no change without a step.
    QCOMPARE(outcome.rules.contains(QStringLiteral("RegroupExponentialFactors")), changed);
    QCOMPARE(owned->Faults(), QString());
}

void ExponentRewritesTest::solvesExponentialEquations_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("rules");
    const QStringList equated{"EquateExponents"};
    // The sides become 3^(2x+2) and 3^(3x), so 2x + 2 = 3x and x = 2.
    QTest::newRow("9^(x+1) = 27^x: both sides as powers of 3")
        << "9^(x+1)=27^x" << Text("x=2") << QStringList{"FactorInteger", "EquateExponents"};
    QTest::newRow("8^x = 2^(x+4)")
        << "8^x=2^(x+4)" << Text("x=2") << QStringList{"FactorInteger", "EquateExponents"};
    QTest::newRow("5^(2x) = 25") << "5^(2x)=25" << Text("x=1") << equated;
    QTest::newRow("2^x·3^x = 2^2·3^2: one power each side")
        << "2^x*3^x=2^2*3^2" << Text("x=2") << QStringList{"MakeBasesEqual", "EquateExponents"};
    QTest::newRow("2^x·3^x = 6^2: the primes of 36 first")
        << "2^x*3^x=6^2" << Text("x=2")
        << QStringList{"FactorInteger", "MakeBasesEqual", "EquateExponents"};
    // The bases differ and share no factor, yet both powers are 1 at x = 0, and (2/3)^x = 1 holds
    // nowhere else.
    QTest::newRow("2^x = 3^x") << "2^x=3^x" << Text("x=0") << equated;
    QTest::newRow("regression: 2^x/3^x = 2^2/3^2 as powers of 2/3")
        << "2^x/3^x=2^2/3^2" << Text("x=2") << QStringList{"MakeBasesEqual", "EquateExponents"};
    QTest::newRow("(1/2)^x = 4 as powers of 2") << "(1/2)^x=4" << Text("x=-2") << equated;
    // 2*2^x is 2^(x+1) and 1 is 2^0, so x + 1 = 0.
    QTest::newRow("2·2^x = 1: the number joins the power of its base")
        << "2*2^x=1" << Text("x=-1") << QStringList{"MakeBasesEqual", "EquateExponents"};
    // A value that is no whole power of the base, but shares a base with
    // it, is written as a power of that base.
    QTest::newRow("4^x = 8 as powers of 2")
        << "4^x=8" << Text("x=3/2") << QStringList{"FactorInteger", "EquateExponents"};
    QTest::newRow("6^(x-3) = 216 as powers of 6")
        << "6^(x-3)=216" << Text("x=6") << QStringList{"MakeBasesEqual", "EquateExponents"};
    // With 36 = 6^2 and 216 = 6^3 the equation is 6^(2x) = 6^3, so x = 3/2.
    QTest::newRow("36^x = 216 as powers of 6")
        << "36^x=216" << Text("x=3/2") << QStringList{"MakeBasesEqual", "EquateExponents"};
    // A number both sides share goes first, then the bases are made equal.
    QTest::newRow("regression: 5·2^(3x) = 40·2^(x+4): the common factor divided out")
        << "5*2^(3x)=40*2^(x+4)" << Text("x=7/2")
        << QStringList{"DivideByCommonFactor", "EquateExponents"};
    QTest::newRow("regression: 2^(x+1) = 2·3^x: the number of the base divided out")
        << "2^(x+1)=2*3^x" << Text("x=0") << QStringList{"DivideByCommonFactor", "EquateExponents"};
    // A base written as primes, or as 1/q, is one base.
    QTest::newRow("regression: 625·1.2^x = 1296: the base one fraction")
        << "625*1.2^x=1296" << Text("x=4")
        << QStringList{"MultiplyNumericFactors", "MakeBasesEqual", "EquateExponents"};
    // (1/2)^(-x) is 2^x and 8 is 2^3; the base has to be turned over before the exponents can be
    // compared.
    QTest::newRow("regression: 8 = (1/2)^(-x): the base 1/2 a power of 2")
        << "8=(1/2)^(-x)" << Text("x=3") << QStringList{"ReciprocalBaseAsPower", "EquateExponents"};
    QTest::newRow("2·(1/4)^(-x) = 8: the base 1/4 a power of 4")
        << "2*(1/4)^(-x)=8" << Text("x=1") << QStringList{"ReciprocalBaseAsPower"};
    // Any other value is reached by a logarithm.
    QTest::newRow("2^x = 1 by a logarithm")
        << "2^x=1" << Text("x=0") << QStringList{"ExponentialToLogarithm"};
    // clang-format on
}

// Solved step by step through the engine: every step an equality, the
// answer substituted into the problem.
void ExponentRewritesTest::solvesExponentialEquations()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    QFETCH(QStringList, rules);
    auto owned = SolverHarness(problem, kX);
    StepHarness &harness = *owned;
    const QStringList lines = harness.RunToAnswer();
    // The listed rules must occur somewhere among the rules used. Their order and further rules
    // are not checked, and a failure prints the whole solution.
    for (const QString &rule : rules)
        QVERIFY2(harness.AllRules().contains(rule), qPrintable(rule + '\n' + lines.join('\n')));
    QCOMPARE(harness.Line(), answer);
    QCOMPARE(AnswerFailures(harness), QStringList());
    QCOMPARE(harness.Faults(), QString());
}

void ExponentRewritesTest::refusedWithoutAnAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // 2^x·3^x·3 = 288 holds only at x = log_6(96) ≈ 2.547: no exponent
    // pair matches (x = 5 and x + 1 = 2 disagree), and no side is one power
    // that a logarithm could free.
    QTest::newRow("regression: 2^x·3^(x+1) = 2^5·3^2 gets no false answer")
        << "2^x*3^(x+1)=2^5*3^2";
    // clang-format on
}

// The solver says that it cannot solve the equation instead of giving an
// answer that does not hold; the steps it took are equalities.
void ExponentRewritesTest::refusedWithoutAnAnswer()
{
    QFETCH(QString, problem);
    auto owned = SolverHarness(problem, kX);
    StepHarness &harness = *owned;
    const QStringList lines = harness.RunToAnswer();
    // A refusal is more than a missing answer: the message has to be set, and the solver must
    // offer no further step afterwards, or it would go on from a line that it gave up.
    QCOMPARE(harness.problem.PendingMessage(), int(kCannotSolveEquationType));
    QVERIFY2(!harness.problem.CheckMode(), qPrintable(lines.join('\n')));
    QVERIFY(!harness.Step());
    QCOMPARE(harness.Faults(), QString());
}

void ExponentRewritesTest::makeBaseEqualThenSolve_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("rules");
    // The command writes 1 as 2^0 here, while the solver alone reaches the same x = 0 by a
    // logarithm in the table above.
    QTest::newRow("2^x = 1: 1 as 2^0")
        << "2^x=1" << Text("x=0") << QStringList{"MakeBasesEqual", "EquateExponents"};
    // From 2^(x+1) = 2^0 the exponents give x + 1 = 0, so x = -1.
    QTest::newRow("2^(x+1) = 1") << "2^(x+1)=1" << Text("x=-1")
                                 << QStringList{"MakeBasesEqual", "EquateExponents"};
    QTest::newRow("9^(x+1) = 27^x")
        << "9^(x+1)=27^x" << Text("x=2") << QStringList{"FactorInteger", "EquateExponents"};
    // 25 is written 5^2 at once: 5^(2x) = 25^1 would show a power 1 that
    // makes no base equal.
    QTest::newRow("5^(2x) = 25: 25 as 5^2")
        << "5^(2x)=25" << Text("x=1") << QStringList{"FactorInteger", "EquateExponents"};
    // Once joined as 6^(2x), the 36 beside it is written as 6^2.
    QTest::newRow("regression: 2^(2x)·3^(2x) = 36 factors 36 once")
        << "2^(2x)*3^(2x)=36" << Text("x=1") << QStringList{"MakeBasesEqual", "EquateExponents"};
    // clang-format on
}

// The MakeBaseEqual command equates the exponents in one line; Simplify
// solves on from there.
void ExponentRewritesTest::makeBaseEqualThenSolve()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    QFETCH(QStringList, rules);
    auto owned = SolverHarness(problem, kX);
    StepHarness &harness = *owned;
    QVERIFY(harness.Transform([](StepContext &context, Node_Object *&target) {
        return ApplyManipulation(kMakeBaseEqual, context, target);
    }));
    // Once the exponents are equated no power may be left in the last line. This is checked before
    // the solver goes on, because later steps could hide that the command stopped too early.
    QVERIFY2(!Node_Object::ContainsType(harness.problem.LastLine()->root, NodeType::Power),
             qPrintable(harness.Line()));
    harness.RunToAnswer();
    for (const QString &rule : rules)
        QVERIFY2(harness.AllRules().contains(rule),
                 qPrintable(rule + '\n' + harness.Lines().join('\n')));
    QCOMPARE(harness.Line(), answer);
    QCOMPARE(AnswerFailures(harness), QStringList());
    QCOMPARE(harness.Faults(), QString());
}

void ExponentRewritesTest::factoringThatComesRoundIsNoStep_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("stageAfter");
    // 36 is 2^2*3^2, a real change, so a rule has to be recorded. The stage stays 20 in both rows,
    // so it cannot tell a step from none.
    QTest::newRow("36 in primes")
        << "2^x*3^x=36" << Text("2^x*3^x=2^2*3^2") << true << 20;
    // Multiplied out only to be factored again: the factored relation stays.
    QTest::newRow("primes multiplied out and factored again")
        << "2^x*3^x=2^2*3^2" << Text("2^x*3^x=2^2*3^2") << false << 20;
    // clang-format on
}

// The factoring stage makes no step that its own next round would undo.
void ExponentRewritesTest::factoringThatComesRoundIsNoStep()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(bool, changed);
    QFETCH(int, stageAfter);
    auto owned = SolverHarness(relation, kX);
    // The factoring runs as a single step from stage 20 and not as part of a whole solution, so a
    // step without effect cannot be covered by later ones.
    const StepOutcome outcome = RunSolverStep(*owned, FactorBothSides, kX, 20);
    QCOMPARE(outcome.relation, result);
    QCOMPARE(outcome.changed, changed);
    QCOMPARE(outcome.stage, stageAfter);
    QCOMPARE(outcome.rules.isEmpty(), !changed);
    QCOMPARE(owned->Faults(), QString());
}

QTEST_MAIN(ExponentRewritesTest)
#include "tst_exponentrewrites.moc"
