// Everyday equations, inequalities and systems solved through the Simplify all command with the
// program's packages and the default solution settings: the answer, each step an equality, the
// answer substituted, extraneous values dropped.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/SolutionParameters.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepChecks.h"
#include "support/AnswerText.h"
#include "support/EqualityCheck.h"
#include "support/FakePage.h"
#include "support/IntervalSamples.h"
#include "support/MessageBoxRecorder.h"
#include "support/ProblemText.h"
#include "support/ProgramPackages.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

constexpr int kDefaultMethod = -1;

// A solving page as a new worksheet gives it: the default solution
// settings, visibility Medium; the problem as StartProblemText reads it.
struct SolvingProblem : FakePage
{
    explicit SolvingProblem(const QString &text, int method = kDefaultMethod, bool real = false)
    {
        solveMode = true;
        const SolutionParameters defaults;
        data->EditSettings().visibilityLevel = kVisibilityMedium;
        data->EditSettings().systemMethod =
            method == kDefaultMethod ? defaults.systemMethod : method;
        data->EditSettings().quadraticMethod = defaults.quadraticMethod;
        data->EditSettings().realArithmetic = real || defaults.arithmetic != 0;
        data->EditSettings().intervalNotation = defaults.inequalityNotation != 0;
        data->EditSettings().angleUnit = defaults.angleUnit;
        TestSupport::StartProblemText(*this, text);
    }
    SolvingProblem(const SolvingProblem &) = delete;
    SolvingProblem &operator=(const SolvingProblem &) = delete;

    QString Answer() const { return AnswerText::Write(data->LastLine()->root); }
};

const QString kNoSolution = QStringLiteral("x ∈ ∅");

} // namespace

class SolveAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void solveAllGivesTheAnswer_data();
    void solveAllGivesTheAnswer();
    void inconsistentSystemIsReported_data();
    void inconsistentSystemIsReported();
    void dependentSystemHasAParametricAnswer_data();
    void dependentSystemHasAParametricAnswer();
    void dependentSystemWithAnExplicitEquation_data();
    void dependentSystemWithAnExplicitEquation();
    void cramersRuleThatGivesNoAnswerSaysWhy_data();
    void cramersRuleThatGivesNoAnswerSaysWhy();
    void intervalAnswerIsCheckedInside_data();
    void intervalAnswerIsCheckedInside();
    void statementWithoutVariableGetsItsVerdict_data();
    void statementWithoutVariableGetsItsVerdict();
};

void SolveAnswersTest::initTestCase()
{
    QString error;
    QVERIFY2(TestSupport::LoadProgramPackages(&error), qPrintable(error));
}

