// Non-linear equations solved step by step: equal terms removed, denominators cleared, zero
// products split, radicals and powers removed, exponential equations, absolute values and
// logarithms.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "solve/AbsLogStages.h"
#include "solve/EquationStages.h"
#include "solve/SolutionStatements.h"
#include "solve/SolveScope.h"
#include "solve/StepPass.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/EqualityCheck.h"
#include "support/FactoringSteps.h"
#include "support/FakePage.h"
#include "support/IntervalSamples.h"
#include "support/MessageBoxRecorder.h"
#include "support/PictureText.h"
#include "support/SolverSteps.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <memory>

namespace {

// The one unknown of these tests. HarnessOn passes it as the name to solve for, and the checks
// below look it up by this name, so a problem written in another letter would get no value in the
// substitution checks.
const QString kX = QStringLiteral("x");

// A harness solving for x.
std::unique_ptr<StepHarness> HarnessOn(const QString &text, int visibility = 2)
{
    // Most tests run at level 2. The tests that pass 3 or a named level do so because the rules
    // and relations they compare depend on how finely the steps are cut.
    return SolverHarness(text, kX, visibility);
}

// Accepts both notations and returns tree text, so that a typed formula and a written tree can be
// compared as strings. The first character decides: "x=2" is parsed as typed, while anything
// starting with + or - is read as tree text. A typed formula must therefore not begin with a
// minus, which is why rows such as -2(x-4) > 0 are spelled out as trees.
QString Text(const QString &text)
{
    const bool tree = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
    return tree ? TreeText::Write(TreeText::Line(text)->root) : ParsedText(text);
}

// The answer of no solution has the outer shape of a set answer, but a literal stands where SetOf
// has its brackets. AnswerFailures recognises it by comparing the whole string, so the spelling
// here must match what the tree writer produces.
const QString kEmpty = QStringLiteral("+Multiply(+Literal x, +Literal belongsto, +Literal ") +
                       QChar(198) + QLatin1Char(')');

// x ∈ {a, b}, the values in tree text.
QString SetOf(const QString &a, const QString &b)
{
    // The values go in with their signs and in the given order. Because tests compare text, {5,
    // -5} and {-5, 5} count as different answers. The comma is a literal between the two values,
    // which ComplexAnswerFailures has to step over.
    return QStringLiteral("+Multiply(+Literal x, +Literal belongsto, "
                          "+Parenthesis/2(+Multiply(%1, +Literal comma, %2)))")
        .arg(a, b);
}

// The answer as equations x = v, for the substitution check. An answer of
// no solution is checked the other way: the problem holds at none of a
// spread of values.
QStringList AnswerFailures(StepHarness &harness)
{
    // The set is rewritten into equations further down, so the work is done on a line of its own,
    // held by this function, and the harness keeps its last line as the solver left it.
    std::unique_ptr<Tree_Object> answer(
        harness.problem.NewLine(harness.problem.LastIndex(), harness.problem.LastIndex()));
    StepContext context(&harness.problem, false, false, &RunStepPass);
    Node_Object *root = answer->root;
    const Node_Object *problem = harness.problem.FirstLine()->root;
    if (TreeText::Write(root) == kEmpty) {
        QStringList failures;
        // The step 0.25 is exact in binary, so the loop meets the whole numbers exactly and ends
        // on 10 itself. Only a result of 1 counts as a solution here. For |x-1| = -3 none of the
        // 81 points may give it.
        for (double x = -10.0; x <= 10.0; x += 0.25) {
            if (EqualityCheck::HoldsAt(problem, {{kX, x}}) == 1)
                failures << QStringLiteral("x = %1 solves the problem").arg(x);
        }
        return failures;
    }
    // SubstitutionFailures needs equations, so x ∈ {5, -5} is first turned into them. An answer
    // that is already an equation, such as x = 2, skips this and is checked as it stands.
    if (IsSetMembership(root, &context))
        SetToEquations(root, &context);
    // The conversion can leave another node in root, so the line is given the current one before
    // the check and before the line is released.
    answer->root = root;
    return SubstitutionFailures(problem, root);
}

// The value of node with x at the given point, in complex numbers: numbers,
// x, i, sums, products, brackets, fractions and whole powers; NaN for
// anything else.
std::complex<double> ComplexValue(const Node_Object *node, std::complex<double> x)
{
    // NaN marks anything that can't be evaluated. It spreads through the sums, products and
    // quotients above it, so one unknown node makes the whole side NaN, and ComplexAnswerFailures
    // reports that as a failure.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::complex<double> value;
    switch (node->type) {
    case NodeType::Value:
        value = ValueOf(node);
        break;
    case NodeType::Literal:
        // The imaginary unit is itself a literal, so it has to be tested before the names are
        // compared. Otherwise i would be taken for an unknown other than x and become NaN.
        if (IsImaginaryUnit(node))
            value = {0.0, 1.0};
        else if (static_cast<const Literal_Object *>(node)->text == kX)
            value = x;
        else
            value = nan;
        break;
    case NodeType::Plus:
        value = 0.0;
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            value += ComplexValue(child, x);
        break;
    case NodeType::Multiply:
        value = 1.0;
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            value *= ComplexValue(child, x);
        break;
    case NodeType::Parenthesis:
        value = ComplexValue(node->firstChild, x);
        break;
    case NodeType::Dive:
        value = ComplexValue(node->firstChild, x) / ComplexValue(node->lastChild, x);
        break;
    case NodeType::Power: {
        const std::complex<double> exponent = ComplexValue(node->lastChild, x);
        const double whole = std::round(exponent.real());
        // Whole exponents from 0 upward are accepted. A fraction, a negative number or an exponent
        // with an imaginary part gives NaN. An exponent that is itself NaN is caught too, since
        // NaN compares unequal to its own rounding.
        if (exponent.imag() != 0.0 || whole != exponent.real() || whole < 0.0) {
            value = nan;
            break;
        }
        // Repeated multiplication keeps small cases exact where a general power function would go
        // through logarithms. For (2i)^2 the value goes 1, 2i, -4 with no imaginary remainder. An
        // exponent of 0 runs no turn of the loop and gives 1 for whatever base.
        value = 1.0;
        const std::complex<double> base = ComplexValue(node->firstChild, x);
        for (int times = 0; times < static_cast<int>(whole); ++times)
            value *= base;
        break;
    }
    default:
        value = nan;
        break;
    }
    // The cases above leave out the node's own sign, and it is applied once here, after the node's
    // value is complete. So -x^2 at x = i is -(i^2) = 1, not (-i)^2 = -1.
    return node->sign == '-' ? -value : value;
}

// The substitution check for answers with the imaginary unit: each value
// of the answer set x ∈ {a, b}, put into the problem, makes both sides
// equal. The values are read from the set itself (i is a literal, as the
// set's commas are).
QStringList ComplexAnswerFailures(StepHarness &harness)
{
    const Node_Object *answer = harness.problem.LastLine()->root;
    StepContext context(&harness.problem, false, false, &RunStepPass);
    // A run that stopped early has an equation as its last line, and the walk below would then
    // follow children that mean something else. The line is reported as a failure instead.
    if (!IsSetMembership(answer, &context))
        return {QStringLiteral("no set: %1").arg(AnswerText::Write(answer))};
    const Node_Object *problem = harness.problem.FirstLine()->root;
    QStringList failures;
    int values = 0;
    // The path follows the shape that SetOf writes: the last child is the set's brackets, their
    // child is the product, and its children are the values with commas between them. A set whose
    // brackets hold a single value directly does not have this shape.
    for (const Node_Object *entry = answer->lastChild->firstChild->firstChild; entry;
         entry = entry->next) {
        // Commas are skipped as literals, but a bare i is a literal as well and must be counted as
        // a value. In {i, -i} the walk sees i, comma, -i and keeps the first and the last.
        if (IsType(entry, NodeType::Literal) && !IsImaginaryUnit(entry))
            continue;
        ++values;
        // An entry of the set should hold no x, so the 0 passed here has no influence on it. For
        // 2i this gives x = 2i, and the sides of x^2 + 4 = 0 then differ by -4 + 4 - 0 = 0.
        const std::complex<double> x = ComplexValue(entry, 0.0);
        const std::complex<double> difference =
            ComplexValue(problem->firstChild, x) - ComplexValue(problem->lastChild, x);
        // The comparison is negated on purpose. With NaN the test "less than 1e-9" is false, so
        // the negation reports a failure, whereas "greater than or equal" would let a value that
        // could not be evaluated pass.
        if (!(std::abs(difference) < 1e-9))
            failures << QStringLiteral("x = %1 + %2i leaves %3 + %4i")
                            .arg(x.real())
                            .arg(x.imag())
                            .arg(difference.real())
                            .arg(difference.imag());
    }
    // The problems checked this way have two roots, i and -i or multiples of them. Without the
    // count, a lost root or a walk that finds no entries would look like a success.
    if (values != 2)
        failures << QStringLiteral("%1 values").arg(values);
    return failures;
}

} // namespace

