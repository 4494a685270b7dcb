// Trigonometric functions and logarithms: evaluation in the problem's angle unit, logarithms of
// numbers and of their base, powers undone by logarithms.
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "simplify/LogTrigRules.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

// Runs the step engine on single expressions given as tree text and checks the trigonometric and
// logarithm results. The table in steps_data drives steps(), which sets the angle unit, runs the
// harness and looks for an expected line and a recorded rule. A logarithm of a negative number has
// its own test, because it ends in a pending message and not in a line. The rounding function is
// called directly, without a harness, to pin its handling of halves and of tiny values.
class LogTrigRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void steps_data();
    void steps();
    void logOfNonPositiveNumberIsRefused();
    void roundToEightDecimals_data();
    void roundToEightDecimals();
};

// QtTest calls this before each data row, so every row starts with both package entries set,
// whatever ran earlier.
void LogTrigRulesTest::init()
{
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
    PackageValues()[QStringLiteral("type/Literal/pi")] = true;
}

// problem in tree text, the angle unit (0 degrees, 1 radians), a line the
// steps must reach (later passes may go on: a decimal becomes a fraction in
// Integer arithmetic) and a rule that must have recorded one of the steps.
void LogTrigRulesTest::steps_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("angleUnit");
    // An empty result means that no step at all may be taken; the rule column is then not looked
    // at.
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("rule");

    QTest::newRow("sine in degrees") << "+Trig sin(+Parenthesis(+Value 30))" << 0 << "+Value 0.5"
                                     << "EvaluateTrigFunction";
    // The angle itself is not rounded in radians: 0.52359877 would give 0.86602541.
    QTest::newRow("cosine of 30 degrees to eight decimals")
        << "+Trig cos(+Parenthesis(+Value 30))" << 0 << "+Value 0.8660254" << "EvaluateTrigFunction";
    // The root of 3 is 1.7320508075..., so the eighth decimal is rounded up from 0 to 1.
    QTest::newRow("tangent of 60 degrees to eight decimals")
        << "+Trig tan(+Parenthesis(+Value 60))" << 0 << "+Value 1.73205081" << "EvaluateTrigFunction";
    QTest::newRow("cosine of a negative angle") << "+Trig cos(+Parenthesis(-Value 60))" << 0
                                                << "+Value 0.5" << "EvaluateTrigFunction";
    // The sine of 3.14159265 is about 3.6e-09, not exactly 0, so the row passes only if the result
    // is rounded.
    QTest::newRow("sine of pi in radians is 0")
        << "+Trig sin(+Parenthesis(+Value 3.14159265))" << 1 << "+Value 0"
        << "EvaluateTrigFunction";
    // The tangent of 135 degrees is -1. As a later term of a sum it has to be wrapped in a
    // Parenthesis, while the next row expects a bare -Value 1 where the result is the whole line.
    QTest::newRow("negative result is bracketed")
        << "+Plus(+Literal x, +Trig tan(+Parenthesis(+Value 135)))" << 0
        << "+Plus(+Literal x, +Parenthesis(-Value 1))" << "EvaluateTrigFunction";
    // The rule checked here is the one that replaces pi by 180; the line checked is the cosine of
    // 180 degrees, so the two columns cover different parts of the work.
    QTest::newRow("pi in degrees is 180") << "+Trig cos(+Parenthesis(+Literal pi))" << 0
                                          << "-Value 1" << "ConstantPi";
    // Inverse functions give the angle in the problem's unit.
    QTest::newRow("arcsine in degrees") << "+Trig sinInv(+Parenthesis(+Value 0.5))" << 0
                                        << "+Value 30" << "EvaluateTrigFunction";
    // Half of pi is 1.5707963267..., which gives 1.57079633 at eight decimals.
    QTest::newRow("arccosine in radians") << "+Trig cosInv(+Parenthesis(+Value 0))" << 1
                                          << "+Value 1.57079633" << "EvaluateTrigFunction";
    QTest::newRow("arctangent in degrees") << "+Trig tanInv(+Parenthesis(+Value 1))" << 0
                                           << "+Value 45" << "EvaluateTrigFunction";
    QTest::newRow("sine of a letter stays") << "+Trig sin(+Parenthesis(+Literal x))" << 0
                                            << QString() << QString();
    QTest::newRow("logarithm of a number") << "+Log log(+Parenthesis(+Value 100), +Value 10)" << 0
                                           << "+Value 2" << "EvaluateLog";
    // Regression: log_8(4) was written as 0.66666667, which Integer
    // arithmetic then took for the fraction 66666667/100000000.
    QTest::newRow("regression: log_8(4) is 2/3")
        << "+Log log(+Parenthesis(+Value 4), +Value 8)" << 0 << "+Dive(+Value 2, +Value 3)"
        << "EvaluateLog";
    QTest::newRow("log_8(2) is 1/3") << "+Log log(+Parenthesis(+Value 2), +Value 8)" << 0
                                     << "+Dive(+Value 1, +Value 3)" << "EvaluateLog";
    // With 1/4 = 2^-2 and 8 = 2^3 the quotient of the exponents is -2/3. The minus is expected on
    // the Dive node itself, not on its numerator.
    QTest::newRow("log_8(1/4) is -2/3")
        << "+Log log(+Parenthesis(+Dive(+Value 1, +Value 4)), +Value 8)" << 0
        << "-Dive(+Value 2, +Value 3)" << "EvaluateLog";
    // 5 is no rational power of 2, so there is no exact fraction to write and the logarithm has to
    // stay as it is.
    QTest::newRow("log_2(5) stays in Integer arithmetic")
        << "+Log log(+Parenthesis(+Value 5), +Value 2)" << 0 << QString() << QString();
    QTest::newRow("natural logarithm") << "+Log ln(+Parenthesis(+Value 1), +Literal exp)" << 0
                                       << "+Value 0" << "EvaluateLog";
    QTest::newRow("logarithm of its base")
        << "+Log log(+Parenthesis(+Literal x), +Literal x)" << 0 << "+Value 1" << "LogOfBase";
    // The extra y keeps the logarithm inside a sum, so the row also shows that the 3 takes its
    // place among the other terms.
    QTest::newRow("logarithm of a power of its base")
        << "+Plus(+Log log(+Parenthesis(+Power(+Literal x, +Value 3)), +Literal x), +Literal y)"
        << 0 << "+Plus(+Value 3, +Literal y)" << "LogPowerRule";
    // A base that is itself a power gives 1 like any other base.
    QTest::newRow("logarithm of a power base")
        << "+Plus(+Log log(+Parenthesis(+Power(+Literal x, +Value 2)), +Power(+Literal x, +Value 2)), +Literal y)"
        << 0 << "+Plus(+Value 1, +Literal y)" << "LogOfBase";
    QTest::newRow("power undone by its logarithm")
        << "+Power(+Value 2, +Log log(+Parenthesis(+Literal x), +Value 2))" << 0 << "+Literal x"
        << "PowerOfLogBase";
    // The base 2*3 matches the logarithm's base only once it has become 6, so the product must be
    // worked out before the power can be undone.
    QTest::newRow("product base evaluated first")
        << "+Power(+Parenthesis(+Multiply(+Value 2, +Value 3)), +Log log(+Parenthesis(+Literal x), +Value 6))"
        << 0 << "+Literal x" << "PowerOfLogBase";
    // A logarithm as typed is first expanded, step by step.
    QTest::newRow("expand mode: logarithm of a product")
        << "+Log log(+Parenthesis(+Multiply(+Literal x, +Literal y)), +Value 10)" << 0
        << "+Plus(+Log log(+Parenthesis(+Literal x), +Value 10), +Log log(+Parenthesis(+Literal y), +Value 10))"
        << "LogProductRule";
    QTest::newRow("expand mode: logarithm of a quotient")
        << "+Log log(+Parenthesis(+Dive(+Literal x, +Literal y)), +Value 10)" << 0
        << "+Plus(+Log log(+Parenthesis(+Literal x), +Value 10), -Log log(+Parenthesis(+Literal y), +Value 10))"
        << "LogQuotientRule";
    QTest::newRow("expand mode: logarithm of a power")
        << "+Log log(+Parenthesis(+Power(+Literal x, +Value 2)), +Value 10)" << 0
        << "+Multiply(+Value 2, +Log log(+Parenthesis(+Literal x), +Value 10))" << "LogPowerRule";
    // This is the reverse of the row above: beside another term the coefficient 2 goes back in as
    // the exponent of x, whereas a logarithm standing alone is expanded.
    QTest::newRow("coefficient into the exponent")
        << "+Plus(+Multiply(+Value 2, +Log log(+Parenthesis(+Literal x), +Value 10)), +Literal y)"
        << 0 << "+Plus(+Log log(+Parenthesis(+Power(+Literal x, +Value 2)), +Value 10), +Literal y)"
        << "LogCoefficientToExponent";
    // clang-format on
}