void SolveAnswersTest::solveAllGivesTheAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("real");
    // The answer as AnswerText writes it: a fraction's numerator is not
    // bracketed (Root(5, 2) + 3/2 reads (√5 + 3)/2).
    QTest::addColumn<QString>("answer");
    const QString log10 = QStringLiteral("+Log log(%1, +Value 10)");
    // Regression: the trial pass that decides whether a line shows set
    // check mode, so the solver never checked an answer that may be
    // extraneous; a zero denominator or a logarithm of a negative number in
    // the check stopped it with "Can not divide by zero." or kept the value.
    QTest::newRow("regression: √x = -2 has no solution")
        << "+Equal(+Root/hidden(+Literal x, +Value 2), -Value 2)" << kDefaultMethod << false
        << kNoSolution;
    QTest::newRow("regression: |x| = x - 2 has no solution")
        << "|x|=x-2" << kDefaultMethod << false << kNoSolution;
    QTest::newRow("regression: x/(x-1) = 1/(x-1) has no solution")
        << "x/(x-1)=1/(x-1)" << kDefaultMethod << false << kNoSolution;
    QTest::newRow("regression: x + 6/(x-3) = 3 + 6/(x-3) has no solution")
        << "x+6/(x-3)=3+6/(x-3)" << kDefaultMethod << false << kNoSolution;
    QTest::newRow("regression: log x + log(x-1) = 2 keeps the positive root")
        << QStringLiteral("+Equal(+Plus(%1, %2), +Value 2)")
               .arg(log10.arg("+Literal x"), log10.arg("+Parenthesis(+Plus(+Literal x, -Value 1))"))
        << kDefaultMethod << false << "x = Root(401, 2) + 1/2";
    QTest::newRow("√(x+3) = x + 1 drops -2") << "+Equal(+Root/hidden(+Plus(+Literal x, +Value 3), "
                                                "+Value 2), +Plus(+Literal x, +Value 1))"
                                             << kDefaultMethod << false << "x = 1";
    // Regression: squaring -10√x left 10^2·x, and 10^2·x/10^2 = 576/10^2
    // stopped with "Unable to solve equations of this type.".
    QTest::newRow("regression: √(x+1) + √x = 5")
        << "+Equal(+Plus(+Root/hidden(+Plus(+Literal x, +Value 1), +Value 2), "
           "+Root/hidden(+Literal x, +Value 2)), +Value 5)"
        << kDefaultMethod << false << "x = 144/25";
    QTest::newRow("10^2·x = 24^2, the power evaluated first")
        << "10^2*x=24^2" << kDefaultMethod << false << "x = 144/25";
    QTest::newRow("1/x = 2 is checked and kept") << "1/x=2" << kDefaultMethod << false << "x = 1/2";
    // Regression: the quadratic formula renamed its roots x1 and x2, and
    // the answer lost them.
    QTest::newRow("regression: x^2 - 3x + 1 = 0 has two irrational roots")
        << "x^2-3x+1=0" << kDefaultMethod << false << "x ∈ {Root(5, 2) + 3/2, -Root(5, 2) + 3/2}";
    QTest::newRow("regression: x^2 + 1 = 3x has two irrational roots")
        << "x^2+1=3x" << kDefaultMethod << false << "x ∈ {Root(5, 2) + 3/2, -Root(5, 2) + 3/2}";
    // Regression: in Real arithmetic 0.5x/0.5 = 1/0.5 stopped with "Unable
    // to solve equations of this type.": decimals have no primes to cancel.
    QTest::newRow("regression: 0.5x + 1 = 2 in Real arithmetic")
        << "0.5x+1=2" << kDefaultMethod << true << "x = 2";
    QTest::newRow("-0.5x + 1 = 2 in Real arithmetic")
        << "-0.5x+1=2" << kDefaultMethod << true << "x = -2";
    QTest::newRow("0.5x + 1 = 2 in Integer arithmetic")
        << "0.5x+1=2" << kDefaultMethod << false << "x = 2";
    // Regression: in Integer arithmetic the logarithm was evaluated and the
    // decimal turned into 232192809/100000000; 1^x = 5 answered log_1(5).
    QTest::newRow("regression: 2^x = 5 in Integer arithmetic is exact")
        << "2^x=5" << kDefaultMethod << false << "x = Log((5), 2)";
    QTest::newRow("2^x = 5 in Real arithmetic is a decimal")
        << "2^x=5" << kDefaultMethod << true << "x = 2.32192809";
    // Regression: the decimal base became (1/2)^x, then 1 = 3·2^x, which
    // was refused with "Unable to solve equations of this type.".
    QTest::newRow("regression: 0.5^x = 3 in Integer arithmetic")
        << "0.5^x=3" << kDefaultMethod << false << "x = Log((1/3), 2)";
    QTest::newRow("0.5^x = 3 in Real arithmetic")
        << "0.5^x=3" << kDefaultMethod << true << "x = -1.5849625";
    QTest::newRow("3·2^x = 1, the coefficient divided out")
        << "3*2^x=1" << kDefaultMethod << false << "x = Log((1/3), 2)";
    QTest::newRow("1 = 3·2^x, the sides switched") << "1=3*2^x" << kDefaultMethod << false
                                                  << "x = Log((1/3), 2)";
    // Regression: this stopped at 3·2^x = 2^3·3.
    QTest::newRow("regression: 3·2^x = 24 is whole")
        << "3*2^x=24" << kDefaultMethod << false << "x = 3";
    QTest::newRow("2^x = 8 is whole") << "2^x=8" << kDefaultMethod << false << "x = 3";
    // Regression: the cases of |x| were solved inside the square and ended
    // as x = 2; -x = 2; x ∈ ∅.
    QTest::newRow("regression: |x|^2 = 4 has two solutions")
        << "+Equal(+Power(+Abs(+Literal x), +Value 2), +Value 4)" << kDefaultMethod << false
        << "x ∈ {2, -2}";
    // Regression: by Elimination in Real arithmetic the scaled decimals grew
    // without end.
    QTest::newRow("regression: a decimal system by Elimination in Real arithmetic")
        << "0.5x+1.5y=2;1.5x-0.5y=1" << 0 << true << "x = 1; y = 1";
    QTest::newRow("regression: 1^x = 5 has no solution")
        << "1^x=5" << kDefaultMethod << false << kNoSolution;
    // Regression: the check wrote log_8(2) as 0.33333333, then as the
    // fraction 33333333/100000000, and rejected the right root; a
    // logarithm of a power of the base is its exact fraction.
    const QString logOfX =
        QStringLiteral("+Equal(+Log log(+Parenthesis(+Literal x), +Value %1), %2Dive(+Value %3, +Value 3))");
    QTest::newRow("regression: log_8 x = 1/3 keeps its root")
        << logOfX.arg("8", "+", "1") << kDefaultMethod << false << "x = 2";
    QTest::newRow("regression: log_8 x = 2/3 keeps its root")
        << logOfX.arg("8", "+", "2") << kDefaultMethod << false << "x = 4";
    QTest::newRow("regression: log_8 x = 4/3 keeps its root")
        << logOfX.arg("8", "+", "4") << kDefaultMethod << false << "x = 16";
    QTest::newRow("regression: log_27 x = 1/3 keeps its root")
        << logOfX.arg("27", "+", "1") << kDefaultMethod << false << "x = 3";
    QTest::newRow("regression: log_27 x = 2/3 keeps its root")
        << logOfX.arg("27", "+", "2") << kDefaultMethod << false << "x = 9";
    QTest::newRow("regression: log_27 x = 4/3 keeps its root")
        << logOfX.arg("27", "+", "4") << kDefaultMethod << false << "x = 81";
    QTest::newRow("regression: log_64 x = 1/3 keeps its root")
        << logOfX.arg("64", "+", "1") << kDefaultMethod << false << "x = 4";
    QTest::newRow("regression: log_125 x = 2/3 keeps its root")
        << logOfX.arg("125", "+", "2") << kDefaultMethod << false << "x = 25";
    QTest::newRow("regression: log_1000 x = 1/3 keeps its root")
        << logOfX.arg("1000", "+", "1") << kDefaultMethod << false << "x = 10";
    QTest::newRow("log_8 x = -1/3")
        << logOfX.arg("8", "-", "1") << kDefaultMethod << false << "x = 1/2";
    QTest::newRow("log_8 x = 1/3 in Real arithmetic")
        << logOfX.arg("8", "+", "1") << kDefaultMethod << true << "x = 2";
    // Regression: the base of a logarithm is positive (and not 1), so the
    // negative root of x^4 = 81 solves no log_x(81) = 4.
    const QString logToX =
        QStringLiteral("+Equal(+Log log(+Parenthesis(+Value %1), +Literal x), +Value %2)");
    QTest::newRow("regression: log_x 81 = 4 drops -3")
        << logToX.arg(81).arg(4) << kDefaultMethod << false << "x = 3";
    QTest::newRow("regression: log_x 25 = 2 drops -5")
        << logToX.arg(25).arg(2) << kDefaultMethod << false << "x = 5";
    QTest::newRow("log_x 16 = 4 drops -2")
        << logToX.arg(16).arg(4) << kDefaultMethod << false << "x = 2";
    QTest::newRow("log_x 27 = 3") << logToX.arg(27).arg(3) << kDefaultMethod << false << "x = 3";
    // Regression: log_x(1) became 0 and 0 = 0 was answered x ∈ R; the base
    // of a logarithm is positive and not 1.
    const QString logOne = QStringLiteral("+Equal(+Log log(+Parenthesis(+Value 1), %1), +Value 0)");
    QTest::newRow("regression: log_x(1) = 0")
        << logOne.arg("+Literal x") << kDefaultMethod << false << "x ∈ (0, 1) ∪ (1, ∞)";
    QTest::newRow("log_(x - 2)(1) = 0")
        << logOne.arg("+Parenthesis(+Plus(+Literal x, -Value 2))") << kDefaultMethod << false
        << "x ∈ (2, 3) ∪ (3, ∞)";
    QTest::newRow("log_x(x) = 1")
        << "+Equal(+Log log(+Parenthesis(+Literal x), +Literal x), +Value 1)" << kDefaultMethod
        << false << "x ∈ (0, 1) ∪ (1, ∞)";
    QTest::newRow("log x - log x = 0")
        << QStringLiteral("+Equal(+Plus(%1, -Log log(+Literal x, +Value 10)), +Value 0)")
               .arg(log10.arg("+Literal x"))
        << kDefaultMethod << false << "x ∈ (0, ∞)";
    QTest::newRow("log_x(1) = 0 in Real arithmetic")
        << logOne.arg("+Literal x") << kDefaultMethod << true << "x ∈ (0, 1) ∪ (1, ∞)";
    // Regression: the solving of 5^x = √5 ended at x = log_5(√5): a
    // logarithm of a number written with radicals is the exponent that makes
    // the base that number, where that is a fraction; otherwise it stays.
    const QString logOf =
        QStringLiteral("+Equal(+Literal x, +Log log(+Parenthesis(%1), +Value %2))");
    const QString sqrtOf = QStringLiteral("+Root/hidden(+Value %1, +Value 2)");
    QTest::newRow("regression: x = log_5(√5)")
        << logOf.arg(sqrtOf.arg(5)).arg(5) << kDefaultMethod << false << "x = 1/2";
    QTest::newRow("x = log_2(2√2)")
        << logOf.arg(QStringLiteral("+Multiply(+Value 2, %1)").arg(sqrtOf.arg(2))).arg(2)
        << kDefaultMethod << false << "x = 3/2";
    QTest::newRow("x = log_4(∛4)")
        << logOf.arg(QStringLiteral("+Root(+Value 4, +Value 3)")).arg(4) << kDefaultMethod << false
        << "x = 1/3";
    QTest::newRow("x = log_9(√3)")
        << logOf.arg(sqrtOf.arg(3)).arg(9) << kDefaultMethod << false << "x = 1/4";
    QTest::newRow("x = log_5(√5) in Real arithmetic")
        << logOf.arg(sqrtOf.arg(5)).arg(5) << kDefaultMethod << true << "x = 0.5";
    QTest::newRow("x = log_5(√6) stays")
        << logOf.arg(sqrtOf.arg(6)).arg(5) << kDefaultMethod << false << "x = Log((Root(6, 2)), 5)";
    // Regression: e^x = -1 was answered with the logarithm of -1; no power
    // of e is zero or negative.
    const QString powerOfE = QStringLiteral("+Equal(%1Power(+Literal exp, +Literal x), %2)");
    QTest::newRow("regression: e^x = -1 has no solution")
        << powerOfE.arg("+", "-Value 1") << kDefaultMethod << false << kNoSolution;
    QTest::newRow("e^x = 0 has no solution")
        << powerOfE.arg("+", "+Value 0") << kDefaultMethod << false << kNoSolution;
    QTest::newRow("-e^x = 2 has no solution")
        << powerOfE.arg("-", "+Value 2") << kDefaultMethod << false << kNoSolution;
    QTest::newRow("-e^x = -1") << powerOfE.arg("-", "-Value 1") << kDefaultMethod << false
                               << "x = 0";
    // --- Logarithmic equations whose exponential form leaves a power of a number ---
    // Regression: log_2(x/343) = -2 became 2^(-2) = x/343, and the power of
    // the number was never evaluated once the logarithm was gone: the
    // solving stopped at x/7^3 = 2^(-2) with "Unable to solve equations of
    // this type.".
    const QString logToBase = QStringLiteral("+Log log(+Parenthesis(+Literal x), +Value %1)");
    const QString logOfN = QStringLiteral("+Log log(+Parenthesis(+Value %1), +Value %2)");
    QTest::newRow("regression: log_2 x = 3·log_2 7 - log_2 4")
        << QStringLiteral("+Equal(%1, +Plus(+Multiply(+Value 3, %2), -%3))")
               .arg(logToBase.arg(2), logOfN.arg(7).arg(2), logOfN.arg(4).arg(2).mid(1))
        << kDefaultMethod << false << "x = 343/4";
    QTest::newRow("regression: log_2 x - log_2 4 = log_2 5")
        << QStringLiteral("+Equal(+Plus(%1, -%2), %3)")
               .arg(logToBase.arg(2), logOfN.arg(4).arg(2).mid(1), logOfN.arg(5).arg(2))
        << kDefaultMethod << false << "x = 20";
    QTest::newRow("log_3 x = 2·log_3 5 - log_3 9")
        << QStringLiteral("+Equal(%1, +Plus(+Multiply(+Value 2, %2), -%3))")
               .arg(logToBase.arg(3), logOfN.arg(5).arg(3), logOfN.arg(9).arg(3).mid(1))
        << kDefaultMethod << false << "x = 25/9";
    QTest::newRow("log_2 x = 2·log_2 3 - log_2 8")
        << QStringLiteral("+Equal(%1, +Plus(+Multiply(+Value 2, %2), -%3))")
               .arg(logToBase.arg(2), logOfN.arg(3).arg(2), logOfN.arg(8).arg(2).mid(1))
        << kDefaultMethod << false << "x = 9/8";
    QTest::newRow("log_3 x - log_3 9 = log_3 2")
        << QStringLiteral("+Equal(+Plus(%1, -%2), %3)")
               .arg(logToBase.arg(3), logOfN.arg(9).arg(3).mid(1), logOfN.arg(2).arg(3))
        << kDefaultMethod << false << "x = 18";
    QTest::newRow("log x - log 100 = log 3")
        << QStringLiteral("+Equal(+Plus(%1, -%2), %3)")
               .arg(logToBase.arg(10), logOfN.arg(100).arg(10).mid(1), logOfN.arg(3).arg(10))
        << kDefaultMethod << false << "x = 300";
    QTest::newRow("log_2 x + log_2 4 = log_2 5")
        << QStringLiteral("+Equal(+Plus(%1, %2), %3)")
               .arg(logToBase.arg(2), logOfN.arg(4).arg(2), logOfN.arg(5).arg(2))
        << kDefaultMethod << false << "x = 5/4";
    QTest::newRow("log_2 x = log_2 3 + log_2 5")
        << QStringLiteral("+Equal(%1, +Plus(%2, %3))")
               .arg(logToBase.arg(2), logOfN.arg(3).arg(2), logOfN.arg(5).arg(2))
        << kDefaultMethod << false << "x = 15";
    // Regression: logarithms of the variable to two bases were refused;
    // log_4(x) is log_2(x)/2, and the sum one logarithm to the base 2.
    QTest::newRow("regression: log_2 x + log_4 x = 3")
        << QStringLiteral("+Equal(+Plus(%1, %2), +Value 3)").arg(logToBase.arg(2), logToBase.arg(4))
        << kDefaultMethod << false << "x = 4";
    QTest::newRow("log_2 x + log_8 x = 4")
        << QStringLiteral("+Equal(+Plus(%1, %2), +Value 4)").arg(logToBase.arg(2), logToBase.arg(8))
        << kDefaultMethod << false << "x = 8";
    QTest::newRow("log_3 x + log_9 x = 3")
        << QStringLiteral("+Equal(+Plus(%1, %2), +Value 3)").arg(logToBase.arg(3), logToBase.arg(9))
        << kDefaultMethod << false << "x = 9";
    QTest::newRow("log_4 x + log_2 x = 6")
        << QStringLiteral("+Equal(+Plus(%1, %2), +Value 6)").arg(logToBase.arg(4), logToBase.arg(2))
        << kDefaultMethod << false << "x = 16";
    QTest::newRow("log_2 x - log_4 x = 1")
        << QStringLiteral("+Equal(+Plus(%1, -%2), +Value 1)")
               .arg(logToBase.arg(2), logToBase.arg(4).mid(1))
        << kDefaultMethod << false << "x = 4";
    QTest::newRow("log_4 x + log_8 x = 5")
        << QStringLiteral("+Equal(+Plus(%1, %2), +Value 5)").arg(logToBase.arg(4), logToBase.arg(8))
        << kDefaultMethod << false << "x = 64";
    // The same power typed.
    QTest::newRow("regression: x/3 = 2^(-2)") << "x/3=2^(-2)" << kDefaultMethod << false
                                              << "x = 3/4";
    QTest::newRow("regression: 5/x = 2^(-2)") << "5/x=2^(-2)" << kDefaultMethod << false
                                              << "x = 20";
    QTest::newRow("x/343 = 2^(-2)") << "x/343=2^(-2)" << kDefaultMethod << false << "x = 343/4";
    QTest::newRow("-x/3 = 2^(-2)") << "-x/3=2^(-2)" << kDefaultMethod << false << "x = -3/4";
    QTest::newRow("x/5 = 3^(-1)") << "x/5=3^(-1)" << kDefaultMethod << false << "x = 5/3";
    QTest::newRow("x/2 = 10^(-3)") << "x/2=10^(-3)" << kDefaultMethod << false << "x = 1/500";
    QTest::newRow("x/3 > 2^(-2)") << "x/3>2^(-2)" << kDefaultMethod << false << "x ∈ (3/4, ∞)";
    // A number times a logarithm equal to a number.
    const QString timesLog = QStringLiteral(
        "+Equal(+Multiply(+Value %1, +Log log(+Parenthesis(+Plus(+Multiply(+Value %2, +Literal x), "
        "%3Value %4)), +Value %5)), %6Value %7)");
    QTest::newRow("3·log(3x + 3) = 0")
        << timesLog.arg(3).arg(3).arg("+").arg(3).arg(10).arg("+").arg(0) << kDefaultMethod << false
        << "x = -2/3";
    QTest::newRow("3·log_2(2x + 5) = -3")
        << timesLog.arg(3).arg(2).arg("+").arg(5).arg(2).arg("-").arg(3) << kDefaultMethod << false
        << "x = -9/4";
    QTest::newRow("2·log(2x - 1) = 0")
        << timesLog.arg(2).arg(2).arg("-").arg(1).arg(10).arg("+").arg(0) << kDefaultMethod << false
        << "x = 1";
    QTest::newRow("3·log_2(x + 1) = 0")
        << timesLog.arg(3).arg(1).arg("+").arg(1).arg(2).arg("+").arg(0) << kDefaultMethod << false
        << "x = 0";
    QTest::newRow("2·log(5x + 5) = 2")
        << timesLog.arg(2).arg(5).arg("+").arg(5).arg(10).arg("+").arg(2) << kDefaultMethod << false
        << "x = 1";
    // Regression: the trial of the second equation's variable counted as a
    // change of the pass, so the system stood still and was taken for its
    // answer; by elimination it ran on with growing coefficients.
    QTest::newRow("regression: x = 0; x/2 - 2y - 4z = -20; -y/2 - 3z = -17")
        << "x=0;x/2-2y-4z=-20;-y/2-3z=-17" << kDefaultMethod << false << "x = 0; y = -2; z = 6";
    QTest::newRow("regression: -3x/2 - y/3 = -5/6; -z = -5; -4x + 2y/3 + 3z = 29/3")
        << "-3x/2-y/3=-5/6;-z=-5;-4x+2y/3+3z=29/3" << kDefaultMethod << false
        << "x = 1; y = -2; z = 5";
    QTest::newRow("y = 0; y/2 - 2z - 4x = -20; -z/2 - 3x = -17")
        << "y=0;y/2-2z-4x=-20;-z/2-3x=-17" << kDefaultMethod << false << "x = 6; y = 0; z = -2";
    QTest::newRow("x = 1; x/3 - y + 2z = 5; y/2 + z = 3")
        << "x=1;x/3-y+2z=5;y/2+z=3" << kDefaultMethod << false << "x = 1; y = 2/3; z = 8/3";
    QTest::newRow("z = 5; -3x/2 - y/3 = -5/6; -4x + 2y/3 + 3z = 29/3")
        << "z=5;-3x/2-y/3=-5/6;-4x+2y/3+3z=29/3" << kDefaultMethod << false
        << "x = 1; y = -2; z = 5";
    QTest::newRow("x = 0; x/2 - 2y - 4z = -20; -y/2 - 3z = -17 by Substitution")
        << "x=0;x/2-2y-4z=-20;-y/2-3z=-17" << 1 << false << "x = 0; y = -2; z = 6";
    // Regression: by Elimination the first terms x and -y were paired, the
    // equations added without a variable removed, again and again.
    QTest::newRow("regression: x = 0; x/2 - 2y - 4z = -20; -y/2 - 3z = -17 by Elimination")
        << "x=0;x/2-2y-4z=-20;-y/2-3z=-17" << 0 << false << "x = 0; y = -2; z = 6";
    QTest::newRow("regression: -3x/2 - y/3 = -5/6; -z = -5; -4x + 2y/3 + 3z = 29/3 by Elimination")
        << "-3x/2-y/3=-5/6;-z=-5;-4x+2y/3+3z=29/3" << 0 << false << "x = 1; y = -2; z = 5";
    QTest::newRow("y = 0; y/2 - 2z - 4x = -20; -z/2 - 3x = -17 by Elimination")
        << "y=0;y/2-2z-4x=-20;-z/2-3x=-17" << 0 << false << "x = 6; y = 0; z = -2";
    QTest::newRow("x = 1; x/3 - y + 2z = 5; y/2 + z = 3 by Elimination")
        << "x=1;x/3-y+2z=5;y/2+z=3" << 0 << false << "x = 1; y = 2/3; z = 8/3";
    QTest::newRow("x + y = 3; y + z = 5; x + z = 4 by Elimination")
        << "x+y=3;y+z=5;x+z=4" << 0 << false << "x = 1; y = 2; z = 3";
    // clang-format on
}

