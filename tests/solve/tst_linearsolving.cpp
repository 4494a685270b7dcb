// Solving step by step: the sides simplified, the forms that change the path, terms collected, the
// variable's side on the left, a minus sign dropped, the coefficient divided out.
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/StepContext.h"
#include "solve/CollectTerms.h"
#include "solve/EquationStages.h"
#include "solve/IsolateVariable.h"
#include "solve/SolveScope.h"
#include "support/AnswerLines.h"
#include "support/EqualityCheck.h"
#include "support/SolverSteps.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// This name goes to the harness and to each RunSolverStep call below, so the problem and the step
// under test work on the same variable.
const QString kX = QStringLiteral("x");

// A harness solving for x.
std::unique_ptr<StepHarness> HarnessOn(const QString &text, int visibility = 2)
{
    return SolverHarness(text, kX, visibility);
}

// Parses a tree text and writes it out again, so an expected value has the writer's own form. The
// rows that use it compare equal even where the hand-typed text and the writer would differ in
// form.
QString Written(const QString &text)
{
    return TreeText::Write(TreeText::Line(text)->root);
}

} // namespace

// Two kinds of tests share this class. solvesToTheValue lets the passes run from problem to answer
// and compares every line; the others call one step function at a fixed stage through
// RunSolverStep and compare what it left behind: the relation, and where it matters the changed
// flag, the next stage and the rule names. Every row or loop turn builds its own harness, so no
// tree or stage carries over from one case to the next.
class LinearSolvingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test pairs slots by name: the one ending in _data fills the table, then the slot without
    // the suffix runs once for each row. Renaming one of a pair without the other leaves the test
    // without its rows.
    void solvesToTheValue_data();
    void solvesToTheValue();

    void solveForVariable_data();
    void solveForVariable();
    void isNotIntegerPowerOf_data();
    void isNotIntegerPowerOf();
    void isNotIntegerPowerOfEndsForSmallBases();

    void collectTermsOnLeft_data();
    void collectTermsOnLeft();

    void variableToLeftSide_data();
    void variableToLeftSide();
    void factorLinearLeftSide();
    void dropNegativeSignLeft_data();
    void dropNegativeSignLeft();
    void powerAgainstNonZeroIsNotRewritten();
    void divideByCoefficient_data();
    void divideByCoefficient();
};

void LinearSolvingTest::initTestCase()
{
    // Qt Test calls initTestCase once before the first test, so the setting is in place before a
    // harness is built.
    AnswerLines::EnableAllTypes();
}

void LinearSolvingTest::solvesToTheValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // The lines after the problem, in the order Run returns them; the problem itself is not
    // listed. A step that is merged, split or shown at another visibility therefore changes the
    // list even when the answer stays right.
    QTest::addColumn<QStringList>("lines");
    const QString twoX = QStringLiteral("+Multiply(+Value 2, +Literal x)");
    // Reducing a fraction is a step that shows at Medium: the sides are
    // simplified after the division until it has shown. A denominator that
    // cancels whole leaves its numerator in the same step (x, not x/1).
    QTest::newRow("2x+4=10")
        << "2x+4=10"
        << QStringList{"+Equal(" + twoX + ", +Value 6)",
                       "+Equal(+Dive(" + twoX + ", +Value 2), +Dive(+Value 6, +Value 2))",
                       "+Equal(+Literal x, +Dive(+Multiply(+Value 2, +Value 3), +Value 2))",
                       "+Equal(+Literal x, +Value 3)"};
    // The 4 on the right is written as 2^2 rather than 2·2 before it cancels against the
    // denominator, which leaves 2. In the row above, 6 becomes 2·3 and leaves 3.
    QTest::newRow("2x+3=7")
        << "2x+3=7"
        << QStringList{"+Equal(" + twoX + ", +Value 4)",
                       "+Equal(+Dive(" + twoX + ", +Value 2), +Dive(+Value 4, +Value 2))",
                       "+Equal(+Literal x, +Dive(+Power(+Value 2, +Value 2), +Value 2))",
                       "+Equal(+Literal x, +Value 2)"};
    QTest::newRow("2x-3=7")
        << "2x-3=7"
        << QStringList{"+Equal(" + twoX + ", +Value 10)",
                       "+Equal(+Dive(" + twoX + ", +Value 2), +Dive(+Value 10, +Value 2))",
                       "+Equal(+Literal x, +Dive(+Multiply(+Value 2, +Value 5), +Value 2))",
                       "+Equal(+Literal x, +Value 5)"};
    // The first line already has the sides switched. 7 has no factor 2, so 7/2 stays a fraction
    // and the list is one line shorter than for 6/2 or 10/2.
    QTest::newRow("7=2x")
        << "7=2x"
        << QStringList{"+Equal(" + twoX + ", +Value 7)",
                       "+Equal(+Dive(" + twoX + ", +Value 2), +Dive(+Value 7, +Value 2))",
                       "+Equal(+Literal x, +Dive(+Value 7, +Value 2))"};
    // The problem is given as tree text, which puts the minus on the literal itself. A coefficient
    // of -1 needs no quotients: one line moves the sign to the right, giving x = -4.
    QTest::newRow("-x=4") << "+Equal(-Literal x, +Value 4)"
                          << QStringList{"+Equal(+Literal x, -Value 4)"};
    // In Integer arithmetic the logarithm stays exact: its value is no
    // whole number nor a simple fraction (it was once evaluated and written
    // as 232192809/100000000).
    QTest::newRow("2^x=5")
        << "2^x=5"
        << QStringList{"+Equal(+Literal x, +Log log(+Parenthesis(+Value 5), +Value 2))"};
    // clang-format on
}