// Qt Test calls the private slots in turn and runs a test once for each row of the function with
// the same name and _data. The first tests drive the solver to its final line with RunToAnswer.
// Most of the later ones run one step through RunSolverStep, often from a given stage number, and
// compare the relation, the rules and the pending message. Harnesses are built anew for each row,
// so rows do not depend on each other.
class NonlinearSolvingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void solvesToTheAnswer_data();
    void solvesToTheAnswer();
    void exponentialTrinomialIsFactored();
    void solvesToAnInequality_data();
    void solvesToAnInequality();
    void extraneousRootIsRemovedByTheCheck();

    void removeEqualTerms_data();
    void removeEqualTerms();
    void clearDenominators_data();
    void clearDenominators();
    void symbolicDenominatorEndsTheSolving();
    void zeroProduct_data();
    void zeroProduct();
    void exponentiateBothSides_data();
    void exponentiateBothSides();
    void rootOfAPowerSideSettlesAtTheRunsLevel_data();
    void rootOfAPowerSideSettlesAtTheRunsLevel();
    void divideByCommonFactor_data();
    void divideByCommonFactor();
    void stageRewrites_data();
    void stageRewrites();
    void absoluteValue_data();
    void absoluteValue();
    void isolateAbsoluteValue_data();
    void isolateAbsoluteValue();
    void isSingleAbsEquation_data();
    void isSingleAbsEquation();
    void aSquareEqualToANegativeNumber_data();
    void aSquareEqualToANegativeNumber();
    void anUnsolvedFactorKeepsItsLine();
};

void NonlinearSolvingTest::initTestCase()
{
    // Qt Test calls this once before the first test, so the setting is in place for all of them.
    // Settings that belong to one test are made there with a PackageFlagSetting.
    AnswerLines::EnableAllTypes();
}

void NonlinearSolvingTest::solvesToTheAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // The values of a row must follow the order and types of these columns, since Qt matches them
    // by position. An empty "through" means that no intermediate line is asked for.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("through");
    QTest::addColumn<QString>("answer");
    // The case -x = 5 gives the second value, -5. In the whole run the line already reads -x,
    // while the single step tested in absoluteValue still leaves brackets around the x.
    QTest::newRow("|x| = 5") << "+Equal(+Abs(+Literal x), +Value 5)" << "AbsoluteValueCases"
                             << "+Forest(+Equal(+Literal x, +Value 5), +Equal(-Literal x, +Value 5))"
                             << SetOf("+Value 5", "-Value 5");
    QTest::newRow("-|x| = -5") << "+Equal(-Abs(+Literal x), -Value 5)" << "AbsoluteValueCases"
                               << "" << SetOf("+Value 5", "-Value 5");
    // An absolute value is at least 0, so it can't equal -3. The answer is the empty set, without
    // a split into cases.
    QTest::newRow("|x-1| = -3") << "+Equal(+Abs(+Plus(+Literal x, -Value 1)), -Value 3)"
                                << "AbsoluteValueNoSolution" << "" << kEmpty;
    // Taking x from both sides leaves 3 = 5, which holds for no x, so the run must end in the
    // empty set rather than stop at the false statement.
    QTest::newRow("x + 3 = x + 5") << "x+3=x+5" << "RemoveEqualTerms" << Text("3=5") << kEmpty;
    // The common denominator is 6, which gives 2(x+1) = 3x and so x = 2. Put back, both sides are
    // 1.
    QTest::newRow("(x+1)/3 = x/2") << "(x+1)/3=x/2" << "ClearDenominators" << "" << Text("x=2");
    // The whole side went into the common denominator, which brought the
    // false root -1.
    QTest::newRow("regression: x/2 = x + 1 is cleared by 2 alone")
        << "x/2=x+1" << "ClearDenominators" << Text("x=2(x+1)") << Text("x=-2");
    QTest::newRow("(x-1)(x+2) = 0") << "(x-1)(x+2)=0" << "ZeroProductTheorem" << ""
                                    << SetOf("+Value 1", "-Value 2");
    // Dividing both sides by x would lose the root 0. With everything on one side the product is
    // x(x-3) = 0, and each factor gives its own root.
    QTest::newRow("regression: x^2 = 3x keeps its root 0")
        << "x^2=3x" << "ZeroProductTheorem" << "" << SetOf("+Value 0", "+Value 3");
    // Different bases with the same exponent: (2/3)^x = 1 holds for x = 0 alone.
    QTest::newRow("2^x = 3^x") << "2^x=3^x" << "EquateExponents" << "" << Text("x=0");
    // Since 4 is 2^2, the left side is 2^(2x). Equal bases then leave 2x = x + 1, so x = 1.
    QTest::newRow("4^x = 2^(x+1) in prime powers")
        << "4^x=2^(x+1)" << "EquateExponents" << "" << Text("x=1");
    // The two cases are x - 1 = -2x with x = 1/3 and -(x - 1) = -2x with x = -1. At 1/3 the sides
    // are 2/3 and -2/3, so the check must drop it. At -1 both sides are 2.
    QTest::newRow("regression: |x-1| = -2x is split and checked")
        << "+Equal(+Abs(+Plus(+Literal x, -Value 1)), +Multiply(-Value 2, +Literal x))"
        << "AbsoluteValueCases" << "" << Text("x=-1");
    // clang-format on
}