void SolveAnswersTest::solveAllGivesTheAnswer()
{
    QFETCH(QString, text);
    QFETCH(int, method);
    QFETCH(bool, real);
    QFETCH(QString, answer);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingProblem page(text, method, real);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.Answer(), answer);
    QVERIFY(page.data->LastLine()->visible);
    QVERIFY(page.data->CheckMode());
    // An answer of intervals is sampled around its ends, the others are
    // substituted.
    if (answer.contains(QStringLiteral("∈ (")) || answer.contains(QStringLiteral("∈ [")))
        QCOMPARE(IntervalSamples::Failures(page.data->FirstLine()->root,
                                           page.data->LastLine()->root, QStringLiteral("x")),
                 QStringList());
    else if (answer != kNoSolution)
        QCOMPARE(SubstitutionFailures(page.data->FirstLine()->root, page.data->LastLine()->root),
                 QStringList());
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.boundHits, 0);
    // The answer is final: the next Simplify only reports.
    const int lines = page.data->LastIndex();
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->LastIndex(), lines);
}

void SolveAnswersTest::inconsistentSystemIsReported_data()
{
    // clang-format off
    QTest::addColumn<int>("method");
    QTest::newRow("by Elimination") << 0;
    QTest::newRow("by Substitution") << 1;
    QTest::newRow("by Smart choice") << 3;
    // clang-format on
}

