// The power machine's special cases and numeric powers, line by line, with their step texts and
// refusals.
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/Data.h"
#include "support/FakePage.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// A page that keeps the codes of the messages shown at once.
class CodeRecordingPage : public FakePage
{
public:
    // Codes are appended in the order they arrive and repeats are kept, so a test can look for one
    // code without depending on what else was posted before or after it.
    void ShowError(int code) override { codes << code; }
    QList<int> codes;
};

} // namespace

// Qt Test pairs a slot with the _data slot of the same name and runs it once for each row that
// slot adds. The rows build their own StepHarness, so no problem is carried from one to the next.
// What they do share is the package value for the literal Im, which init() sets again.
class PowerRulesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name before each test row, not once for the class. Renamed,
    // it would be taken for a test of its own and the setup would be lost.
    void init();

    void simplifyLines_data();
    void simplifyLines();
    void reachedLines_data();
    void reachedLines();
    void negativeBaseWithoutRealSignStays_data();
    void negativeBaseWithoutRealSignStays();
    void formsLeftAlone_data();
    void formsLeftAlone();
    void refusals_data();
    void refusals();
    void complexCasesWaitWhileComplexNumbersAreOff_data();
    void complexCasesWaitWhileComplexNumbersAreOff();
    void overflowIsPostedNotShownAsInfinity_data();
    void overflowIsPostedNotShownAsInfinity();
    void stepTexts_data();
    void stepTexts();
};

void PowerRulesTest::init()
{
    // The value outlives a test, and complexCasesWaitWhileComplexNumbersAreOff() sets it to false
    // without setting it back. Turning it on here keeps the later rows that expect i in their
    // lines independent of the order in which the tests run.
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
}