// The step that the problem needs is among the lines' steps, through the
// line named when there is one; every step is an equality, and the answer,
// final once the solver's own check has run where it needs one, solves the
// problem.
void NonlinearSolvingTest::solvesToTheAnswer()
{
    QFETCH(QString, problem);
    QFETCH(QString, rule);
    QFETCH(QString, through);
    QFETCH(QString, answer);
    auto owned = HarnessOn(problem);
    StepHarness &harness = *owned;
    const QStringList lines = harness.RunToAnswer();
    // The rule is looked for among the rules of all lines, not at a fixed place, so the run may
    // take other steps around it. The joined lines are printed on failure to show the path that
    // was taken.
    QVERIFY2(harness.AllRules().contains(rule), qPrintable(lines.join('\n')));
    if (!through.isEmpty())
        QVERIFY2(lines.contains(through), qPrintable(lines.join('\n')));
    QCOMPARE(harness.Line(), answer);
    // This check is independent of the expected text: the answer is put back into the first line,
    // or, for the empty set, sample values are tried there.
    QCOMPARE(AnswerFailures(harness), QStringList());
    QVERIFY(harness.problem.CheckMode());
    QCOMPARE(harness.Faults(), QString());
}

// 2·(2^x)^2 − 3·2^x + 1 splits its middle term, the pairs share 2·2^x
// and −1, and each factor is an exponential equation of its own.
void NonlinearSolvingTest::exponentialTrinomialIsFactored()
{
    // The flag is set before the harness is built, so it already applies when the problem is read,
    // and the object lives until the end of the test, past the substitution check.
    PackageFlagSetting quadratic(QStringLiteral("solve/quadratic"), true);
    auto owned = HarnessOn(QStringLiteral("2^(2x+1)-3*2^x+1=0"));
    StepHarness &harness = *owned;
    const QStringList lines = harness.RunToAnswer();
    // With u = 2^x the steps are 2u^2 - 2u - u + 1, then 2u(u-1) - (u-1), then (u-1)(2u-1) = 0.
    // The test asks that each rule was used, not in which order.
    for (const char *rule : {"FactorGroupsOfFour", "FactorOutGCF", "ZeroProductTheorem"})
        QVERIFY2(harness.AllRules().contains(QLatin1String(rule)), qPrintable(lines.join('\n')));
    // The factor u - 1 gives 2^x = 1 and x = 0; the factor 2u - 1 gives 2^x = 1/2 and x = -1.
    QCOMPARE(harness.Line(), SetOf("+Value 0", "-Value 1"));
    QCOMPARE(AnswerFailures(harness), QStringList());
    QCOMPARE(harness.Faults(), QString());
}

// Answers that stay relations: they hold exactly where the problem does. A
// refused problem gets no line and its message.
void NonlinearSolvingTest::solvesToAnInequality_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer");
    // A message of -1 stands for no pending message; the message codes compared in this file are
    // taken as 0 or more.
    QTest::addColumn<int>("message");
    // The left side is never negative, so -x must be at least 0. Below 0 the two sides agree, as
    // in |-3| = 3, so the answer is a half line and not a set of points.
    QTest::newRow("regression: |x| = -x holds for x <= 0")
        << "+Equal(+Abs(+Literal x), -Literal x)" << "+LessThanOrEqual(+Literal x, +Value 0)"
        << -1;
    QTest::newRow("regression: |x-1| = 1-x holds for x <= 1")
        << "+Equal(+Abs(+Plus(+Literal x, -Value 1)), +Plus(-Literal x, +Value 1))"
        << "+LessThanOrEqual(+Literal x, +Value 1)" << -1;
    // Dividing by -2 turns the relation around: x - 4 < 0, so x < 4. At x = 0 the left side is 8,
    // which is indeed above 0.
    QTest::newRow("-2(x-4) > 0")
        << "+GreaterThan(+Multiply(-Value 2, +Parenthesis(+Plus(+Literal x, -Value 4))), +Value 0)"
        << Text("x<4") << -1;
    // A square times 3 can't be below 0, so only equality is left and the inequality has the
    // single solution x = 1.
    QTest::newRow("regression: 3(x-1)^2 <= 0 has x = 1") << "3(x-1)^2<=0" << Text("x=1") << -1;
    // The square does not change the sign, so x + 2 decides: x <= -2 holds, and beyond it only the
    // zero at x = 1 does. That single point is written as the interval 1 <= x <= 1, with the
    // second relation nested as the right side of the first.
    QTest::newRow("regression: (x-1)^2(x+2) <= 0 is solved by test intervals")
        << "(x-1)^2(x+2)<=0"
        << "+Forest(+LessThanOrEqual(+Literal x, -Value 2), "
           "+LessThanOrEqual(+Value 1, +LessThanOrEqual(+Literal x, +Value 1)))"
        << -1;
    // clang-format on
}

void NonlinearSolvingTest::solvesToAnInequality()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    QFETCH(int, message);
    auto owned = HarnessOn(problem);
    StepHarness &harness = *owned;
    const QStringList lines = harness.RunToAnswer();
    QCOMPARE(harness.problem.PendingMessage(), message);
    // The answer is final: it waits for its check, or a further step leaves it.
    QVERIFY(harness.problem.CheckMode() || message >= 0 || !harness.Step());
    if (answer.isEmpty()) {
        QCOMPARE(lines, QStringList());
    } else {
        QCOMPARE(harness.Line(), answer);
        // The problem and the answer are compared at sample points, which fits an answer that is a
        // range and can't be substituted as a value. Joining the failures to one string shows them
        // all when the comparison fails.
        QCOMPARE(IntervalSamples::Failures(harness.problem.FirstLine()->root,
                                           harness.problem.LastLine()->root, kX)
                     .join('\n'),
                 QString());
    }
    QCOMPARE(harness.Faults(), QString());
}