void LogTrigRulesTest::steps()
{
    QFETCH(QString, problem);
    QFETCH(int, angleUnit);
    QFETCH(QString, result);
    QFETCH(QString, rule);

    StepHarness harness(problem, false, 2, StepHarness::Tree);
    // The unit has to be set before Run, since the steps are taken there and evaluate angles in
    // it.
    harness.problem.EditSettings().angleUnit = angleUnit;
    const QStringList lines = harness.Run();
    if (result.isEmpty()) {
        QCOMPARE(lines, QStringList{});
    } else {
        QVERIFY2(!lines.isEmpty(), "no step was taken");
        // The expected line may stand anywhere among the lines, so a row still passes when later
        // steps rewrite it.
        QVERIFY2(lines.contains(result), qPrintable(lines.join(QLatin1Char('\n'))));
        // The rule is searched for over all steps, so this does not prove that it wrote the
        // expected line.
        QVERIFY2(harness.AllRules().contains(rule), qPrintable(harness.AllRules().join(' ')));
    }
    // Checked for rows without steps too, so an expression that stays must also leave no faults.
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void LogTrigRulesTest::logOfNonPositiveNumberIsRefused()
{
    StepHarness harness(QStringLiteral("+Log log(+Parenthesis(-Value 4), +Value 2)"), false, 2,
                        StepHarness::Tree);
    // Run comes first because the message is a result of trying the step; the refusal must leave
    // no line behind.
    QCOMPARE(harness.Run(), QStringList{});
    QCOMPARE(harness.problem.PendingMessage(), int(kLogOfNonPositive));
}

void LogTrigRulesTest::roundToEightDecimals_data()
{
    // clang-format off
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("rounded");

    QTest::newRow("pi") << 3.141592653589793 << 3.14159265;
    QTest::newRow("e") << 2.718281828459045 << 2.71828183;
    // Scaled by 10^8 this is -12345678.5. Rounding half up or half to even would give -0.12345678,
    // so the row fixes the direction.
    QTest::newRow("half away from zero") << -0.123456785 << -0.12345679;
    // Eight decimals alone would keep 0.00000089, so the function must also turn values this small
    // into exactly 0.
    QTest::newRow("tiny is zero") << 8.9e-07 << 0.0;
    // clang-format on
}

void LogTrigRulesTest::roundToEightDecimals()
{
    QFETCH(double, x);
    QFETCH(double, rounded);
    // QCOMPARE allows doubles a relative difference of about 1e-12, far less than one unit in the
    // eighth decimal of these values, so an unrounded result still fails.
    QCOMPARE(RoundToEightDecimals(x), rounded);
}

QTEST_MAIN(LogTrigRulesTest)
#include "tst_logtrigrules.moc"