// x + y + z = 6, x - y = 0 and 2x + z = 5 leave 0 = 1: no solution, and the
// next Simplify says that the system is inconsistent.
void SolveAnswersTest::inconsistentSystemIsReported()
{
    QFETCH(int, method);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingProblem page(QStringLiteral("x+y+z=6;x-y=0;2x+z=5"), method);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.Answer(), QStringLiteral("x ∈ ∅; y ∈ ∅; z ∈ ∅"));
    QVERIFY(page.data->LastLine()->visible);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QVERIFY(boxes.texts().isEmpty());
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(boxes.texts(), QStringList{MessageText(223)});
}

void SolveAnswersTest::dependentSystemHasAParametricAnswer_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("method");
    const char *const methods[] = {"Elimination", "Substitution", "Smart choice"};
    const int codes[] = {0, 1, 3};
    // Regression: the first ended with "Only systems of equations or
    // inequalities can be solved." after solving an equation for a variable
    // it did not hold.
    for (const char *system : {"x+y+z=6;x-y=0;2x+z=6", "x+y+z=6;2x+2y+2z=12;x-y=0"}) {
        for (int i = 0; i < 3; ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 by %2").arg(QLatin1String(system), QLatin1String(methods[i]))))
                << QString::fromLatin1(system) << codes[i];
    }
    // clang-format on
}