// √(x + 3) = x − 3 is squared into a quadratic that both 6 and 1 solve.
// Its roots stand in as root lines, as trinomial factoring would leave
// them; the solver's own check then removes the extraneous 1 and says that
// the solution set changed.
void NonlinearSolvingTest::extraneousRootIsRemovedByTheCheck()
{
    // Squaring gives x + 3 = x^2 - 6x + 9, or x^2 - 7x + 6 = 0, with the roots 6 and 1. In the
    // first equation 6 gives 3 = 3, but 1 gives 2 = -2.
    auto owned = HarnessOn(QStringLiteral("+Equal(+Root/hidden(+Plus(+Literal x, +Value 3), +Value "
                                          "2), +Plus(+Literal x, -Value 3))"));
    StepHarness &harness = *owned;
    const QStringList lines = harness.RunToAnswer();
    QVERIFY2(harness.AllRules().contains(QStringLiteral("ExponentiateBothSides")),
             qPrintable(lines.join('\n')));
    // The first run has to stop at a relation without a root sign that both numbers satisfy. This
    // shows that the false root comes from the squaring itself and not from the line appended
    // below.
    const Node_Object *squared = harness.problem.LastLine()->root;
    QVERIFY2(!Node_Object::ContainsType(squared, NodeType::Root), qPrintable(harness.Line()));
    QCOMPARE(EqualityCheck::HoldsAt(squared, {{kX, 6.0}}), 1);
    QCOMPARE(EqualityCheck::HoldsAt(squared, {{kX, 1.0}}), 1);

    harness.AppendLine(QStringLiteral("x=6,x=1"));
    // The user hears that the solution set changed.
    TestSupport::MessageBoxRecorder boxes;
    FakePage page;
    // The problem holds only a pointer to the page, and the page, declared after the harness, is
    // destroyed before it. The pointer is therefore cleared right after the run, ahead of the
    // checks, because a failing check returns from the function at once.
    harness.problem.host = &page;
    harness.RunToAnswer();
    harness.problem.host = nullptr;
    QVERIFY2(boxes.texts().contains(MessageText(kSolutionSetUpdated)),
             qPrintable(boxes.texts().join('|')));
    QCOMPARE(harness.Line(), Text("x=6"));
    QVERIFY(harness.AllRules().contains(QStringLiteral("CheckedSolutionSet")));
    QVERIFY(harness.problem.CheckMode());
    QCOMPARE(AnswerFailures(harness), QStringList());
    QCOMPARE(harness.Faults(), QString());
}

void NonlinearSolvingTest::removeEqualTerms_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    // The result is the relation right after this one step, so a false statement such as 3 = 5 is
    // still there. Turning it into the empty set belongs to later steps.
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("changed");
    QTest::newRow("x+3=x+5") << "x+3=x+5" << Text("3=5") << true;
    // A side that loses all its terms becomes 0 rather than an empty sum, so the relation keeps
    // two sides. The same happens on one side only in x - 3 = -3, which becomes x = 0.
    QTest::newRow("x+3=x+3") << "x+3=x+3" << Text("0=0") << true;
    QTest::newRow("2x=2x") << "2x=2x" << Text("0=0") << true;
    QTest::newRow("x-3=-3") << "x-3=-3" << Text("x=0") << true;
    // The terms x and -x stand on different sides with different signs, so taking one away would
    // not remove the other. The relation must come back unchanged and be reported so.
    QTest::newRow("x+3=-x+3 keeps the opposite terms")
        << "x+3=5-x" << Text("x+3=5-x") << false;
    // clang-format on
}

void NonlinearSolvingTest::removeEqualTerms()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(bool, changed);
    auto harness = HarnessOn(relation);
    const StepOutcome outcome = RunSolverStep(*harness, RemoveEqualTerms, kX);
    QCOMPARE(outcome.relation, result);
    QCOMPARE(outcome.changed, changed);
    QCOMPARE(harness->Faults(), QString());
}

void NonlinearSolvingTest::clearDenominators_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<bool>("changed");
    // The denominator is compared only in rows that change; the others leave it empty.
    QTest::addColumn<QString>("denominator");
    // The common denominator of 3 and 2 is 6. In the next row 4 and 2 need only 4, not their
    // product 8.
    QTest::newRow("(x+1)/3 = x/2") << "(x+1)/3=x/2" << true << "+Value 6";
    QTest::newRow("3/4 = x/2") << "3/4=x/2" << true << "+Value 4";
    // There is no x in this relation, so clearing it would bring the solving no further.
    QTest::newRow("3/4 = 1/2 is left") << "3/4=1/2" << false << "";
    // The sign of x - 1 depends on x, and multiplying an inequality by it would turn the relation
    // for x < 1 but not for x > 1.
    QTest::newRow("x/(x-1) < 2 is left") << "x/(x-1)<2" << false << "";
    // Multiplying by a - 1 must cancel against the denominators on both sides. The test then finds
    // no fraction left in the relation, and the explanation shows a - 1 itself.
    QTest::newRow("a symbolic denominator cancels against the multiplier")
        << "+Equal(+Dive(+Multiply(+Literal x, +Parenthesis(+Plus(+Literal a, -Value 1))), "
           "+Plus(+Literal a, -Value 1)), +Dive(+Multiply(+Value 3, +Parenthesis(+Plus(-Literal a, "
           "-Value 1))), +Plus(+Literal a, -Value 1)))"
        << true << "+Plus +(+Literal a, -Value 1)";
    QTest::newRow("regression: a decimal denominator is not multiplied into the numerator")
        << "+Equal(+Dive(+Multiply(+Value 0.5, +Literal x), +Value 0.5), "
           "-Dive(+Value 1, +Value 0.5))"
        << false << "";
    // clang-format on
}

// Regression: each pass multiplied both sides by a − 1 again, raising its
// power without end.
void NonlinearSolvingTest::symbolicDenominatorEndsTheSolving()
{
    // Gathering x gives x(a-1) = -3a - 3, so the solution has a - 1 as its denominator. Clearing
    // that denominator would lead back to the line before, which is why the rule must not appear
    // at all. The bound of 10 lines catches a run that goes in circles.
    auto owned = HarnessOn(QStringLiteral("a(x+3)=x-3"));
    StepHarness &harness = *owned;
    const QStringList lines = harness.RunToAnswer();
    QVERIFY2(lines.size() < 10, qPrintable(lines.join('\n')));
    QVERIFY(!harness.AllRules().contains(QStringLiteral("ClearDenominators")));
    QCOMPARE(harness.Faults(), QString());
}

void NonlinearSolvingTest::clearDenominators()
{
    QFETCH(QString, relation);
    QFETCH(bool, changed);
    QFETCH(QString, denominator);
    auto harness = HarnessOn(relation, 3);
    const StepOutcome outcome = RunSolverStep(*harness, ClearDenominators, kX, 2);
    QCOMPARE(outcome.changed, changed);
    if (changed) {
        QVERIFY2(outcome.rules.contains(QStringLiteral("ClearDenominators")),
                 qPrintable(outcome.rules.join(',')));
        QVERIFY(!outcome.relation.contains(QStringLiteral("Dive")));
        // The clearing text names the common denominator as its picture.
        const Tree_Object *line = harness->problem.LastLine();
        // The place of the rule in the list is used as the number of the explanation on the line,
        // so both must be kept in the same order. The rule was verified above, so indexOf can't
        // give -1 here, which would become a huge index in the cast.
        const int index = int(outcome.rules.indexOf(QStringLiteral("ClearDenominators")));
        const Explanation *step = Explanation::Of(line, size_t(index));
        QVERIFY(step);
        QCOMPARE(PictureText::Picture(*step, 1), denominator);
    } else {
        // The relation is passed through Text so that an unchanged line is compared in the same
        // notation as the outcome.
        QCOMPARE(outcome.relation, Text(relation));
    }
    QCOMPARE(harness->Faults(), QString());
}