void PowerRulesTest::simplifyLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // False runs the problem in Integer arithmetic and true in Real arithmetic. The choice changes
    // the result: x+2^30 is written with a rounded value in Real, while 2^30 is refused in
    // Integer.
    QTest::addColumn<bool>("real");
    // The lines written after the problem, in order and complete, since simplifyLines() compares
    // the whole list. An empty list states that no step may be taken.
    QTest::addColumn<QStringList>("lines");
    // Runs parallel to the lines column: entry n names the rule for line n, so a new line in a row
    // needs a new rule too.
    QTest::addColumn<QStringList>("rules"); // the rule of each line's first step

    QTest::newRow("zero base") << "0^5" << false << ParsedTexts({"0"}) << QStringList{"PowerZeroBase"};
    // The sign of x is not known, yet the power is still taken as 0. Refusal is kept for an
    // exponent seen to be 0 or negative, as the rows of refusals_data() show.
    QTest::newRow("zero to a letter") << "0^x" << false << ParsedTexts({"0"})
                                      << QStringList{"PowerZeroBase"};
    QTest::newRow("zero exponent") << "7^0" << false << ParsedTexts({"1"})
                                   << QStringList{"PowerOneBaseOrZeroExponent"};
    // The base needs no work of its own: x+1 is dropped whole, with no line spent on it.
    QTest::newRow("sum to the zero") << "(x+1)^0" << false << ParsedTexts({"1"})
                                     << QStringList{"PowerOneBaseOrZeroExponent"};
    // The power is a subtracted term, so its replacement must be subtracted as well. Losing the
    // sign would give y+1 instead of y-1.
    QTest::newRow("the 1 keeps the power's minus")
        << "y-x^0" << false << ParsedTexts({"y-1"}) << QStringList{"PowerOneBaseOrZeroExponent"};
    QTest::newRow("one base") << "1^x" << false << ParsedTexts({"1"})
                              << QStringList{"PowerOneBaseOrZeroExponent"};
    // The bars can go because the square of x and of -x are the same. The added y shows that the
    // rule also works on a power inside a sum.
    QTest::newRow("even power of an absolute value")
        << "|x|^2+y" << false << ParsedTexts({"x^2+y"}) << QStringList{"EvenPowerOfAbsoluteValue"};
    QTest::newRow("fourth power of an absolute value")
        << "|x|^4" << false << ParsedTexts({"x^4"}) << QStringList{"EvenPowerOfAbsoluteValue"};
    QTest::newRow("exponent one") << "x^1+y" << false << ParsedTexts({"x+y"})
                                  << QStringList{"PowerExponentOne"};
    QTest::newRow("whole power") << "2^10" << false << ParsedTexts({"1024"})
                                 << QStringList{"EvaluatePowerInPlace"};
    // The letter keeps the sum from collapsing to one number, so the line shows the power's own
    // value: 2^3 becomes 8 and x+8 is left.
    QTest::newRow("power in a sum") << "x+2^3" << false << ParsedTexts({"x+8"})
                                    << QStringList{"EvaluatePowerInPlace"};
    // Integer arithmetic writes a decimal exponent as a fraction, and a
    // base that is not evaluated is written in its prime factors. The
    // power of a power whose exponent works out to 1 writes its base at
    // once, not 2^1 for a line of its own.
    QTest::newRow("decimal exponent in Integer arithmetic")
        << "4^0.5" << false
        << ParsedTexts({"4^(5/10)", "4^(5/(2*5))", "4^(1/2)", "(2^2)^(1/2)", "2"})
        << QStringList{"DecimalToFraction", "FactorInteger", "ReduceFraction", "FactorInteger",
                       "PowerOfPower"};
    // The inner power is evaluated where it stands, as the exponent of x. The outer power has a
    // letter as its base and remains.
    QTest::newRow("power as an exponent") << "x^(2^3)" << false << ParsedTexts({"x^8"})
                                          << QStringList{"EvaluatePowerInPlace"};
    // The minus goes in a step of its own because 4 is even: (-2)^4 becomes 2^4, and just then 16.
    // Evaluating at once would leave out the line that explains the sign.
    QTest::newRow("even power of a negative number")
        << "(-2)^4" << false << ParsedTexts({"2^4", "16"})
        << QStringList{"NegativeBase", "EvaluatePowerInPlace"};
    // The exponents are multiplied within the one step, 2*3 = 6, so no line x^(2*3) is expected in
    // between.
    QTest::newRow("power of a power at Medium") << "(x^2)^3" << false << ParsedTexts({"x^6"})
                                                << QStringList{"PowerOfPower"};
    // With a letter as base and an exponent other than 0 or 1 there is nothing to work out, so
    // both lists are empty.
    QTest::newRow("power of a letter stays") << "x^2" << false << QStringList{} << QStringList{};
    // The value is written in exponent form only where nine significant
    // digits need one: on either side of 10^9 and of 10^-4. A letter keeps
    // the sum from being evaluated as a whole.
    QTest::newRow("nine digits written out") << "x+10^8" << true << ParsedTexts({"x+100000000"})
                                             << QStringList{"EvaluatePowerInPlace"};
    // 2^30 is 1073741824, ten digits. Rounded to nine significant digits it becomes
    // 1.07374182*10^9, so the last digit is lost in this line.
    QTest::newRow("ten digits in exponent form") << "x+2^30" << true << ParsedTexts({"x+1.07374182*10^9"})
                                                 << QStringList{"EvaluatePowerInPlace"};
    // 0.1^4 is exactly 10^-4, the smallest of these values still written as a plain decimal. One
    // more factor of 0.1 gives the next row.
    QTest::newRow("ten thousandth written out") << "x+0.1^4" << true << ParsedTexts({"x+0.0001"})
                                                << QStringList{"EvaluatePowerInPlace"};
    // 0.1^5 becomes 10^-5, which the steps then treat as any negative exponent: 1/10^5 is joined
    // with x over 10^5, the bracket goes, and both copies of 10^5 turn into 100000 in one line.
    // The expected lines are tree text already, so they do not pass through ParsedTexts().
    QTest::newRow("hundred thousandth in exponent form")
        << "+Plus(+Literal x, +Power(+Value 0.1, +Value 5))" << true
        << QStringList{"+Plus(+Literal x, +Power(+Value 10, -Value 5))",
                       "+Plus(+Literal x, +Dive(+Value 1, +Power(+Value 10, +Value 5)))",
                       "+Dive(+Plus(+Multiply(+Parenthesis(+Power(+Value 10, +Value 5)), +Literal x), "
                       "+Value 1), +Power(+Value 10, +Value 5))",
                       "+Dive(+Plus(+Multiply(+Power(+Value 10, +Value 5), +Literal x), +Value 1), "
                       "+Power(+Value 10, +Value 5))",
                       "+Dive(+Plus(+Multiply(+Value 100000, +Literal x), +Value 1), +Value 100000)"}
        << QStringList{"EvaluatePowerInPlace", "NegativeExponent", "AddFractionsOverLCD",
                       "RemoveParentheses", "EvaluatePowerInPlace"};
    // clang-format on
}

void PowerRulesTest::simplifyLines()
{
    // QFETCH finds a column by the variable's name and needs the same type as addColumn() was
    // given. Renaming one side alone makes the test fail when it runs, not when it is compiled.
    QFETCH(QString, problem);
    QFETCH(bool, real);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rules);

    // A problem in the tree text starts with its sign.
    const bool tree = problem.startsWith(QLatin1Char('+'));
    // Most rows are typed input such as 2^10; the one row in tree text is told apart by its
    // leading plus. A typed problem that begins with a plus sign would therefore be read as tree
    // text.
    StepHarness harness(problem, real, 2, tree ? StepHarness::Tree : StepHarness::Typed);
    const QStringList written = harness.Run();
    // QVERIFY2 is used in place of QCOMPARE so that a failure prints the lines actually written,
    // one below the other.
    QVERIFY2(written == lines, qPrintable(written.join(QLatin1Char('\n'))));
    // A line may hold several steps, and this compares the first of each. A changed later step in
    // the same line goes unnoticed here.
    QCOMPARE(harness.FirstRules(), rules);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// These rows pick out one line and one rule from a run that may write many more. The two are