// Every line as the passes write it, every step an equality, and the answer
// solves the problem.
void LinearSolvingTest::solvesToTheValue()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, lines);
    auto owned = HarnessOn(problem);
    StepHarness &harness = *owned;
    // Run has to come first: the checks below read the last line as the answer, and before the run
    // the last line is still the problem.
    QCOMPARE(harness.Run(), lines);
    // Comparing texts alone would accept a wrong expected line, so the last line is also put into
    // the first one. An empty list means that no substitution failed.
    QCOMPARE(
        SubstitutionFailures(harness.problem.FirstLine()->root, harness.problem.LastLine()->root),
        QStringList());
    QVERIFY(harness.problem.CheckMode());
    QCOMPARE(harness.Faults(), QString());
}

void LinearSolvingTest::solveForVariable_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    // The stage before the step; stageAfter is the one it leaves. The two results are separate:
    // 3^x = 3^(2x-1) keeps its relation, with changed false, and still moves from stage 1 to 21,
    // so a step can choose a path without writing anything.
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("stageAfter");
    QTest::addColumn<QStringList>("rules");

    // Used by the rows whose relation stays as it was: a step that changes nothing must not record
    // a rule either.
    const QStringList none;
    // 5 lies between 2^2 = 4 and 2^3 = 8, so no whole exponent fits. The step alone writes the
    // bare 5; the brackets around it in the 2^x=5 row of solvesToTheValue are not part of its
    // result.
    QTest::newRow("2^x = 5 needs a logarithm")
        << "2^x=5" << 1 << "+Equal(+Literal x, +Log log(+Value 5, +Value 2))" << true << 0
        << QStringList{"ExponentialToLogarithm"};
    QTest::newRow("e^x = 3")
        << "+Equal(+Power(+Literal exp, +Literal x), +Value 3)" << 1
        << Written("+Equal(+Literal x, +Log log(+Value 3, +Literal exp))") << true << 0
        << QStringList{"ExponentialToLogarithm"};
    // Regression: this wrote x = log_2(-8), a logarithm without a value: no
    // power of a positive base is negative.
    QTest::newRow("regression: 2^x = -8 has no solution")
        << "2^x=-8" << 1 << "+Multiply(+Literal x, +Literal belongsto, +Literal \u00C6)" << true
        << 0 << QStringList{"ExponentialNoSolution"};
    // Both sides carry a minus, so they cancel: -2^x = -5 is 2^x = 5, which has a logarithm.
    // Looking only at the negative right side would wrongly give the empty set of the row above.
    QTest::newRow("-2^x = -5: the logarithm of 5")
        << "+Equal(-Power(+Value 2, +Literal x), -Value 5)" << 1
        << "+Equal(+Literal x, +Log log(+Value 5, +Value 2))" << true << 0
        << QStringList{"ExponentialToLogarithm"};
    // 8 is 2^3, so IsNotIntegerPowerOf answers false and no logarithm is written. The stage stays
    // 1.
    QTest::newRow("2^x = 8 is left for the equal bases")
        << "2^x=8" << 1 << Written("+Equal(+Power(+Value 2, +Literal x), +Value 8)") << false
        << 1 << none;
    QTest::newRow("3^x = 3^(2x-1): equal bases")
        << "3^x=3^(2x-1)" << 1 << ParsedText("3^x=3^(2x-1)") << false << 21 << none;
    // Three factors hold x, so the product is split later from stage 13. In 5(x-1) = 0 below only
    // one factor does, and the stage stays 1.
    QTest::newRow("x(x-1)(x+2) = 0: the zero product path")
        << "x(x-1)(x+2)=0" << 1 << ParsedText("x(x-1)(x+2)=0") << false << 13 << none;
    QTest::newRow("5(x-1) = 0: one variable factor")
        << "5(x-1)=0" << 1 << ParsedText("5(x-1)=0") << false << 1 << none;
    // A fraction is zero only where its numerator is, so for an equation the denominator can go: x
    // = 0, where x+1 is 1.
    QTest::newRow("x/(x+1) = 0 loses its denominator")
        << "x/(x+1)=0" << 1 << ParsedText("x=0") << true << 1
        << QStringList{"DropDenominator"};
    // The minus of the fraction stays in front of the whole sum.
    QTest::newRow("0 = -(-2x + 5)/3 keeps its brackets, not 0 = --2x + 5")
        << "+Equal(+Value 0, -Dive(+Plus(-Multiply(+Value 2, +Literal x), +Value 5), +Value 3))"
        << 1 << "+Equal(+Value 0, -Parenthesis(+Plus(-Multiply(+Value 2, +Literal x), +Value 5)))"
        << true << 1 << QStringList{"DropDenominator"};
    // An inequality also depends on the sign of the denominator. At x = -2 the fraction is -2/-1 =
    // 2, which is not below zero although x is, so x < 0 would be a wrong result.
    QTest::newRow("x/(x+1) < 0 keeps it")
        << "x/(x+1)<0" << 1 << ParsedText("x/(x+1)<0") << false << 1 << none;
    // The sides differ by 0.000001, which counts as equal, and the stage moves from 29 to 30. The
    // next row differs by 0.0001, which does not. Together they bracket the tolerance.
    QTest::newRow("2.000001 = 2: equal up to rounding")
        << "2.000001=2" << 29 << ParsedText("0=0") << true << 30
        << QStringList{"EqualSidesCancel"};
    QTest::newRow("2.0001 = 2 is left")
        << "2.0001=2" << 29 << ParsedText("2.0001=2") << false << 29 << none;
    // clang-format on
}