// Two of the three equations leave an identity: x and y in terms of z, z
// any real number, and the next Simplify says that the system is dependent.
void SolveAnswersTest::dependentSystemHasAParametricAnswer()
{
    QFETCH(QString, text);
    QFETCH(int, method);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingProblem page(text, method);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    const Node_Object *answer = page.data->LastLine()->root;
    QVERIFY(page.data->LastLine()->visible);
    QCOMPARE(answer->childCount, 3);
    QCOMPARE(AnswerText::Write(answer->lastChild), QStringLiteral("z ∈ R"));
    const QStringList failures = SubstitutionFailures(page.data->FirstLine()->root, answer);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QVERIFY(boxes.texts().isEmpty());
    const int lines = page.data->LastIndex();
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->LastIndex(), lines);
    QCOMPARE(boxes.texts(), QStringList{MessageText(17)});
}

void SolveAnswersTest::dependentSystemWithAnExplicitEquation_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("answer");
    // Regression: the answer was right, but the next pass took its line
    // z ∈ R for a system line and said "Only systems of equations or
    // inequalities can be solved."
    const struct { const char *name; const char *text; const char *answer; } systems[] = {
        {"regression: z = 1; x + y = 3; x + y + z = 4", "z=1;x+y=3;x+y+z=4", "x = -y + 3; y ∈ R; z = 1"},
        {"regression: x = 2; y + z = 5; x + y + z = 7", "x=2;y+z=5;x+y+z=7", "x = 2; y = -z + 5; z ∈ R"},
        {"y = 3; x + z = 2; x + y + z = 5", "y=3;x+z=2;x+y+z=5", "x = -z + 2; y = 3; z ∈ R"},
        {"z = 2; y + x = 1; x + y + z = 3", "z=2;y+x=1;x+y+z=3", "x ∈ R; y = -x + 1; z = 2"},
    };
    const struct { const char *name; int code; } methods[] = {
        {"new worksheet", kDefaultMethod}, {"Elimination", 0}, {"Substitution", 1}};
    for (const auto &system : systems) {
        for (const auto &method : methods)
            QTest::newRow(qPrintable(QStringLiteral("%1 by %2").arg(QString::fromUtf8(system.name), QLatin1String(method.name))))
                << QString::fromUtf8(system.text) << method.code << QString::fromUtf8(system.answer);
    }
    // clang-format on
}