// checked separately, so a row does not prove that the named rule wrote the named line. Use
// simplifyLines_data() where the exact sequence matters.
void PowerRulesTest::reachedLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("tree"); // the problem and result are in the tree text
    QTest::addColumn<QString>("result"); // a line the steps must write
    QTest::addColumn<QString>("rule");   // a rule that must have recorded a step

    // A root passes through the same special cases as a power, so the rule for a base of 1 answers
    // for it whatever the index. The x keeps the result visible as a term of a sum.
    QTest::newRow("root of 1") << "+Plus(+Root(+Value 1, +Value 3), +Literal x)" << true
                               << "+Plus(+Value 1, +Literal x)" << "PowerOneBaseOrZeroExponent";
    // The root's value 0 does not stay in the sum: the expected line is x alone, not 0+x.
    QTest::newRow("root of 0") << "+Plus(+Root(+Value 0, +Value 2), +Literal x)" << true
                               << "+Literal x" << "PowerZeroBase";
    QTest::newRow("even power of a negative base") << "(-2)^4" << false << "2^4" << "NegativeBase";
    // An odd exponent lets the minus out in front of the power, where the even one above drops it.
    QTest::newRow("odd power of a negative base") << "(-x)^3" << false << "-x^3" << "NegativeBase";
    // (-2)^3 becomes -2^3, and a minus may not follow the multiplication sign directly. The
    // bracket around the new negative power keeps 5*(-2^3) a product.
    QTest::newRow("a negative power in a product is bracketed")
        << "5*(-2)^3" << false << "5*(-2^3)" << "NegativeBase";
    // The numerator 2 makes the power even and the odd denominator 3 keeps the root real: for x =
    // 8, (-8)^(2/3) and 8^(2/3) are both 4.
    QTest::newRow("even numerator over an odd denominator")
        << "(-x)^(2/3)" << false << "x^(2/3)" << "NegativeBase";
    // The 2 in 2y is enough to drop the minus. With a bare y as exponent there is no number to
    // judge by, and negativeBaseWithoutRealSignStays_data() expects the base to keep its sign.
    QTest::newRow("coefficient of the exponent decides") << "(-x)^(2y)" << false << "x^(2y)"
                                                         << "NegativeBase";
    QTest::newRow("power of a power") << "(x^2)^3" << false << "x^6" << "PowerOfPower";
    // The line is the one with the exponent just copied to both factors, before 2^3 is evaluated
    // to 8.
    QTest::newRow("power of a product") << "(2*x)^3" << false << "2^3*x^3"
                                        << "DistributePowerOverProduct";
    QTest::newRow("power of a quotient") << "(x/y)^2" << false << "x^2/y^2"
                                         << "DistributePowerOverFraction";
    // Without the bracket the numerator would read x+1^2, with the exponent on the 1 alone.
    QTest::newRow("a composite numerator is bracketed")
        << "((x+1)/y)^2" << false << "(x+1)^2/y^2" << "DistributePowerOverFraction";
    // The exponent need not be a number. It is a sum here, so each factor gets its own full copy
    // of x+1.
    QTest::newRow("any exponent is distributed")
        << "(a*b)^(x+1)" << false << "a^(x+1)*b^(x+1)" << "DistributePowerOverProduct";
    QTest::newRow("negative exponent") << "x^(-2)" << false << "1/x^2" << "NegativeExponent";
    // The exponent is split by sign: 3 stays with the numerator and -y moves to the denominator as
    // y, giving x^3/x^y.
    QTest::newRow("negative part of the exponent") << "x^(3-y)" << false << "x^3/x^y"
                                                   << "NegativeExponent";
    // No positive part is left for the numerator, so it becomes 1, and both signs turn in the
    // denominator: -a-b is written a+b.
    QTest::newRow("every part of the exponent negative")
        << "x^(-a-b)" << false << "1/x^(a+b)" << "NegativeExponent";
    QTest::newRow("negative exponent of a factor") << "2*x^(-2)" << false << "2/x^2"
                                                   << "NegativeExponent";
    // Regression: the terms of x^(−(−y + 2)) were read with their own signs,
    // as if the sum had none: it became x^2/x^y, a wrong step. The sum is
    // one negative exponent.
    QTest::newRow("regression: a sum exponent with a minus of its own")
        << "+Power(+Literal x, -Plus(-Literal y, +Value 2))" << true
        << "+Dive(+Value 1, +Power(+Literal x, +Plus(-Literal y, +Value 2)))" << "NegativeExponent";
    // The exponent 3 is no multiple of the index 2, so the root cannot simply be removed and the
    // exponent moves onto the radicand: (√x)^3 becomes √(x^3).
    QTest::newRow("exponent under a radical")
        << "+Power(+Parenthesis(+Root/hidden(+Literal x, +Value 2)), +Value 3)" << true
        << "+Root(+Power(+Literal x, +Value 3), +Value 2)" << "ExponentUnderRoot";
    // Through root(R^2) the square would have lost the minus of -x.
    QTest::newRow("a radical to its index is its radicand")
        << "+Power(+Parenthesis(+Root/hidden(-Literal x, +Value 2)), +Value 2)" << true
        << "-Literal x" << "RadicalToItsIndex";
    // The exponent 6 is divided by the index 3, which leaves the radicand x-1 to the power 2. The
    // bracket stays because the base is a sum.
    QTest::newRow("a radical to a multiple of its index")
        << "+Power(+Parenthesis(+Root(+Plus(+Literal x, -Value 1), +Value 3)), +Value 6)" << true
        << "+Power(+Parenthesis(+Plus(+Literal x, -Value 1)), +Value 2)" << "RadicalToItsIndex";
    // The odd index lets the minus out of the root, while 8 is written as 2^3 for the steps that
    // follow. The next row takes the same problem on to -2, where the index 3 and the exponent 3
    // cancel.
    QTest::newRow("odd root of a negative number")
        << "+Root(-Value 8, +Value 3)" << true << "-Root(+Power(+Value 2, +Value 3), +Value 3)"
        << "NegativeRadicand";
    QTest::newRow("cube root of -8") << "+Root(-Value 8, +Value 3)" << true << "-Value 2"
                                     << "ReduceIndexByGCF";
    // An even index has no real root for -9, so the radicand is split into 3^2 and -1, each under
    // a radical of its own. The next row follows the same problem to 3i.
    QTest::newRow("square root of a negative number")
        << "+Root/hidden(-Value 9, +Value 2)" << true
        << "+Multiply(+Root/hidden(+Power(+Value 3, +Value 2), +Value 2), "
           "+Root/hidden(+Parenthesis(-Value 1), +Value 2))"
        << "SeparateComplexRadical";
    QTest::newRow("square root of -9 is 3i") << "+Root/hidden(-Value 9, +Value 2)" << true
                                             << "+Multiply(+Value 3, +Literal Im)" << "ImaginaryUnit";
    // 72 is 2^3*3^2, or 6^2*2, so 6 comes out of the root and 2 stays under it.
    QTest::newRow("square root of 72")
        << "+Root/hidden(+Value 72, +Value 2)" << true
        << "+Multiply(+Value 6, +Root/hidden(+Value 2, +Value 2))" << "DistributeRadical";
    // The exponent 5 holds the index 2 twice with 1 left over: x^4 leaves the root as x^2 and one
    // x remains inside.
    QTest::newRow("a fifth power under a square root")
        << "+Root/hidden(+Power(+Literal x, +Value 5), +Value 2)" << true
        << "+Multiply(+Power(+Literal x, +Value 2), +Root/hidden(+Literal x, +Value 2))"
        << "DistributeRadical";
    // x^4 can leave a square root because 4 is a multiple of 2; y and z cannot. The removable
    // factor is moved to the front and the rest is gathered in one bracket, which changes the
    // order but not the value.
    QTest::newRow("removable factors are grouped first")
        << "+Root/hidden(+Multiply(+Literal y, +Power(+Literal x, +Value 4), +Literal z), +Value 2)"
        << true
        << "+Root/hidden(+Multiply(+Power(+Literal x, +Value 4), +Parenthesis(+Multiply(+Literal y, "
           "+Literal z))), +Value 2)"
        << "GroupRemovableFactors";
    // The index 3 and the exponents 6 and 3 share the factor 3. Divided by it they become 1, 2 and
    // 1, so the root disappears and x^2*y is left.
    QTest::newRow("index and exponents over their common factor")
        << "+Root(+Multiply(+Power(+Literal x, +Value 6), +Power(+Literal y, +Value 3)), +Value 3)"
        << true << "+Multiply(+Power(+Literal x, +Value 2), +Literal y)" << "ReduceIndexByGCF";
    // The indexes are written as the product 2*2, not as 4, so the reader sees where the new index
    // comes from.
    QTest::newRow("radical of a radical")
        << "+Root/hidden(+Root/hidden(+Literal x, +Value 2), +Value 2)" << true
        << "+Root(+Literal x, +Multiply(+Value 2, +Value 2))" << "CombineIndexes";
    // The exponent 2 and the index 3 have no common factor to reduce by, so the root turns into
    // the exponent 1/3.
    QTest::newRow("a radical of a power becomes a power")
        << "+Root(+Power(+Literal x, +Value 2), +Value 3)" << true
        << "+Power(+Parenthesis(+Power(+Literal x, +Value 2)), +Dive(+Value 1, +Value 3))"
        << "RootOfPowerToExponent";
    QTest::newRow("a radical over a fraction")
        << "+Root/hidden(+Dive(+Literal x, +Literal y), +Value 2)" << true
        << "+Dive(+Root/hidden(+Literal x, +Value 2), +Root/hidden(+Literal y, +Value 2))"
        << "DistributeRadical";
    // The bracket is multiplied out inside the exponent: 3(x+1) becomes 3x+3. On one side of an
    // equation the same power is left as it is, as formsLeftAlone_data() checks.
    QTest::newRow("a product exponent is multiplied out")
        << "+Power(+Value 2, +Multiply(+Value 3, +Parenthesis(+Plus(+Literal x, +Value 1))))"
        << true
        << "+Power(+Value 2, +Plus(+Multiply(+Value 3, +Literal x), +Value 3))" << "MultiplyOut";
    // The power is moved under a 1 while a+b is still in its bracket. The square of the sum is not
    // multiplied out before that.
    QTest::newRow("a negative power of a sum becomes a fraction first")
        << "+Plus(+Literal x, +Power(+Parenthesis(+Plus(+Literal a, +Literal b)), -Value 2))" << true
        << "+Plus(+Literal x, +Dive(+Value 1, +Power(+Parenthesis(+Plus(+Literal a, +Literal b)), "
           "+Value 2)))"
        << "NegativeExponent";
    // The middle terms cancel: 1 - √2 + √2 - 2 is -1, so no radical is left.
    QTest::newRow("conjugate sums with radicals are multiplied out")
        << "+Multiply(+Parenthesis(+Plus(+Value 1, +Root/hidden(+Value 2, +Value 2))), "
           "+Parenthesis(+Plus(+Value 1, -Root/hidden(+Value 2, +Value 2))))"
        << true << "-Value 1" << "MultiplyOut";
    // (√2 + 1)^2 = 3 + 2√2: the nested radical is the sum of two.
    QTest::newRow("a nested square root is denested")
        << "+Root/hidden(+Plus(+Value 3, +Multiply(+Value 2, +Root/hidden(+Value 2, +Value 2))), "
           "+Value 2)"
        << true << "+Plus(+Root/hidden(+Value 2, +Value 2), +Value 1)" << "DenestSquareRoot";
    // 3^2 - 5 is 4, whose root is 2, so the two radicands are (3+2)/2 = 5/2 and (3-2)/2 = 1/2.
    // Their roots over the common 2 give (√10 - √2)/2. In the opposite order the value would be
    // negative, which a square root cannot be.
    QTest::newRow("a denested root keeps the inner minus, the larger root first")
        << "+Root/hidden(+Plus(-Root/hidden(+Value 5, +Value 2), +Value 3), +Value 2)" << true
        << "+Dive(+Plus(+Root/hidden(+Value 10, +Value 2), -Root/hidden(+Value 2, +Value 2)), "
           "+Value 2)"
        << "DenestSquareRoot";
    // (4 + 2√3)/4 = 3/4 + 1/4 + 2√(3/4·1/4).
    QTest::newRow("a nested square root over a number is denested")
        << "+Root/hidden(+Dive(+Plus(+Value 4, +Multiply(+Value 2, +Root/hidden(+Value 3, "
           "+Value 2))), +Value 4), +Value 2)"
        << true
        << "+Plus(+Root/hidden(+Dive(+Value 3, +Value 4), +Value 2), +Root/hidden(+Dive(+Value 1, "
           "+Value 4), +Value 2))"
        << "DenestSquareRoot";
    // 2(3 - √5) = 6 - 2√5 = (√5 - 1)^2: the number before the bracket is
    // multiplied in.
    QTest::newRow("a nested square root times a number is denested")
        << "+Root/hidden(+Multiply(+Value 2, +Parenthesis(+Plus(-Root/hidden(+Value 5, +Value 2), "
           "+Value 3))), +Value 2)"
        << true << "+Plus(+Root/hidden(+Value 5, +Value 2), -Root/hidden(+Value 1, +Value 2))"
        << "DenestSquareRoot";
    // 3 - 2√2 is (√2 - 1)^2. The root becomes a sum where a factor stood, so without the bracket 5
    // would multiply √2 alone.
    QTest::newRow("a denested factor is bracketed")
        << "+Multiply(+Value 5, +Root/hidden(+Plus(+Value 3, -Multiply(+Value 2, "
           "+Root/hidden(+Value 2, +Value 2))), +Value 2))"
        << true
        << "+Multiply(+Value 5, +Parenthesis(+Plus(+Root/hidden(+Value 2, +Value 2), -Value 1)))"
        << "DenestSquareRoot";
    // The value does not change here, just the way the index is shown: Root becomes Root/hidden.
    // It still counts as a step with a rule of its own.
    QTest::newRow("a visible index 2 is hidden")
        << "+Plus(+Root(+Literal x, +Value 2), +Literal y)" << true
        << "+Plus(+Root/hidden(+Literal x, +Value 2), +Literal y)" << "HideIndexTwo";
    // The denominator 2 makes this an even root, so the minus is not dropped but kept as a factor
    // (-1)^(1/2).
    QTest::newRow("even root of a negative base")
        << "(-x)^(1/2)" << false << "x^(1/2)*(-1)^(1/2)" << "SeparateComplexFactor";
    // Both factors need the whole exponent -1/2. If one copy lost the minus, that factor would end
    // up on the wrong side of the fraction.
    QTest::newRow("both copies keep the exponent's minus")
        << "(-x)^(-1/2)" << false << "x^(-1/2)*(-1)^(-1/2)" << "SeparateComplexFactor";
    // The tables write the imaginary unit as the literal img in a problem and expect Im in the
    // lines the steps produce.
    QTest::newRow("square root of -1") << "+Plus(+Root/hidden(-Value 1, +Value 2), +Literal x)"
                                       << true << "+Plus(+Literal Im, +Literal x)" << "ImaginaryUnit";
    // The index 4 is 2*2: the inner square root of -1 is i, and an outer root of index 2 is left
    // around it.
    QTest::newRow("fourth root of -1") << "+Root(-Value 1, +Value 4)" << true
                                       << "+Root(+Literal Im, +Value 2)" << "ImaginaryUnit";
    // Powers of i repeat after four: 7 = 4 + 3, and i^3 is -i.
    QTest::newRow("power of i") << "+Power(+Literal img, +Value 7)" << true
                                << "-Literal Im" << "ImaginaryUnit";
    // i^2 is -1 and stands after a minus, so it keeps a bracket: x-(-1). The two signs are not
    // merged within this step.
    QTest::newRow("square of i under a minus")
        << "+Plus(+Literal x, -Power(+Literal img, +Value 2))" << true
        << "+Plus(+Literal x, -Parenthesis(-Value 1))" << "ImaginaryUnit";
    // (-1)^(3/2) is the square root of -1, cubed, so it is first written i^3. The row below takes
    // the same problem on to -i.
    QTest::newRow("odd numerator over 2 goes through a power of i")
        << "+Power(+Parenthesis(-Value 1), +Dive(+Value 3, +Value 2))" << true
        << "+Power(+Literal Im, +Value 3)" << "ImaginaryUnit";
    QTest::newRow("-1 to three halves is -i")
        << "+Power(+Parenthesis(-Value 1), +Dive(+Value 3, +Value 2))" << true << "-Literal Im"
        << "ImaginaryUnit";

    // 3^2 + 2*3*4i + (4i)^2 is 9 + 24i - 16, which gives -7 + 24i.
    QTest::newRow("square of a complex binomial")
        << "+Power(+Parenthesis(+Plus(+Value 3, +Multiply(+Value 4, +Literal img))), +Value 2)"
        << true << "+Plus(-Value 7, +Multiply(+Value 24, +Literal Im))" << "ExpandBinomialPower";
    // The exponent 6 is split as 2*3, so the inner square can be worked out as a numeric binomial
    // before the cube.
    QTest::newRow("even power of a complex binomial")
        << "+Power(+Parenthesis(+Plus(+Value 3, +Multiply(+Value 4, +Literal img))), +Value 6)"
        << true
        << "+Power(+Parenthesis(+Power(+Parenthesis(+Plus(+Value 3, +Multiply(+Value 4, +Literal "
           "Im))), +Value 2)), +Value 3)"
        << "EvenPowerOfComplexBinomial";
    // clang-format on
}