void LinearSolvingTest::solveForVariable()
{
    QFETCH(QString, relation);
    QFETCH(int, stage);
    QFETCH(QString, result);
    QFETCH(bool, changed);
    QFETCH(int, stageAfter);
    QFETCH(QStringList, rules);
    auto owned = HarnessOn(relation);
    // The step runs once, without the passes around it, so the relation compared below is what the
    // step wrote before anything was simplified.
    const StepOutcome outcome = RunSolverStep(*owned, SolveForVariable, kX, stage);
    QCOMPARE(outcome.relation, result);
    QCOMPARE(outcome.changed, changed);
    QCOMPARE(outcome.stage, stageAfter);
    QCOMPARE(outcome.rules, rules);
    QCOMPARE(owned->Faults(), QString());
}

void LinearSolvingTest::isNotIntegerPowerOf_data()
{
    // clang-format off
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("value");
    // True sends SolveForVariable to the logarithm, false leaves the equation for the equal bases.
    QTest::addColumn<bool>("notPower");
    QTest::newRow("8 is 2^3") << "+Value 2" << "+Value 8" << false;
    // The exponent 1 counts as a whole power, so a value equal to its base is found.
    QTest::newRow("8 is 8^1") << "+Value 8" << "+Value 8" << false;
    // A negative base reaches a positive value through an even exponent, so a test that rejects
    // differing signs at once would get this row wrong.
    QTest::newRow("4 is (-2)^2") << "-Value 2" << "+Value 4" << false;
    QTest::newRow("5 is no power of 2") << "+Value 2" << "+Value 5" << true;
    QTest::newRow("a negative value") << "+Value 2" << "-Value 8" << true;
    // A base without a numeric value cannot be shown to have a whole exponent, so the answer is
    // true.
    QTest::newRow("a letter") << "+Literal a" << "+Value 8" << true;
    // clang-format on
}

void LinearSolvingTest::isNotIntegerPowerOf()
{
    QFETCH(QString, base);
    QFETCH(QString, value);
    QFETCH(bool, notPower);
    auto b = TreeText::Line(base);
    auto c = TreeText::Line(value);
    QCOMPARE(IsNotIntegerPowerOf(b->root, c->root), notPower);
}