void NonlinearSolvingTest::zeroProduct_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("message");
    // A forest holds the relations side by side, one for each factor that can be zero. The number
    // 3 in the next row can't be, so it yields no equation.
    QTest::newRow("(x-1)(x+2) = 0")
        << "(x-1)(x+2)=0" << "+Forest(" + Text("x-1=0") + ", " + Text("x+2=0") + ")" << true
        << -1;
    QTest::newRow("3(x-1)(x+2) = 0 drops the 3")
        << "3(x-1)(x+2)=0" << "+Forest(" + Text("x-1=0") + ", " + Text("x+2=0") + ")" << true
        << -1;
    // One factor with x is left after the positive number is divided away, so the relation stays
    // an inequality with its direction kept.
    QTest::newRow("2(x-4) > 0") << "2(x-4)>0" << Text("x-4>0") << true << -1;
    // With two factors the step writes the zeros as equations, not as inequalities. They are the
    // places where the sign of the product can change, so the number in front adds none.
    QTest::newRow("regression: -3(x-1)(x+2) > 0 splits without the number")
        << "+GreaterThan(+Multiply(-Value 3, +Parenthesis(+Plus(+Literal x, -Value 1)), "
           "+Parenthesis(+Plus(+Literal x, +Value 2))), +Value 0)"
        << "+Forest(" + Text("x-1=0") + ", " + Text("x+2=0") + ")" << true << -1;
    // Dividing by -2 turns > into <, giving x - 4 < 0.
    QTest::newRow("regression: -2(x-4) > 0 turns around")
        << "+GreaterThan(+Multiply(-Value 2, +Parenthesis(+Plus(+Literal x, -Value 4))), +Value 0)"
        << Text("x-4<0") << true << -1;
    QTest::newRow("regression: 3(x-1)^2 <= 0 has x = 1")
        << "3(x-1)^2<=0" << Text("x-1=0") << true << -1;
    // Here the left side is -3 times a square and so at most 0 for each x. The answer is the set
    // of real numbers, and equations for the zeros would be wrong.
    QTest::newRow("regression: -3(x-1)^2 <= 0 holds everywhere")
        << "+LessThanOrEqual(+Multiply(-Value 3, +Power(+Parenthesis(+Plus(+Literal x, -Value 1)), "
           "+Value 2)), +Value 0)"
        << "+Multiply(+Literal x, +Literal belongsto, +Literal R)" << true << -1;
    // The zero at 1 is a solution although the product is positive on both sides of it close by.
    // In the full run of this problem it ends as the interval 1 <= x <= 1, whose two ends are this
    // one zero.
    QTest::newRow("regression: (x-1)^2(x+2) <= 0 is split, the squared zero twice")
        << "(x-1)^2(x+2)<=0"
        << "+Forest(+Equal(+Power(+Parenthesis(+Plus(+Literal x, -Value 1)), +Value 2), +Value 0), "
           "+Equal(+Power(+Parenthesis(+Plus(+Literal x, -Value 1)), +Value 2), +Value 0), "
           "+Equal(+Plus(+Literal x, +Value 2), +Value 0))"
        << true << -1;
    // For a > 0 only x = 1 solves this, for a < 0 every x does. Without the sign of a no answer
    // fits, so the line stays as it is and the message is set.
    QTest::newRow("a(x-1)^2 <= 0 with a sign unknown is refused")
        << "a(x-1)^2<=0" << Text("a(x-1)^2<=0") << false << int(kSymbolicCoefficients);
    // For a > 0 the solutions lie outside -2 and 1, for a < 0 between them, so this one is refused
    // as well.
    QTest::newRow("a(x-1)(x+2) > 0 with a sign unknown is refused")
        << "a(x-1)(x+2)>0" << Text("a(x-1)(x+2)>0") << false << int(kSymbolicCoefficients);
    // A product of squares is below 0 nowhere, so only its zeros 0 and 1 solve the relation. Each
    // is written once, unlike the doubled zero above, because no further factor changes its sign.
    QTest::newRow("x^2(x-1)^2 <= 0 has both zeros")
        << "x^2(x-1)^2<=0" << "+Forest(" + Text("x=0") + ", " + Text("x-1=0") + ")" << true
        << -1;
    // A quotient is zero only where its numerator is. At x = -3 it has no value, so x + 3 = 0 must
    // not join the result.
    QTest::newRow("regression: a denominator's zero solves no equation")
        << "+Equal(+Dive(+Parenthesis(+Plus(+Literal x, -Value 1)), "
           "+Parenthesis(+Plus(+Literal x, +Value 3))), +Value 0)"
        << Text("x-1=0") << true << -1;
    // clang-format on
}

void NonlinearSolvingTest::zeroProduct()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(bool, changed);
    QFETCH(int, message);
    auto harness = HarnessOn(relation);
    // The same step takes equations and inequalities, so the rows mix them. When it refuses, the
    // relation must come back untouched with the message pending.
    const StepOutcome outcome = RunSolverStep(*harness, SolveNonlinearInequality, kX, 15);
    QCOMPARE(outcome.relation, result);
    QCOMPARE(outcome.changed, changed);
    QCOMPARE(harness->problem.PendingMessage(), message);
    QCOMPARE(harness->Faults(), QString());
}

void NonlinearSolvingTest::exponentiateBothSides_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("noNumeric");
    // An even power gives a positive and a negative case, x = 3 and x = -3. For x^2 = 0 both would
    // be the same, so one line is expected.
    QTest::newRow("x^2 = 9 has two cases") << "x^2=9" << 2 << false;
    QTest::newRow("x^2 = 0 has one") << "x^2=0" << 1 << false;
    QTest::newRow("x^(2/3) = 4") << "x^(2/3)=4" << 1 << false;
    // Squaring gives x = 4, but the root of 4 is 2 and not -2. This is the row that expects the
    // step to set the flag read through NoNumericEvaluation.
    QTest::newRow("sqrt(x) = -2")
        << "+Equal(+Root/hidden(+Literal x, +Value 2), -Value 2)" << 1 << true;
    // clang-format on
}

void NonlinearSolvingTest::exponentiateBothSides()
{
    QFETCH(QString, relation);
    QFETCH(int, lines);
    QFETCH(bool, noNumeric);
    auto harness = HarnessOn(relation, 3);
    const StepOutcome outcome = RunSolverStep(*harness, ExponentiateBothSides, kX, 17);
    QVERIFY(outcome.changed);
    QCOMPARE(outcome.rules, QStringList{QStringLiteral("ExponentiateBothSides")});
    Node_Object *root = harness->problem.LastLine()->root;
    // Several cases are gathered under a forest with one child for each; a single case is the
    // relation itself and counts as 1.
    QCOMPARE(root->type == NodeType::Forest ? root->childCount : 1, lines);
    QCOMPARE(harness->problem.NoNumericEvaluation(), noNumeric);
    QCOMPARE(harness->Faults(), QString());
}