// One equation names its variable's value, the other two leave an identity:
// the answer is parametric, and the next Simplify says that the system is
// dependent, nothing else.
void SolveAnswersTest::dependentSystemWithAnExplicitEquation()
{
    QFETCH(QString, text);
    QFETCH(int, method);
    QFETCH(QString, answer);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingProblem page(text, method);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.Answer(), answer);
    QVERIFY(page.data->LastLine()->visible);
    const QStringList failures =
        SubstitutionFailures(page.data->FirstLine()->root, page.data->LastLine()->root);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.boundHits, 0);
    QCOMPARE(boxes.texts(), QStringList());
    const int lines = page.data->LastIndex();
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->LastIndex(), lines);
    QCOMPARE(boxes.texts(), QStringList{MessageText(17)});
}

void SolveAnswersTest::cramersRuleThatGivesNoAnswerSaysWhy_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines"); // the lines after the typed one
    QTest::addColumn<int>("message");
    // The lines are put in order first.
    QTest::newRow("three equations, one of numbers alone")
        << "x+y+z=6;2=2;x-y=1" << 1 << int(kCannotUseCramer);
    // The quotients over the zero determinant are written.
    QTest::newRow("two equations with a zero determinant")
        << "2x+3y=8;4x+6y=16" << 1 << int(kCramerZeroDeterminant);
    QTest::newRow("three equations with a zero determinant")
        << "x+y+z=1;2x+2y+2z=2;x-y+z=0" << 1 << int(kCramerZeroDeterminant);
    // clang-format on
}