// Regression: powers of a base between -1 and 1, or of 1, never grow past
// the value, so the search for a whole exponent never ended (1^x = 5,
// 0.5^x = 3).
void LinearSolvingTest::isNotIntegerPowerOfEndsForSmallBases()
{
    // No base here reaches 5: 1 and -1 keep the size 1, 0 stays 0, and 0.5 and -0.5 halve in size
    // with each further exponent. Each must answer true and, above all, return.
    for (const char *base : {"+Value 1", "+Value 0.5", "-Value 1", "+Value 0", "-Value 0.5"}) {
        auto b = TreeText::Line(base);
        auto c = TreeText::Line("+Value 5");
        // The loop has no named rows, so the base is passed along as the failure message.
        QVERIFY2(IsNotIntegerPowerOf(b->root, c->root), base);
    }
    auto owned = HarnessOn("0.5^x=3");
    const StepOutcome outcome = RunSolverStep(*owned, SolveForVariable, kX, 1);
    QCOMPARE(outcome.relation, "+Equal(+Literal x, +Log log(+Value 3, +Value 0.5))");
    QCOMPARE(owned->Faults(), QString());
}

void LinearSolvingTest::collectTermsOnLeft_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("stageAfter");

    // The step adds -3 to both sides and leaves the sums open, so the line shows the move itself.
    // Simplifying them later gives 2x = 4.
    QTest::newRow("2x+3=7: the number moves right")
        << "2x+3=7"
        << "+Equal(+Plus(+Multiply(+Value 2, +Literal x), +Value 3, +Parenthesis(+Plus(-Value 3))), "
           "+Plus(+Value 7, +Parenthesis(+Plus(-Value 3))))"
        << true << 6;
    // x also occurs as a square, so the whole right side is moved: adding -5x+6 to both sides
    // leaves x^2-5x+6 = 0 once simplified. Stage 13 is also where the zero product row of
    // solveForVariable ends.
    QTest::newRow("x^2=5x-6: everything moves left")
        << "x^2=5x-6" << ParsedText("x^2+(-5x+6)=5x-6+(-5x+6)") << true << 13;
    QTest::newRow("2^x-8=0: the two terms separated")
        << "2^x-8=0" << ParsedText("2^x-8+8=0+8") << true << 19;
    // This row and the two below change nothing; only the stage tells them apart: 39 for the
    // absolute value, 31 without the variable, and 5, the stage passed in, when the terms are
    // already in place.
    QTest::newRow("|x-1|=3: the absolute-value path")
        << "|x-1|=3" << ParsedText("|x-1|=3") << false << 39;
    QTest::newRow("3=5: no variable") << "3=5" << ParsedText("3=5") << false << 31;
    QTest::newRow("2x=4: nothing to move") << "2x=4" << ParsedText("2x=4") << false << 5;
    // clang-format on
}

// At visibility All the moved terms wait for the next, visible step.
void LinearSolvingTest::collectTermsOnLeft()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(bool, changed);
    QFETCH(int, stageAfter);
    // The 4 replaces the default visibility of 2.
    auto owned = HarnessOn(relation, 4);
    const StepOutcome outcome = RunSolverStep(*owned, CollectTermsOnLeft, kX, 5);
    QCOMPARE(outcome.relation, result);
    QCOMPARE(outcome.changed, changed);
    QCOMPARE(outcome.stage, stageAfter);
    QCOMPARE(owned->Faults(), QString());
}

void LinearSolvingTest::variableToLeftSide_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("rules");
    QTest::newRow("7 = 2x") << "7=2x" << ParsedText("2x=7") << QStringList{"SwitchSides"};
    // Switching the sides also turns the relation around: 3 < x becomes x > 3, not x < 3.
    QTest::newRow("3 < x") << "3<x" << ParsedText("x>3") << QStringList{"SwitchSides"};
    QTest::newRow("x on the left already") << "x=3" << ParsedText("x=3") << QStringList();
    // clang-format on
}

void LinearSolvingTest::variableToLeftSide()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(QStringList, rules);
    auto owned = HarnessOn(relation);
    const StepOutcome outcome = RunSolverStep(*owned, VariableToLeftSide, kX, 7);
    QCOMPARE(outcome.relation, result);
    QCOMPARE(outcome.rules, rules);
    QCOMPARE(owned->Faults(), QString());
}

// a·x + b·x = 5 becomes x·(a + b) = 5.
void LinearSolvingTest::factorLinearLeftSide()
{
    // a and b are letters too, but only x is solved for, so they act as its coefficients.
    auto owned = HarnessOn("a*x+b*x=5");
    const StepOutcome outcome = RunSolverStep(*owned, FactorLinearLeftSide, kX, 8);
    QVERIFY(outcome.changed);
    QCOMPARE(outcome.relation, ParsedText("x*(a+b)=5"));
    QCOMPARE(outcome.rules, QStringList{"FactorLeftSide"});
    QCOMPARE(owned->Faults(), QString());
}