void PowerRulesTest::reachedLines()
{
    QFETCH(QString, problem);
    QFETCH(bool, tree);
    QFETCH(QString, result);
    QFETCH(QString, rule);

    StepHarness harness(problem, false, 2, tree ? StepHarness::Tree : StepHarness::Typed);
    const QStringList lines = harness.Run();
    // A typed result has to be turned into the tree text the harness returns before the two can be
    // compared. A result given in tree text is used unchanged.
    const QString expected = tree ? result : ParsedText(result);
    QVERIFY2(lines.contains(expected),
             qPrintable(expected + QLatin1String(" not in:\n") + lines.join(QLatin1Char('\n'))));
    // The rule is looked up among the steps of the whole run, not just the first step of a line,
    // because it may have acted second or later.
    QVERIFY2(harness.AllRules().contains(rule), qPrintable(harness.AllRules().join(' ')));
    QVERIFY2(harness.Faults().isEmpty(),
             qPrintable(harness.Faults() + lines.join(QLatin1Char('\n'))));
}

// (-4)^0.5 is not 2: a base keeps its minus under exponents that have no
// real sign rule.
void PowerRulesTest::negativeBaseWithoutRealSignStays_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");

    // 0.5 stands for 1/2, an even root, although the decimal shows no denominator. It must not
    // slip past the check in that form.
    QTest::newRow("decimal exponent") << "(-4)^0.5";
    // Nothing is known about y: the sign would vanish for y = 2 and stay for y = 3, so neither may
    // be assumed.
    QTest::newRow("letter exponent") << "(-x)^y";
    QTest::newRow("even denominator") << "(-x)^(1/2)";
    // clang-format on
}