// By Cramer's rule a system the rule cannot answer ends with the message
// that says why, and the next Simplify says it again.
void SolveAnswersTest::cramersRuleThatGivesNoAnswerSaysWhy()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QFETCH(int, message);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingProblem page(text, kSystemCramersRule);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.data->LastIndex(), lines);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(boxes.texts(), QStringList{MessageText(message)});
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.data->LastIndex(), lines);
    QCOMPARE(boxes.texts(), QStringList({MessageText(message), MessageText(message)}));
}

void SolveAnswersTest::intervalAnswerIsCheckedInside_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("substituted");
    // Regression: the check took the interval's bounds for a set of values:
    // -2 gave 0 < 0 with no verdict, -∞ gave |-∞| = ∞.
    QTest::newRow("regression: -2x + 3 < 7, open left end")
        << "-2x+3<7" << "x ∈ (-2, ∞)" << "-2(-1) + 3 < 7";
    QTest::newRow("regression: |x| = -x, closed right end")
        << "+Equal(+Abs(+Literal x), -Literal x)" << "x ∈ (-∞, 0]" << "|-1| = -(-1)";
    QTest::newRow("2x - 1 >= 0, a fraction for its end")
        << "2x-1>=0" << "x ∈ [1/2, ∞)" << "2·1 - 1 >= 0";
    QTest::newRow("|x - 1| <= 2, two ends")
        << "+LessThanOrEqual(+Abs(+Plus(+Literal x, -Value 1)), +Value 2)" << "x ∈ [-1, 3]"
        << "|1 - 1| <= 2";
    QTest::newRow("|x| < 1, two open ends") << "+LessThan(+Abs(+Literal x), +Value 1)"
                                            << "x ∈ (-1, 1)" << "|0| < 1";
    // clang-format on
}