void NonlinearSolvingTest::rootOfAPowerSideSettlesAtTheRunsLevel_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::newRow("regression: (x^2 - 4)^3 = 1 settles at the run's level, not the user's")
        << "(x^2-4)^3=1";
    QTest::newRow("(x+1)^2 = 9") << "(x+1)^2=9";
    QTest::newRow("(2x-1)^3 = -8") << "(2x-1)^3=-8";
    // clang-format on
}

// A run that works at another view level than the user chose (a
// manipulation, a wizard's own steps) takes the root of a power side as the
// user would at that level: coarse levels settle both sides in the same step.
void NonlinearSolvingTest::rootOfAPowerSideSettlesAtTheRunsLevel()
{
    QFETCH(QString, relation);
    auto all = HarnessOn(relation, kVisibilityAll);
    const StepOutcome atAll = RunSolverStep(*all, RootOfPowerSide, kX);
    auto medium = HarnessOn(relation, kVisibilityMedium);
    const StepOutcome atMedium = RunSolverStep(*medium, RootOfPowerSide, kX);
    QVERIFY(atMedium.changed);
    // The two levels must give different relations. If they agreed, the comparison with the third
    // run below would pass whichever level the step had used.
    QVERIFY(atMedium.relation != atAll.relation);

    auto run = HarnessOn(relation, kVisibilityAll);
    StepOutcome atRunLevel;
    {
        // The run's level is changed only while this block lasts; the harness itself was built
        // with the finest level as the user's. A step that read the user's setting would give the
        // result of the first run and fail the comparison.
        StepFieldKeeper level(run->problem.RunVisibilityLevelField(), int(kVisibilityMedium));
        atRunLevel = RunSolverStep(*run, RootOfPowerSide, kX);
    }
    QCOMPARE(atRunLevel.relation, atMedium.relation);
    QCOMPARE(atRunLevel.rules, atMedium.rules);
    // The user's own setting must be as before, since only the level of the run was replaced.
    QCOMPARE(run->problem.UserSettings().visibilityLevel, int(kVisibilityAll));
    QCOMPARE(run->Faults(), QString());
    QCOMPARE(medium->Faults(), QString());
}

void NonlinearSolvingTest::divideByCommonFactor_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<bool>("changed");
    // The common factor x may be 0, and dividing by it would drop that root, so the step must
    // leave the relation alone. The common 2 in the next row can't be 0 and may go.
    QTest::newRow("regression: x^2 = 3x keeps its root 0") << "x^2=3x" << false;
    QTest::newRow("2x^2 = 4x loses the 2") << "2x^2=4x" << true;
    // clang-format on
}

void NonlinearSolvingTest::divideByCommonFactor()
{
    QFETCH(QString, relation);
    QFETCH(bool, changed);
    auto harness = HarnessOn(relation);
    const StepOutcome outcome = RunSolverStep(*harness, DivideByCommonFactor, kX, 21);
    QCOMPARE(outcome.changed, changed);
    // In both rows x must still be there: a step that divided it away completely would leave a
    // statement about numbers.
    QVERIFY(outcome.relation.contains(QStringLiteral("Literal x")));
    if (!changed)
        QCOMPARE(outcome.relation, Text(relation));
    QCOMPARE(harness->Faults(), QString());
}

// The stages that rewrite a relation into one other relation, by stage.
SolverStep StageStep(int stage)
{
    // The numbers are those in the stage column of stageRewrites_data, and the same number is
    // given to RunSolverStep as the starting stage. A row with another stage needs a case here, or
    // a null step is passed on.
    switch (stage) {
    case 24:
        return EquateExponents;
    case 30:
        return SubtractRightSide;
    case 42:
        return SwitchSidesStep;
    case 47:
        return GatherLogTerms;
    case 49:
        return LogToExponentialForm;
    default:
        return nullptr;
    }
}

void NonlinearSolvingTest::stageRewrites_data()
{
    // clang-format off
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    // The stage after the step is part of the result: 0 after equating exponents or leaving the
    // logarithm, 48 after gathering the logarithms, and still 42 after switching sides.
    QTest::addColumn<int>("stageAfter");
    QTest::newRow("2^x = 3^x") << 24 << "2^x=3^x" << Text("x=0") << 0;
    QTest::newRow("2^x = 2^3") << 24 << "2^x=2^3" << Text("x=3") << 0;
    // The minus belongs to the exponent and must come down with it, giving -x = 3. Without it the
    // result would be x = 3, and 2^(-3) is not 2^3.
    QTest::newRow("2^(-x) = 2^3 keeps the exponent's sign")
        << 24 << "+Equal(+Power(+Value 2, -Literal x), +Power(+Value 2, +Value 3))"
        << "+Equal(-Literal x, +Value 3)" << 0;
    // Without x there is nothing to isolate, so all goes to the left: a - 2b = 0. The counter ends
    // one stage lower, at 29, while a = a collapses to 0 = 0 and stays at 30.
    QTest::newRow("a = 2b without x") << 30 << "a=2b"
        << "+Equal(+Plus(+Literal a, -Multiply(+Value 2, +Literal b)), +Value 0)" << 29;
    QTest::newRow("a = a without x") << 30 << "a=a" << Text("0=0") << 30;
    QTest::newRow("x = 2|x-1| is switched")
        << 42 << "+Equal(+Literal x, +Multiply(+Value 2, +Abs(+Plus(+Literal x, -Value 1))))"
        << "+Equal(+Multiply(+Value 2, +Abs(+Plus(+Literal x, -Value 1))), +Literal x)" << 42;
    // The logarithm on the right is subtracted, and log(x) - log(x-1) becomes the logarithm of
    // x/(x-1), so that a single logarithm equals 1.
    QTest::newRow("log(x) = 1 + log(x-1) gathers the logarithms")
        << 47
        << "+Equal(+Log log(+Parenthesis(+Literal x), +Value 10), +Plus(+Value 1, +Log "
           "log(+Parenthesis(+Plus(+Literal x, -Value 1)), +Value 10)))"
        << "+Equal(+Log log(+Parenthesis(+Dive(+Literal x, +Plus(+Literal x, -Value 1))), "
           "+Value 10), +Value 1)"
        << 48;
    const QString logX = QStringLiteral("+Log log(+Parenthesis(+Literal x), %1)");
    // The power is written on the left and the argument of the logarithm on the right, so the
    // sides change places: 2^3 = x.
    QTest::newRow("log_2(x) = 3")
        << 49 << "+Equal(" + logX.arg("+Value 2") + ", +Value 3)"
        << "+Equal(+Power(+Value 2, +Value 3), +Parenthesis(+Literal x))" << 0;
    // Because the sides change places, the sign is mirrored: log_2(x) >= 3 means x >= 8, which is
    // written 8 <= x.
    QTest::newRow("log_2(x) >= 3")
        << 49 << "+GreaterThanOrEqual(" + logX.arg("+Value 2") + ", +Value 3)"
        << "+LessThanOrEqual(+Power(+Value 2, +Value 3), +Parenthesis(+Literal x))" << 0;
    // For a base below 1 the logarithm falls as x grows, so log(x) < 3 means x > 0.5^3 = 0.125.
    // Changing the sides mirrors that once more, to 0.125 < x, and the two turns cancel.
    QTest::newRow("regression: a base below 1 keeps the direction")
        << 49 << "+LessThan(" + logX.arg("+Value 0.5") + ", +Value 3)"
        << "+LessThan(+Power(+Value 0.5, +Value 3), +Parenthesis(+Literal x))" << 0;
    // With base 2 the logarithm rises, so x < 8 holds, and only the change of sides turns the
    // sign: 8 > x.
    QTest::newRow("a base above 1 turns it")
        << 49 << "+LessThan(" + logX.arg("+Value 2") + ", +Value 3)"
        << "+GreaterThan(+Power(+Value 2, +Value 3), +Parenthesis(+Literal x))" << 0;
    // clang-format on
}