void PowerRulesTest::negativeBaseWithoutRealSignStays()
{
    QFETCH(QString, problem);

    StepHarness harness(problem);
    // The lines are not compared, because other rules may still act on the problem. The one thing
    // ruled out is a step by NegativeBase.
    harness.Run();
    QVERIFY2(!harness.AllRules().contains(QLatin1String("NegativeBase")),
             qPrintable(harness.Lines().join(QLatin1Char('\n'))));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// A row forbids one rule and leaves the others free, so its problem may well change. To state that
// nothing at all happens, use an empty list of lines in simplifyLines_data().
void PowerRulesTest::formsLeftAlone_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem"); // in the tree text
    QTest::addColumn<QString>("rule");    // a rule that must not record a step

    // For x = -2 the cube of the absolute value is 8, but x^3 is -8, so the bars may go for even
    // exponents only.
    QTest::newRow("an odd power keeps the absolute value") << "+Power(+Abs(+Literal x), +Value 3)"
                                                           << "EvenPowerOfAbsoluteValue";
    // Cut down to 2, the exponent 2.5 would turn the power into i^2 = -1, a wrong value.
    QTest::newRow("a decimal power of i is not truncated")
        << "+Plus(+Power(+Literal img, +Value 2.5), +Literal x)" << "ImaginaryUnit";
    // Splitting -1 into 1 and -1 would bring back the same factor (-1)^(1/2), and the rule would
    // find it again.
    QTest::newRow("the base -1 is not separated")
        << "+Power(+Parenthesis(-Value 1), +Dive(+Value 1, +Value 2))" << "SeparateComplexFactor";
    // The minus belongs to the base, outside the bracket around a*b. Giving the exponent to a and
    // b alone would pass over that sign.
    QTest::newRow("a negated bracket keeps its exponent")
        << "+Power(-Parenthesis(+Multiply(+Literal a, +Literal b)), +Value 2)"
        << "DistributePowerOverProduct";
    // Split, x^(2^2/3)/x^(2/3) was divided back into x^(2^2/3 - 2/3) and
    // went round.
    QTest::newRow("an exponent of numbers is added, not split")
        << "+Power(+Literal x, +Plus(+Dive(+Power(+Value 2, +Value 2), +Value 3), "
           "-Dive(+Value 2, +Value 3)))"
        << "NegativeExponent";
    // For a number, an exponent of -1 means 1 over the base. For a matrix it asks for the inverse,
    // so the fraction rule must keep out.
    QTest::newRow("a matrix's -1 is its inverse")
        << "+Power(+Matrix(+MatrixRow(+Value 1, +Value 2), +MatrixRow(+Value 3, +Value 4)), -Value 1)"
        << "NegativeExponent";
    QTest::newRow("an exponential equation keeps its exponent product")
        << "+Equal(+Power(+Value 2, +Multiply(+Value 3, +Parenthesis(+Plus(+Literal x, +Value 1)))), "
           "+Value 8)"
        << "MultiplyOut";
    // The radical is in one factor and the other is the plain number 2, so nothing would cancel as
    // it does for the conjugate sums in reachedLines_data().
    QTest::newRow("one sum with a radical and nothing else radical stays")
        << "+Multiply(+Value 2, +Parenthesis(+Plus(+Value 1, +Root/hidden(+Value 2, +Value 2))))"
        << "MultiplyOut";
    // 3^2 - 2^2·3 is below 0: no two square roots make 3 + 2√3.
    QTest::newRow("a nested square root that is no square stays")
        << "+Root/hidden(+Plus(+Value 3, +Multiply(+Value 2, +Root/hidden(+Value 3, +Value 2))), "
           "+Value 2)"
        << "DenestSquareRoot";
    // The radicand 3 + 2√2 is the square of √2 + 1, but the outer index is 3, so the square does
    // not undo the root.
    QTest::newRow("a nested cube root stays")
        << "+Root(+Plus(+Value 3, +Multiply(+Value 2, +Root/hidden(+Value 2, +Value 2))), +Value 3)"
        << "DenestSquareRoot";
    // 4.5 is not a whole number. Treated as the even number 4, it would lose half an exponent.
    QTest::newRow("a fractional power of a complex binomial is not split")
        << "+Power(+Parenthesis(+Plus(+Value 3, +Multiply(+Value 4, +Literal img))), +Value 4.5)"
        << "EvenPowerOfComplexBinomial";
    QTest::newRow("a complex square with a letter is no numeric binomial")
        << "+Power(+Parenthesis(+Plus(+Literal x, +Literal img)), +Value 2)"
        << "ExpandBinomialPower";
    // clang-format on
}