void LinearSolvingTest::dropNegativeSignLeft_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("changed");
    QTest::newRow("-x = 0") << "+Equal(-Literal x, +Value 0)" << ParsedText("x=0") << true;
    // The pass takes the bracket away afterwards.
    QTest::newRow("-(x-2) > 0")
        << "+GreaterThan(-Parenthesis(+Plus(+Literal x, -Value 2)), +Value 0)"
        << "+LessThan(+Parenthesis(+Plus(+Literal x, -Value 2)), +Value 0)" << true;
    // An even power is never negative, so x^2 <= 0 leaves only x = 0, and x^2 > 0 leaves
    // everything but zero, written as two relations. An odd power keeps the sign of x, so x^3 >= 0
    // becomes x >= 0.
    QTest::newRow("x^2 <= 0") << "x^2<=0" << ParsedText("x=0") << true;
    QTest::newRow("x^2 > 0") << "x^2>0" << ParsedText("x>0,x<0") << true;
    QTest::newRow("x^3 >= 0") << "x^3>=0" << ParsedText("x>=0") << true;
    // No real x makes a square negative and every real x makes it at least zero, so neither this
    // relation nor the next has a bound on x to write; both stay.
    QTest::newRow("x^2 < 0 stays") << "x^2<0" << ParsedText("x^2<0") << false;
    QTest::newRow("x^2 >= 0 stays") << "x^2>=0" << ParsedText("x^2>=0") << false;
    // clang-format on
}

void LinearSolvingTest::dropNegativeSignLeft()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(bool, changed);
    auto owned = HarnessOn(relation);
    const StepOutcome outcome = RunSolverStep(*owned, DropNegativeSignLeft, kX, 9);
    QCOMPARE(outcome.relation, result);
    QCOMPARE(outcome.changed, changed);
    QCOMPARE(owned->Faults(), QString());
}

// Regression: a power compared with a number other than zero was rewritten
// as if compared with zero: x² > 3 became x > 3, x < 3.
void LinearSolvingTest::powerAgainstNonZeroIsNotRewritten()
{
    // Taking the root is valid here only against zero: x = 1 fits x < 3, yet 1^2 > 3 is false.
    for (const char *text : {"x^2>3", "x^3>=5", "x^2<=4"}) {
        auto owned = HarnessOn(text);
        const StepOutcome outcome = RunSolverStep(*owned, DropNegativeSignLeft, kX, 9);
        QCOMPARE(outcome.relation, ParsedText(text));
        QVERIFY2(!outcome.changed, text);
        QCOMPARE(owned->Faults(), QString());
    }
}

void LinearSolvingTest::divideByCoefficient_data()
{
    // clang-format off
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("rules");
    // The quotients are written but not yet reduced; cancelling 3x/3 and 6/3 belongs to a later
    // simplification.
    QTest::newRow("3x = 6") << "3x=6" << ParsedText("3x/3=6/3")
                            << QStringList{"DivideByCoefficient"};
    // Dividing by -3 reverses the relation: x = 0 solves -3x < 6, and it gives 0 > -2 after the
    // division.
    QTest::newRow("-3x < 6: reversed")
        << "+LessThan(-Multiply(+Value 3, +Literal x), +Value 6)"
        << "+GreaterThan(+Dive(-Multiply(+Value 3, +Literal x), -Value 3), +Dive(+Value 6, -Value 3))"
        << QStringList{"DivideByCoefficient"};
    // A coefficient of -1 takes another rule: the sign moves over at once instead of both sides
    // being divided by -1.
    QTest::newRow("-x = 4") << "+Equal(-Literal x, +Value 4)" << ParsedText("x=-4")
                            << QStringList{"MakeVariablePositive"};
    QTest::newRow("x = 4: nothing to divide") << "x=4" << ParsedText("x=4") << QStringList();
    // clang-format on
}

void LinearSolvingTest::divideByCoefficient()
{
    QFETCH(QString, relation);
    QFETCH(QString, result);
    QFETCH(QStringList, rules);
    auto owned = HarnessOn(relation, 4);
    const StepOutcome outcome = RunSolverStep(*owned, DivideByCoefficient, kX, 10);
    QCOMPARE(outcome.relation, result);
    QCOMPARE(outcome.rules, rules);
    // The stage stays at 10 in every row, whether or not something was divided.
    QCOMPARE(outcome.stage, 10);
    QCOMPARE(owned->Faults(), QString());
}

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included below the class; without it the program does not link.
QTEST_MAIN(LinearSolvingTest)
#include "tst_linearsolving.moc"