// Check substitutes a number inside the answer's first interval, says which,
// and ends with the verdict and the answer again.
void SolveAnswersTest::intervalAnswerIsCheckedInside()
{
    QFETCH(QString, text);
    QFETCH(QString, answer);
    QFETCH(QString, substituted);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingProblem page(text);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.Answer(), answer);
    const int solved = page.data->LastIndex();
    // Each Check shows one more line, until the answer stands again.
    for (int i = 0; i < 6 && (i == 0 || page.Answer() != answer); ++i)
        ProblemCommands(*page.data).CheckSolution();
    const Tree_Object *line = page.data->lines[size_t(solved) + 2].get();
    QCOMPARE(AnswerText::Write(line->root), substituted);
    QVERIFY(line->visible);
    QVERIFY(!line->explanations.empty());
    const auto *step = dynamic_cast<const Explanation *>(line->explanations.front().get());
    QVERIFY(step);
    QCOMPARE(QString::fromLatin1(step->rule), QStringLiteral("CheckTestValue"));
    // The text names the value, shown as a picture.
    QVERIFY(step->html.contains(QStringLiteral("will be replaced by")));
    QCOMPARE(step->pictureCount, 1);
    // No bound is substituted, infinite or not.
    for (int i = solved + 1; i < page.data->LastIndex(); ++i)
        QVERIFY(!AnswerText::Write(page.data->lines[size_t(i)]->root).contains(QChar(0x221E)));
    QCOMPARE(page.Answer(), answer);
    QVERIFY(boxes.texts().contains(MessageText(kCheckedSolutionValid)));
    QVERIFY(!boxes.texts().contains(MessageText(kCheckedSolutionNotValid)));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void SolveAnswersTest::statementWithoutVariableGetsItsVerdict_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");
    // Regression: these were left as typed with "Further solution is not
    // possible.".
    QTest::newRow("regression: 3 + 5 = 8") << "3+5=8"
                                           << "true";
    QTest::newRow("regression: 1 = 2") << "1=2"
                                       << "false";
    QTest::newRow("regression: 2 > 1") << "2>1"
                                       << "true";
    QTest::newRow("regression: 4 - 1 < 2") << "4-1<2"
                                           << "false";
    QTest::newRow("2·3 = 12/2 through its sides") << "2*3=12/2"
                                                  << "true";
    QTest::newRow("3 >= 3") << "3>=3"
                            << "true";
    QTest::newRow("1/2 <= 1/3") << "1/2<=1/3"
                                << "false";
    // clang-format on
}

void SolveAnswersTest::statementWithoutVariableGetsItsVerdict()
{
    QFETCH(QString, text);
    QFETCH(QString, verdict);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingProblem page(text);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.Answer(), verdict);
    const Tree_Object *last = page.data->LastLine();
    QVERIFY(last->visible);
    QVERIFY(!last->explanations.empty());
    const auto *step = dynamic_cast<const Explanation *>(last->explanations.back().get());
    QVERIFY(step);
    QCOMPARE(QString::fromLatin1(step->rule), QStringLiteral("StatementVerdict"));
    QVERIFY(step->html.contains(verdict));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QVERIFY(boxes.texts().isEmpty());
    // The verdict ends the problem.
    ProblemCommands(*page.data).Simplify();
    QCOMPARE(page.Answer(), verdict);
    QCOMPARE(boxes.texts(), QStringList{MessageText(46)});
}

QTEST_MAIN(SolveAnswersTest)
#include "tst_solveanswers.moc"