void PowerRulesTest::formsLeftAlone()
{
    QFETCH(QString, problem);
    QFETCH(QString, rule);

    StepHarness harness(problem, false, 2, StepHarness::Tree);
    harness.Run();
    QVERIFY2(!harness.AllRules().contains(rule),
             qPrintable(harness.Lines().join(QLatin1Char('\n'))));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void PowerRulesTest::refusals_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem"); // in the tree text
    // The message codes are converted with int() because the column's type must match the QFETCH
    // in refusals().
    QTest::addColumn<int>("message");

    // 0^0 fits both the rule for a base of 0, which gives 0, and the rule for an exponent of 0,
    // which gives 1. It has to be refused before either one applies.
    QTest::newRow("zero to the zero") << "+Power(+Value 0, +Value 0)"
                                      << int(kZeroToNonPositivePower);
    // 0^(-2) would be 1/0^2, a division by zero.
    QTest::newRow("zero to a negative exponent")
        << "+Power(+Value 0, -Value 2)" << int(kZeroToNonPositivePower);
    QTest::newRow("radical of index 0") << "+Root(+Literal x, +Value 0)" << int(kZeroRootIndex);
    // A refusal ends the pass once; a parent that starts the power's
    // machine again must not bring it back in every pass.
    QTest::newRow("a refused power inside a sum")
        << "+Plus(+Power(+Value 0, +Value 0), +Literal x)" << int(kZeroToNonPositivePower);
    // clang-format on
}