// Each stage rewrites its relation into the one expected, and leaves the
// stage counter where the machine goes on.
void NonlinearSolvingTest::stageRewrites()
{
    QFETCH(int, stage);
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(int, stageAfter);
    auto harness = HarnessOn(relation);
    const StepOutcome outcome = RunSolverStep(*harness, StageStep(stage), kX, stage);
    QVERIFY(outcome.changed);
    QCOMPARE(outcome.relation, result);
    QCOMPARE(outcome.stage, stageAfter);
    QCOMPARE(harness->Faults(), QString());
}

void NonlinearSolvingTest::absoluteValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("message");
    // The second case is the negated inside of the bars, kept in brackets. For a longer inside,
    // such as x - 1 further down, the brackets are what makes the minus apply to the whole sum.
    QTest::newRow("|x| = 5")
        << "+Equal(+Abs(+Literal x), +Value 5)"
        << "+Forest(+Equal(+Literal x, +Value 5), +Equal(-Parenthesis(+Literal x), +Value 5))"
        << -1;
    QTest::newRow("5 = |x| is switched first")
        << "+Equal(+Value 5, +Abs(+Literal x))"
        << "+Forest(+Equal(+Literal x, +Value 5), +Equal(-Parenthesis(+Literal x), +Value 5))"
        << -1;
    // With 0 on the right the positive and the negative case are the same equation, so there is
    // one and no forest.
    QTest::newRow("|2x+1| = 0")
        << "+Equal(+Abs(+Plus(+Multiply(+Value 2, +Literal x), +Value 1)), +Value 0)"
        << "+Equal(+Plus(+Multiply(+Value 2, +Literal x), +Value 1), +Value 0)" << -1;
    QTest::newRow("-|x| = 5 has no solution")
        << "+Equal(-Abs(+Literal x), +Value 5)" << kEmpty << -1;
    // The minus signs of both sides cancel first. With only one of them, as in the row before, a
    // value of at most 0 would have to equal 5, which has no solution.
    QTest::newRow("-|x| = -5 is |x| = 5")
        << "+Equal(-Abs(+Literal x), -Value 5)"
        << "+Forest(+Equal(+Literal x, +Value 5), +Equal(-Parenthesis(+Literal x), +Value 5))"
        << -1;
    QTest::newRow("regression: |x| = -x is x <= 0")
        << "+Equal(+Abs(+Literal x), -Literal x)" << "+LessThanOrEqual(+Literal x, +Value 0)"
        << -1;
    // The split alone does not look at the sign of -2x. It keeps both cases, and the false one is
    // removed later by the check of the full run.
    QTest::newRow("regression: |x-1| = -2x is split")
        << "+Equal(+Abs(+Plus(+Literal x, -Value 1)), +Multiply(-Value 2, +Literal x))"
        << "+Forest(+Equal(+Plus(+Literal x, -Value 1), +Multiply(-Value 2, +Literal x)), "
           "+Equal(-Parenthesis(+Plus(+Literal x, -Value 1)), +Multiply(-Value 2, +Literal x)))"
        << -1;
    // Two numbers have the same absolute value when they are equal or opposite, so two cases are
    // enough and the bars disappear on both sides. The second gives x = 1, where both absolute
    // values are 1.
    QTest::newRow("|x| = |x-2|")
        << "+Equal(+Abs(+Literal x), +Abs(+Plus(+Literal x, -Value 2)))"
        << "+Forest(+Equal(+Literal x, +Plus(+Literal x, -Value 2)), "
           "+Equal(-Parenthesis(+Literal x), +Plus(+Literal x, -Value 2)))"
        << -1;
    QTest::newRow("-|x| = -|x-2| is |x| = |x-2|")
        << "+Equal(-Abs(+Literal x), -Abs(+Plus(+Literal x, -Value 2)))"
        << "+Forest(+Equal(+Literal x, +Plus(+Literal x, -Value 2)), "
           "+Equal(-Parenthesis(+Literal x), +Plus(+Literal x, -Value 2)))"
        << -1;
    // The left side is at least 0 and the right at most 0, so both would have to be 0, at x = 0
    // and x = 2 at once. Splitting into signs would give x = 1, where 1 = -1 fails.
    QTest::newRow("regression: |x| = -|x-2| is refused, not split")
        << "+Equal(+Abs(+Literal x), -Abs(+Plus(+Literal x, -Value 2)))"
        << "+Equal(+Abs(+Literal x), -Abs(+Plus(+Literal x, -Value 2)))"
        << int(kCannotSolveEquationType);
    QTest::newRow("|x| = x is refused")
        << "+Equal(+Abs(+Literal x), +Literal x)" << "+Equal(+Abs(+Literal x), +Literal x)"
        << int(kCannotSolveEquationType);
    // clang-format on
}

void NonlinearSolvingTest::absoluteValue()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(int, message);
    auto harness = HarnessOn(relation);
    // The step as the equation machine runs it: its refusal becomes the
    // pending message.
    const auto step = [](SolveScope &scope, Node_Object *&node, const QString &names,
                         bool &changed) {
        const RuleOutcome split = SolveAbsoluteValue(scope, node, names);
        changed = split.changed;
        scope.context->problem->ReportOutcome(split);
    };
    const StepOutcome outcome = RunSolverStep(*harness, step, kX, 45);
    QCOMPARE(outcome.relation, result);
    // In these rows a step either rewrites the relation or refuses it, so the absence of a message
    // is the same as a change.
    QCOMPARE(outcome.changed, message < 0);
    QCOMPARE(harness->problem.PendingMessage(), message);
    QCOMPARE(harness->Faults(), QString());
}

void NonlinearSolvingTest::isolateAbsoluteValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("message");
    QTest::newRow("|x| + 2 = 7")
        << "+Equal(+Plus(+Abs(+Literal x), +Value 2), +Value 7)" << true << -1;
    QTest::newRow("|x|^2 = 4")
        << "+Equal(+Power(+Abs(+Literal x), +Value 2), +Value 4)" << false
        << int(kCannotSolveInequality);
    QTest::newRow("three absolute values")
        << "+Equal(+Plus(+Abs(+Literal x), +Abs(+Literal x), +Abs(+Literal x)), +Value 4)"
        << false << int(kCannotSolveEquationType);
    // clang-format on
}