void PowerRulesTest::refusals()
{
    QFETCH(QString, problem);
    QFETCH(int, message);

    StepHarness harness(problem, false, 2, StepHarness::Tree);
    // A refusal writes no line at all: the problem stays as it was and the message code is the
    // whole result.
    QCOMPARE(harness.Run(), QStringList{});
    QCOMPARE(harness.problem.PendingMessage(), message);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void PowerRulesTest::complexCasesWaitWhileComplexNumbersAreOff_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem"); // in the tree text

    QTest::newRow("power of i") << "+Power(+Literal img, +Value 6)";
    QTest::newRow("square root of -1") << "+Root/hidden(-Value 1, +Value 2)";
    QTest::newRow("-1 to the half") << "+Power(+Parenthesis(-Value 1), +Dive(+Value 1, +Value 2))";
    // clang-format on
}

void PowerRulesTest::complexCasesWaitWhileComplexNumbersAreOff()
{
    QFETCH(QString, problem);

    // This overrides what init() set for this row. The three problems are forms that the rules for
    // i would otherwise take up, so an empty result here comes from the setting and not from the
    // problem.
    PackageValues()[QStringLiteral("type/Literal/Im")] = false;
    StepHarness harness(problem, false, 2, StepHarness::Tree);
    QCOMPARE(harness.Run(), QStringList{});
    QCOMPARE(harness.problem.PendingMessage(), int(kComplexNumbersOff));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void PowerRulesTest::overflowIsPostedNotShownAsInfinity_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("real");
    // Empty in each row: neither an infinite value nor part of a result may be written as a line.
    QTest::addColumn<QStringList>("lines");

    // 9 significant digits need exponent form: Integer arithmetic refuses.
    QTest::newRow("exponent form in Integer arithmetic") << "2^30" << false << QStringList{};
    QTest::newRow("infinite in Integer arithmetic") << "2^100000" << false << QStringList{};
    // 2^100000 has over thirty thousand digits, far past the largest double of about 1.8*10^308,
    // so exponent form does not help in Real arithmetic either.
    QTest::newRow("infinite in Real arithmetic") << "2^100000" << true << QStringList{};
    // clang-format on
}

void PowerRulesTest::overflowIsPostedNotShownAsInfinity()
{
    QFETCH(QString, problem);
    QFETCH(bool, real);
    QFETCH(QStringList, lines);

    StepHarness harness(problem, real);
    CodeRecordingPage page;
    // The host has to be in place before Run(), or the codes posted during the run would not reach
    // the page.
    harness.problem.host = &page;
    QCOMPARE(harness.Run(), lines);
    // The page is declared after the harness and so is destroyed before it. Clearing the pointer
    // keeps the problem from holding a page that no longer exists.
    harness.problem.host = nullptr;
    // The test asks whether the code is among those recorded, so further messages or a repeated
    // one do not make it fail.
    QVERIFY(page.codes.contains(int(kNumericOverflow)));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void PowerRulesTest::stepTexts_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("phrases"); // in the first step's text

    QTest::newRow("small exponent named") << "2^3" << QStringList{"multiplied by itself three times"};
    // Beyond the small numbers the count is given in digits: 12 here, against the word three for
    // 2^3.
    QTest::newRow("large exponent counted") << "2^12" << QStringList{"multiplied by itself 12 times"};
    QTest::newRow("zero base") << "0^5" << QStringList{"special case", "is greater than 0"};
    // 1^0 has both a base of 1 and an exponent of 0. One rule covers the two cases, so the text is
    // the same whichever is noticed first.
    QTest::newRow("one base") << "1^0" << QStringList{"special case", "rule is applied"};
    QTest::newRow("exponent one") << "x^1" << QStringList{"special case", "rule is applied"};
    QTest::newRow("power of a product") << "(a*b)^3"
                                        << QStringList{"over each", "is distributed"};
    QTest::newRow("power of a quotient") << "(a/b)^3"
                                         << QStringList{"the numerator is equal to", "exponent"};
    QTest::newRow("negative exponent") << "x^(-2)"
                                       << QStringList{"make negative", "In our example"};
    QTest::newRow("negative part of an exponent") << "x^(-y+3)"
                                                  << QStringList{"negative part", "In our example"};
    // The phrases are matched against the raw HTML, so the link markup is part of what must be
    // found.
    QTest::newRow("root of a negative base") << "(-x)^(1/2)"
                                             << QStringList{"not <a href = \"#REAL\">real</a>",
                                                            "only the second"};
    // clang-format on
}

void PowerRulesTest::stepTexts()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, phrases);

    StepHarness harness(problem);
    harness.Run();
    // value(0) gives an empty string when no step was recorded, so the phrase check below fails
    // with a message where an index out of range would stop the program.
    const QString text = harness.AllTexts().value(0);
    for (const QString &phrase : phrases)
        QVERIFY2(text.contains(phrase), qPrintable(text));
    QVERIFY(text.startsWith(QLatin1String("<center>")));
}

// The class with Q_OBJECT is defined in this .cpp file, so its generated moc code is included
// after it. Without that include the program does not link.
QTEST_MAIN(PowerRulesTest)
#include "tst_powerrules.moc"