void NonlinearSolvingTest::isolateAbsoluteValue()
{
    QFETCH(QString, relation);
    QFETCH(bool, changed);
    QFETCH(int, message);
    auto harness = HarnessOn(relation, 3);
    // The step as the equation machine runs it: its refusal becomes the
    // pending message.
    const auto step = [](SolveScope &scope, Node_Object *&node, const QString &names,
                         bool &changed) {
        const RuleOutcome isolated = IsolateAbsoluteValue(scope, node, names);
        changed = isolated.changed;
        scope.context->problem->ReportOutcome(isolated);
    };
    const StepOutcome outcome = RunSolverStep(*harness, step, kX, 40);
    QCOMPARE(outcome.changed, changed);
    QCOMPARE(harness->problem.PendingMessage(), message);
    // The absolute value must survive as a node of its own kind, whether the step moved terms or
    // refused. A literal named abs in its place would read alike but be out of reach of the split
    // that follows.
    QVERIFY(outcome.relation.contains(QStringLiteral("Abs(")));
    QVERIFY(!outcome.relation.contains(QStringLiteral("Literal abs")));
    if (!changed)
        QCOMPARE(outcome.relation, Text(relation));
    QCOMPARE(harness->Faults(), QString());
}

void NonlinearSolvingTest::isSingleAbsEquation_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    // Only the row with x on both sides counts as single. In |x| = 5 the right side is a number,
    // and the last row is no equation.
    QTest::addColumn<bool>("single");
    QTest::newRow("|x| = 5") << "+Equal(+Abs(+Literal x), +Value 5)" << false;
    QTest::newRow("|x-1| = -2x")
        << "+Equal(+Abs(+Plus(+Literal x, -Value 1)), +Multiply(-Value 2, +Literal x))" << true;
    QTest::newRow("an inequality")
        << "+LessThan(+Abs(+Literal x), +Literal x)" << false;
    // clang-format on
}

void NonlinearSolvingTest::isSingleAbsEquation()
{
    QFETCH(QString, relation);
    QFETCH(bool, single);
    auto harness = HarnessOn(relation);
    // The question is put to the scope directly, with no step run. The scope keeps using the
    // context given to it, so the context is declared first and outlives it.
    StepContext context(&harness->problem, false, false, &RunStepPass);
    SolveScope scope(&context);
    QCOMPARE(IsSingleAbsEquation(scope), single);
}

// x^2 = -c has the roots ±√c·i: with complex numbers on they are the
// answer, and they solve the problem; with them off the solving stops at
// the square, with the complex-numbers message, and writes no answer made
// of roots of negative numbers.
void NonlinearSolvingTest::aSquareEqualToANegativeNumber_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("message");
    // With the flag on, the root of the negative number is taken with i: x^2 = -4 gives 2i and
    // -2i, and 2x^2 + 18 = 0 is first brought to x^2 = -9. With it off, the last line stays at the
    // isolated square.
    QTest::newRow("x^2 + 1 = 0") << "x^2+1=0" << true << "x ∈ {i, -i}" << -1;
    QTest::newRow("x^2 + 4 = 0") << "x^2+4=0" << true << "x ∈ {2i, -2i}" << -1;
    QTest::newRow("x^2 = -1") << "x^2=-1" << true << "x ∈ {i, -i}" << -1;
    QTest::newRow("2x^2 + 18 = 0") << "2x^2+18=0" << true << "x ∈ {3i, -3i}" << -1;
    QTest::newRow("regression: x^2 + 1 = 0 without complex numbers has no answer of (-1)^(1/2)")
        << "x^2+1=0" << false << "x^2 = -1" << int(kComplexNumbersOff);
    QTest::newRow("x^2 = -4 without complex numbers")
        << "x^2=-4" << false << "x^2 = -4" << int(kComplexNumbersOff);
    // clang-format on
}

void NonlinearSolvingTest::aSquareEqualToANegativeNumber()
{
    QFETCH(QString, problem);
    QFETCH(bool, complex);
    QFETCH(QString, answer);
    QFETCH(int, message);
    // The flag is set before the harnesses are made and is in force for both turns of the loop,
    // including the substitution check.
    PackageFlagSetting imaginary(QStringLiteral("type/Literal/Im"), complex);
    // Each row is run with both values of the second constructor argument, and the line, the
    // message and the rules must be the same. The harness is built directly because HarnessOn does
    // not pass that argument on, so x has to be set as the unknown by hand.
    for (const bool real : {false, true}) {
        StepHarness harness(problem, real);
        harness.problem.SetSolveFor(kX);
        const QStringList lines = harness.RunToAnswer();
        QCOMPARE(AnswerText::Write(harness.problem.LastLine()->root), answer);
        QCOMPARE(harness.problem.PendingMessage(), message);
        // Holds for both settings of the flag: the problem is marked as having non-real solutions
        // even when they are not written out.
        QVERIFY(harness.problem.NonRealSolutions());
        // Taking the root and entering check mode must happen exactly when complex numbers are on.
        // Comparing with the flag tests both directions at once.
        QVERIFY2(harness.AllRules().contains(QStringLiteral("ExponentiateBothSides")) == complex,
                 qPrintable(lines.join('\n')));
        QCOMPARE(harness.problem.CheckMode(), complex);
        if (complex)
            QCOMPARE(ComplexAnswerFailures(harness), QStringList());
        QCOMPARE(harness.check.failures, QStringList());
        QCOMPARE(harness.Faults(), QString());
    }
}

// The set was built from the solved line alone, and x^x = 2 lost its
// root without a word.
void NonlinearSolvingTest::anUnsolvedFactorKeepsItsLine()
{
    // The first factor gives x = 1. The second, x^x = 2, has a root near 1.56 that the steps do
    // not reach, so x ∈ {1} would claim too little.
    StepHarness harness(QStringLiteral("(x-1)(x^x-2)=0"));
    harness.problem.SetSolveFor(kX);
    const QStringList lines = harness.RunToAnswer();
    const QString last = AnswerText::Write(harness.problem.LastLine()->root);
    // The power may be written with or without brackets around its exponent, and either spelling
    // shows that the factor is still in the last line.
    QVERIFY2(last.contains(QStringLiteral("x^x")) || last.contains(QStringLiteral("x^(x)")),
             qPrintable(lines.join(QStringLiteral(" | "))));
    QVERIFY(!last.contains(QStringLiteral("∈")));
    QCOMPARE(harness.Faults(), QString());
}

// Supplies the main function that creates the test object and runs its slots. The class is
// declared in a source file, so the generated moc code has to be included after it.
QTEST_MAIN(NonlinearSolvingTest)
#include "tst_nonlinearsolving.moc"
