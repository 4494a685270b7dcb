// Results of the simplifier through the problem's Simplify all, where they once went wrong: negated
// bracket factors, radical denominators of three terms, whole numbers beyond a double, radicals of
// perfect powers in products, a matrix to the power 0, large coefficients in Real arithmetic, and
// the stages of prime factors, logarithm groups and complex powers.
#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/TransformationCodes.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "problem/ProblemCommands.h"
#include "simplify/ExactPrimes.h"
#include "simplify/FractionRules.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/MatrixRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/PowerRules.h"
#include "simplify/RationalizeRules.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"
#include "simplify/TermRules.h"
#include "support/AnswerLines.h"
#include "support/AnswerText.h"
#include "support/CommandRun.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "support/RelationCheck.h"
#include "support/SolvingPage.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <cstdint>

namespace {

const QString kRadicalSign(QChar(0x00DD));

// The typed text of the square root of a number: (n)Ýn is a radical of index 2.
QString Sqrt(int n)
{
    return QStringLiteral("(%1)").arg(n) + kRadicalSign + QStringLiteral("2");
}

// The lines written, when a check fails.
QString Shown(const SolvingPage &page)
{
    return page.Lines().join(QStringLiteral(" | "));
}

// The whole number a tree of numbers, products and whole powers stands for,
// in exact 64-bit arithmetic; false when it is anything else or overflows.
bool ExactValue(const Node_Object *node, std::uint64_t &value)
{
    if (IsType(node, NodeType::Value)) {
        bool tooLarge = false;
        return node->sign == '+' &&
               ReadWholeNumber(static_cast<const Value_Object *>(node)->text, value, tooLarge);
    }
    if (IsType(node, NodeType::Parenthesis) && node->firstChild)
        return ExactValue(node->firstChild, value);
    if (IsType(node, NodeType::Power) && node->childCount == 2) {
        std::uint64_t base = 0;
        std::uint64_t exponent = 0;
        if (!ExactValue(node->firstChild, base) || !ExactValue(node->lastChild, exponent))
            return false;
        value = 1;
        for (std::uint64_t k = 0; k < exponent; ++k) {
            if (__builtin_mul_overflow(value, base, &value))
                return false;
        }
        return true;
    }
    if (IsType(node, NodeType::Multiply)) {
        value = 1;
        for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
            std::uint64_t part = 0;
            if (!ExactValue(factor, part) || __builtin_mul_overflow(value, part, &value))
                return false;
        }
        return true;
    }
    return false;
}

} // namespace

class SimplifierResultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void simplifyAllEndsAt_data();
    void simplifyAllEndsAt();
    void negatedBracketEquationSolvesToBothRoots();
    void radicalBesideAFractionSolves_data();
    void radicalBesideAFractionSolves();
    void radicalBesideAFractionEndsAtEveryVisibility_data();
    void radicalBesideAFractionEndsAtEveryVisibility();
    void threeTermDenominatorsEndRational_data();
    void threeTermDenominatorsEndRational();
    void threeTermMultiplierGroupsTheRadicalLast_data();
    void threeTermMultiplierGroupsTheRadicalLast();
    void wholeNumbersFactorExactly_data();
    void wholeNumbersFactorExactly();
    void exactPrimeFactors_data();
    void exactPrimeFactors();
    void aNumberBeyondSixtyFourBitsIsRefused_data();
    void aNumberBeyondSixtyFourBitsIsRefused();
    void negatedBracketsBecomeLikeFactors_data();
    void negatedBracketsBecomeLikeFactors();
    void bracketedPowersCombineByTheirBase_data();
    void bracketedPowersCombineByTheirBase();
    void aMatrixToThePowerZero_data();
    void aMatrixToThePowerZero();
    void primeFactorsComeBeforeTheCommonFactor();
    void expandSquaresAComplexBinomialFirst();
    void shownLines_data();
    void shownLines();
};

void SimplifierResultsTest::initTestCase()
{
    AnswerLines::EnableAllTypes();
    PackageValues()[QStringLiteral("solve/quadratic")] = true;
}

// The last line Simplify all leaves at the default visibility, every step
// an equality and none without its text.
void SimplifierResultsTest::simplifyAllEndsAt_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem"); // typed, or a tree text
    QTest::addColumn<bool>("real");
    QTest::addColumn<QString>("result"); // typed, or a tree text

    QTest::newRow("regression: (x-1)(1-x)+1") << "(x-1)(1-x)+1" << false << "-x^2+2x";
    QTest::newRow("(1-x)(x-1) keeps its minus in front")
        << "(1-x)(x-1)" << false << "-Power(+Parenthesis(+Plus(-Literal x, +Value 1)), +Value 2)";
    QTest::newRow("three negated brackets")
        << "(x-2)(2-x)(x-2)" << false
        << "-Power(+Parenthesis(+Plus(+Literal x, -Value 2)), +Value 3)";
    // Regression: the bracket was put in order, (-y + 1)^2, and that line
    // was taken for the answer, so it was never multiplied out as (y - 1)^2 is.
    QTest::newRow("regression: (1-y)^2 is multiplied out") << "(1-y)^2" << false << "y^2-2y+1";
    QTest::newRow("regression: x(1-x)^3 is multiplied out")
        << "x(1-x)^3" << false << "-x^4+3x^3-3x^2+x";
    QTest::newRow("(2-x)(x+3) is multiplied out") << "(2-x)(x+3)" << false << "-x^2-x+6";
    // Regression: a numerator of numbers with a radical was never factored,
    // as a sum of numbers is added up instead, so its fraction kept the
    // factor its parts share.
    QTest::newRow("regression: (2√2 + 4)/4")
        << "(2*" + Sqrt(2) + "+4)/4" << false
        << "+Dive(+Plus(+Root/hidden(+Value 2, +Value 2), +Value 2), +Value 2)";
    QTest::newRow("regression: (3√2 + 6)/9")
        << "(3*" + Sqrt(2) + "+6)/9" << false
        << "+Dive(+Plus(+Root/hidden(+Value 2, +Value 2), +Value 2), +Value 3)";
    QTest::newRow("(√2 + 6)/4 shares nothing")
        << "(" + Sqrt(2) + "+6)/4" << false
        << "+Dive(+Plus(+Root/hidden(+Value 2, +Value 2), +Value 6), +Value 4)";
    // Regression: a letter against a root of itself was left as it stood;
    // across the bar the two share the root, which goes from both parts.
    QTest::newRow("regression: x^(1/2)/x") << "x^(1/2)/x" << false << "1/x^(1/2)";
    QTest::newRow("regression: x/x^(1/2)") << "x/x^(1/2)" << false << "x^(1/2)";
    QTest::newRow("regression: x^(1/3)/x") << "x^(1/3)/x" << false << "1/x^(2/3)";
    QTest::newRow("regression: 2x^(1/2)/(4x)") << "2x^(1/2)/(4x)" << false << "1/(2x^(1/2))";
    QTest::newRow("x^(2/3)y/(x^2y^3)") << "x^(2/3)*y/(x^2*y^3)" << false << "1/(x^(4/3)y^2)";
    // The root shared by the numerator's terms and by the denominator goes;
    // x^(3/2) + 1 is then a sum of cubes, as x^3 + 1 over x is factored.
    QTest::newRow("regression: (x^2 + x^(1/2))/x")
        << "(x^2+x^(1/2))/x" << false << "(x^(1/2)+1)*(x-x^(1/2)+1)/x^(1/2)";
    QTest::newRow("a radical last in a product") << "5y*" + Sqrt(9) << false << "15y";
    QTest::newRow("a radical first in a product") << Sqrt(9) + "*5y" << false << "15y";
    QTest::newRow("a radical between letters") << "2x*" + Sqrt(4) + "*y" << false << "4x*y";
    // Regression: √(2·18x^2) was split into √(3^2x^2)·√4, whose 4, done as a
    // factor before, was never written in its primes under its own radical.
    // The radical rules read the letter under an even root as positive.
    QTest::newRow("regression: √(2·18·x^2)") << "(2*18*x^2)" + kRadicalSign + "2" << false << "6x";
    QTest::newRow("a cube root in a product")
        << QStringLiteral("y*(8)") + kRadicalSign + QStringLiteral("3") << false << "2y";
    // Regression: the minus of the exponent was dropped, y·∛y.
    QTest::newRow("regression: the cube root of y^(-4)")
        << QStringLiteral("(y^(-4))") + kRadicalSign + QStringLiteral("3") << false << "1/y^(4/3)";
    // Regression: √((8x - 9)^2) became 8x - 9, negative where x < 9/8.
    QTest::newRow("regression: the square root of a square of unknown sign")
        << QStringLiteral("((8x-9)^2)") + kRadicalSign + QStringLiteral("2") << false << "|8x-9|";
    QTest::newRow("an even root of an odd power of a bar")
        << QStringLiteral("((x-1)^6)") + kRadicalSign + QStringLiteral("4") << false
        << "+Multiply(+Abs(+Plus(+Literal x, -Value 1)), "
           "+Root/hidden(+Abs(+Plus(+Literal x, -Value 1)), +Value 2))";
    QTest::newRow("a letter under a square root is read positive")
        << QStringLiteral("(x^2*y^4)") + kRadicalSign + QStringLiteral("2") << false << "x*y^2";
    QTest::newRow("a like-term coefficient with an exponent, Real arithmetic")
        << "1000000000x+1000000000x" << true
        << "+Multiply(+Value 2, +Power(+Value 10, +Value 9), +Literal x)";
    QTest::newRow("the numbers of a sum in their primes, then the common factor")
        << "12x+18" << false << "6(2x+3)";
    // Regression: the reduced difference -2/3^2 kept its power under the
    // fraction bar, so the absolute value did not see a number and stayed.
    QTest::newRow("regression: |5/18 - |9/(-18)||") << "|5/18-|9/-18||" << false << "2/9";
    QTest::newRow("an absolute value of a number over a power") << "|-3/2^2|" << false << "3/4";
    // These once went round until the guard stopped them: the primes of 6
    // multiplied back, of 6 in 2x - 6 before the common factor came out, of
    // 9 under the bracketed 1/9.
    // Regression: √(2x)·√(2x) was gathered as (√(2x))^2 before the radicals
    // of the other index were written as powers, and ∜y·y^(3/4) stayed.
    QTest::newRow("regression: √(2x)·√(2x)·∜y·∜(y^3)")
        << "(2x)" + kRadicalSign + "2*(2x)" + kRadicalSign + "2*(y)" + kRadicalSign + "4*(y^3)" +
               kRadicalSign + "4"
        << false << "2x*y";
    QTest::newRow("regression: 6^(-1)") << "6^(-1)" << false << "1/6";
    QTest::newRow("regression: 10^(-2)") << "10^(-2)" << false << "1/100";
    QTest::newRow("regression: (x-6+x)^4") << "(x-6+x)^4" << false << "16(x-3)^4";
    QTest::newRow("regression: (3^(-2))^4") << "(3^(-2))^4" << false << "1/6561";
    // Regression: beside a radical of another index the equal radicals
    // were written as powers with it, x^(4/3), where bracketed, (√x·√x)·∛x,
    // they gave x as they stand and x·∛x.
    const QString cbrtX = QStringLiteral("(x)") + kRadicalSign + QStringLiteral("3");
    const QString sqrtX = QStringLiteral("(x)") + kRadicalSign + QStringLiteral("2");
    QTest::newRow("regression: √x·√x·∛x") << sqrtX + "*" + sqrtX + "*" + cbrtX << false << "x*" + cbrtX;
    QTest::newRow("(√x·√x)·∛x") << "(" + sqrtX + "*" + sqrtX + ")*" + cbrtX << false << "x*" + cbrtX;
    QTest::newRow("3√x·√x·∛x") << "3*" + sqrtX + "*" + sqrtX + "*" + cbrtX << false << "3x*" + cbrtX;
    QTest::newRow("√x·∛x·√x") << sqrtX + "*" + cbrtX + "*" + sqrtX << false << "x*" + cbrtX;
    QTest::newRow("√x·√x·∜x")
        << sqrtX + "*" + sqrtX + "*(x)" + kRadicalSign + "4" << false << "x*(x)" + kRadicalSign + "4";
    QTest::newRow("∛y·∛y·∛y·√y")
        << "(y)" + kRadicalSign + "3*(y)" + kRadicalSign + "3*(y)" + kRadicalSign + "3*(y)" +
               kRadicalSign + "2"
        << false << "+Multiply(+Literal y, +Root/hidden(+Literal y, +Value 2))";
    QTest::newRow("√x·√x·√x·∛x, as (√x·√x·√x)·∛x")
        << sqrtX + "*" + sqrtX + "*" + sqrtX + "*" + cbrtX << false << "x^(11/6)";
    QTest::newRow("(√x·√x·√x)·∛x")
        << "(" + sqrtX + "*" + sqrtX + "*" + sqrtX + ")*" + cbrtX << false << "x^(11/6)";
    QTest::newRow("√x·∛x") << sqrtX + "*" + cbrtX << false << "x^(5/6)";
    // Regression: a^2·a under the root was joined as a^3, which the radical
    // split into a^2·a again: the line came back and the guard stopped.
    QTest::newRow("regression: √(a^2·a)") << "(a^2*a)" + kRadicalSign + "2" << false
        << "+Multiply(+Literal a, +Root/hidden(+Literal a, +Value 2))";
    QTest::newRow("√(a·a^2)") << "(a*a^2)" + kRadicalSign + "2" << false
        << "+Multiply(+Literal a, +Root/hidden(+Literal a, +Value 2))";
    QTest::newRow("√(a^3)") << "(a^3)" + kRadicalSign + "2" << false
        << "+Multiply(+Literal a, +Root/hidden(+Literal a, +Value 2))";
    QTest::newRow("√(a^4·a)") << "(a^4*a)" + kRadicalSign + "2" << false
        << "+Multiply(+Power(+Literal a, +Value 2), +Root/hidden(+Literal a, +Value 2))";
    QTest::newRow("∛(x^3·x)") << "(x^3*x)" + kRadicalSign + "3" << false << "x*(x)" + kRadicalSign + "3";
    QTest::newRow("√(2x^2·x)") << "(2x^2*x)" + kRadicalSign + "2" << false
        << "+Multiply(+Literal x, +Root/hidden(+Multiply(+Value 2, +Literal x), +Value 2))";
    QTest::newRow("√(a^2·a·b^2)") << "(a^2*a*b^2)" + kRadicalSign + "2" << false
        << "+Multiply(+Literal a, +Literal b, +Root/hidden(+Literal a, +Value 2))";
    QTest::newRow("∛(a^3·a^2), as ∛(a^5)") << "(a^3*a^2)" + kRadicalSign + "3" << false << "a^(5/3)";
    QTest::newRow("∛(a^5)") << "(a^5)" + kRadicalSign + "3" << false << "a^(5/3)";
    // Under a radical a prime beside its power is one power of it.
    QTest::newRow("∛(2·2^2·3)") << "(2*2^2*3)" + kRadicalSign + "3" << false << "2*(3)" + kRadicalSign + "3";
    QTest::newRow("∛(2^2·3·2)") << "(2^2*3*2)" + kRadicalSign + "3" << false << "2*(3)" + kRadicalSign + "3";
    // Regression: the numerator freed of its denominator √1 lost the primes
    // its factoring had written, multiplied them back and wrote them again:
    // the guard stopped the line at (6b + 3)/2.
    QTest::newRow("regression: ((6b + 3)/√1)/2")
        << "((6b+3)/(1" + kRadicalSign + "2))/(2)" << false << "3(2b+1)/2";
    QTest::newRow("(6b + 3)/2") << "(6b+3)/2" << false << "3(2b+1)/2";
    QTest::newRow("((6b + 3)/1)/2") << "((6b+3)/1)/(2)" << false << "3(2b+1)/2";
    QTest::newRow("((4b + 6)/∛1)/4") << "((4b+6)/(1" + kRadicalSign + "3))/(4)" << false << "(2b+3)/2";
    QTest::newRow("((6b + 3)/√1)/6") << "((6b+3)/(1" + kRadicalSign + "2))/(6)" << false << "(2b+1)/2";
    QTest::newRow("2/((6b + 3)/√1)") << "2/((6b+3)/(1" + kRadicalSign + "2))" << false << "2/(3(2b+1))";
    QTest::newRow("((x^2 - 1)/√1)/(x + 1)") << "((x^2-1)/(1" + kRadicalSign + "2))/(x+1)" << false << "x-1";
    // Regression: an odd power of a negative number in a binomial's
    // expansion, 4x·(−3)^3, was bracketed as −3^3 and never evaluated.
    QTest::newRow("regression: (x - 3)^4") << "(x-3)^4" << false << "x^4-12x^3+54x^2-108x+81";
    QTest::newRow("regression: (3x - 4)^4") << "(3x-4)^4" << false << "81x^4-432x^3+864x^2-768x+256";
    QTest::newRow("regression: (x - 2)^5") << "(x-2)^5" << false << "x^5-10x^4+40x^3-80x^2+80x-32";
    QTest::newRow("(2x - 1)^3") << "(2x-1)^3" << false << "8x^3-12x^2+6x-1";
    QTest::newRow("(x - 1)^7") << "(x-1)^7" << false << "x^7-7x^6+21x^5-35x^4+35x^3-21x^2+7x-1";
    QTest::newRow("(a - 2b)^3") << "(a-2b)^3" << false << "a^3-6a^2b+12ab^2-8b^3";
    QTest::newRow("(x + 3)^3") << "(x+3)^3" << false << "x^3+9x^2+27x+27";
    QTest::newRow("5·(−2)^3") << "5*(-2)^3" << false << "-40";
    // Regression: the product exponent of a denominator, y^(2·2^2), kept its
    // power of a number as a factor of a denominator's base keeps it.
    QTest::newRow("regression: (x^(1/3)/y^(4/3))^6") << "(x^(1/3)/y^(4/3))^6" << false << "x^2/y^8";
    QTest::newRow("(x^(2/3)/y^(5/3))^3") << "(x^(2/3)/y^(5/3))^3" << false << "x^2/y^5";
    QTest::newRow("(a^(1/2)/b^(3/2))^4") << "(a^(1/2)/b^(3/2))^4" << false << "a^2/b^6";
    QTest::newRow("(x^(1/4)/y^(3/4))^8") << "(x^(1/4)/y^(3/4))^8" << false << "x^2/y^6";
    QTest::newRow("1/y^(2·2^2)") << "1/y^(2*2^2)" << false << "1/y^8";
    // Regression: the primes a radical left in a term, 5·11 from (√5)^2·11,
    // were multiplied to 55 and written 5·11 again for the common factor 5,
    // a line the guard stopped as a repeat. The terms are added over their
    // common denominator; only the one fraction left has its radical
    // denominator removed.
    const auto overX = [](const QString &root, const char *coefficient, int number) {
        return QStringLiteral("+Dive(+Plus(+Power(+Literal x, +Value 2), -Multiply(%1"
                              "+Root/hidden(+Value %2, +Value 2), +Literal x), -Value %3), "
                              "+Literal x)")
            .arg(QLatin1String(coefficient), root)
            .arg(number);
    };
    const QString sqrtPoint2 = QStringLiteral("(0.2)") + kRadicalSign + QStringLiteral("2");
    QTest::newRow("regression: x - 5√0.2 - 11/x")
        << "x-5*" + sqrtPoint2 + "-11/x" << false << overX("5", "", 11);
    QTest::newRow("x - 5/√5 - 11/x") << "x-5/" + Sqrt(5) + "-11/x" << false << overX("5", "", 11);
    QTest::newRow("x - 5√0.2 - 7/x") << "x-5*" + sqrtPoint2 + "-7/x" << false << overX("5", "", 7);
    QTest::newRow("x - 5√(1/5) - 11/x")
        << "x-5*(1/5)" + kRadicalSign + "2-11/x" << false << overX("5", "", 11);
    QTest::newRow("x - 10√0.2 - 11/x")
        << "x-10*" + sqrtPoint2 + "-11/x" << false << overX("5", "+Value 2, ", 11);
    QTest::newRow("x - 7/√7 - 13/x") << "x-7/" + Sqrt(7) + "-13/x" << false << overX("7", "", 13);
    QTest::newRow("x - 2√0.5 - 3/x")
        << "x-2*(0.5)" + kRadicalSign + "2-3/x" << false << overX("2", "", 3);
    QTest::newRow("x - 3√0.2 - 11/x shares nothing with 5x")
        << "x-3*" + sqrtPoint2 + "-11/x" << false
        << "+Dive(+Plus(+Multiply(+Value 5, +Power(+Literal x, +Value 2)), "
           "-Multiply(+Value 3, +Root/hidden(+Value 5, +Value 2), +Literal x), -Value 55), "
           "+Multiply(+Value 5, +Literal x))";
    QTest::newRow("(5x^2 - 5x - 5·11)/(5x)") << "(5x^2-5x-5*11)/(5x)" << false << "(x^2-x-11)/x";
    // Regression: 2·5x from 2·(√5)^2·x the same way, beside 2√15 over 5.
    const auto twoOverFive = [](int coefficient, int radicand, int denominator) {
        return QStringLiteral("+Dive(+Multiply(+Value %1, +Parenthesis(+Plus(+Root/hidden("
                              "+Value %2, +Value 2), +Multiply(+Value %3, +Literal x)))), +Value %3)")
            .arg(coefficient)
            .arg(radicand)
            .arg(denominator);
    };
    const QString sqrt2Point4 = QStringLiteral("(2.4)") + kRadicalSign + QStringLiteral("2");
    QTest::newRow("regression: √2.4 + x + x") << sqrt2Point4 + "+x+x" << false << twoOverFive(2, 15, 5);
    QTest::newRow("√2.4 + 2x") << sqrt2Point4 + "+2x" << false << twoOverFive(2, 15, 5);
    QTest::newRow("√(12/5) + x + x")
        << "(12/5)" + kRadicalSign + "2+x+x" << false << twoOverFive(2, 15, 5);
    QTest::newRow("2√3/√5 + 2x") << "2*" + Sqrt(3) + "/" + Sqrt(5) + "+2x" << false
                                 << twoOverFive(2, 15, 5);
    QTest::newRow("3√2/√7 + 3x") << "3*" + Sqrt(2) + "/" + Sqrt(7) + "+3x" << false
                                 << twoOverFive(3, 14, 7);
    QTest::newRow("√0.6 + x + x") << "(0.6)" + kRadicalSign + "2+x+x" << false
                                  << "+Dive(+Plus(+Root/hidden(+Value 15, +Value 2), "
                                     "+Multiply(+Value 10, +Literal x)), +Value 5)";
    QTest::newRow("(2·5x + 2√15)/5")
        << "(2*5x+2*" + Sqrt(15) + ")/5" << false
        << "+Dive(+Multiply(+Value 2, +Parenthesis(+Plus(+Multiply(+Value 5, +Literal x), "
           "+Root/hidden(+Value 15, +Value 2)))), +Value 5)";
    // Like terms are added with their numbers multiplied, not factored.
    QTest::newRow("(2·3x + 3x)/4") << "(2*3x+3x)/4" << false << "9x/4";
    const QString ten = QStringLiteral("+Value 10");
    const auto log = [&ten](const char *argument, char sign) {
        return QStringLiteral("%1Log log(+Literal %2, %3)")
            .arg(QLatin1Char(sign))
            .arg(QLatin1String(argument), ten);
    };
    // A number to a fraction of numbers beside another number: its base is
    // written in its primes in a fraction as in a sum, and the root taken.
    QTest::newRow("8^(2/3)/4 is 1") << "8^(2/3)/4" << false << "1";
    QTest::newRow("2/27^(1/3) is 2/3") << "2/27^(1/3)" << false << "2/3";
    QTest::newRow("3/8^(2/3) is 3/4") << "3/8^(2/3)" << false << "3/4";
    QTest::newRow("8^(2/3)/5 is 4/5") << "8^(2/3)/5" << false << "4/5";
    QTest::newRow("32^(3/5)/8 is 1") << "32^(3/5)/8" << false << "1";
    QTest::newRow("2/4^(3/2) is 1/4") << "2/4^(3/2)" << false << "1/4";
    QTest::newRow("4^(1/2)/2 is 1") << "4^(1/2)/2" << false << "1";
    QTest::newRow("x·8^(2/3)/4 is x") << "x*8^(2/3)/4" << false << "x";
    QTest::newRow("8^(2/3)/x is 4/x") << "8^(2/3)/x" << false << "4/x";
    QTest::newRow("9^(1/2)/(x + 1) is 3/(x + 1)") << "9^(1/2)/(x+1)" << false << "3/(x+1)";
    QTest::newRow("(8/27)^(1/3) is 2/3") << "(8/27)^(1/3)" << false << "2/3";
    QTest::newRow("8^(2/3)/4 + 27^(1/3)/9 is 4/3") << "8^(2/3)/4+27^(1/3)/9" << false << "4/3";
    QTest::newRow("x = 8^(2/3)/4") << "x=8^(2/3)/4" << false << "x=1";
    // A product of logarithms joined into one logarithm of numbers is
    // evaluated: the logarithm with its new argument starts again.
    const auto logOf = [](int argument, int base) {
        return QStringLiteral("+Log log(+Parenthesis(+Value %1), +Value %2)").arg(argument).arg(base);
    };
    QTest::newRow("log_3(6)·log_6(9) is 2")
        << "+Multiply(" + logOf(6, 3) + ", " + logOf(9, 6) + ")" << false << "2";
    QTest::newRow("log_2(3)·log_3(8) is 3")
        << "+Multiply(" + logOf(3, 2) + ", " + logOf(8, 3) + ")" << false << "3";
    QTest::newRow("log_5(7)·log_7(25) is 2")
        << "+Multiply(" + logOf(7, 5) + ", " + logOf(25, 7) + ")" << false << "2";
    QTest::newRow("log_4(3)·log_3(2) is 1/2")
        << "+Multiply(" + logOf(3, 4) + ", " + logOf(2, 3) + ")" << false << "1/2";
    QTest::newRow("log_2(5)·log_5(1/8) is -3")
        << "+Multiply(" + logOf(5, 2) + ", +Log log(+Parenthesis(+Dive(+Value 1, +Value 8)), +Value 5))"
        << false << "-3";
    // A power of a logarithm's base with numbers beside the logarithm in
    // its exponent is written as a product of powers, and each worked out.
    const auto powerOfLogBase = [&logOf](int base, int argument, const char *rest) {
        return QStringLiteral("+Power(+Value %1, +Plus(%2, %3))")
            .arg(base)
            .arg(logOf(argument, base), QLatin1String(rest));
    };
    QTest::newRow("3^(log_3(30) - 1) is 10") << powerOfLogBase(3, 30, "-Value 1") << false << "10";
    QTest::newRow("2^(log_2(12) + 1) is 24") << powerOfLogBase(2, 12, "+Value 1") << false << "24";
    QTest::newRow("2^(log_2(12) - 2) is 3") << powerOfLogBase(2, 12, "-Value 2") << false << "3";
    QTest::newRow("10^(log(7) + 1 + 1) is 700")
        << powerOfLogBase(10, 7, "+Value 1, +Value 1") << false << "700";
    QTest::newRow("5^(2 + log_5(3)) is 75")
        << "+Power(+Value 5, +Plus(+Value 2, " + logOf(3, 5) + "))" << false << "75";
    QTest::newRow("x + 3^(log_3(30) - 1) is x + 10")
        << "+Plus(+Literal x, " + powerOfLogBase(3, 30, "-Value 1") + ")" << false << "x+10";
    QTest::newRow("x = 2^(log_2(12) + 1)")
        << "+Equal(+Literal x, " + powerOfLogBase(2, 12, "+Value 1") + ")" << false << "x=24";
    QTest::newRow("logarithms grouped by sign, then joined")
        << QStringLiteral("+Plus(%1, %2, %3, %4)")
               .arg(log("a", '+'), log("b", '+'), log("c", '-'), log("d", '-'))
        << false
        << "+Log log(+Parenthesis(+Dive(+Multiply(+Literal a, +Literal b), "
           "+Multiply(+Literal c, +Literal d))), +Value 10)";
    // clang-format on
}

void SimplifierResultsTest::simplifyAllEndsAt()
{
    QFETCH(QString, problem);
    QFETCH(bool, real);
    QFETCH(QString, result);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(problem, 2, real);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.Last(), SolvingPage::IsTreeText(result) ? result : ParsedText(result));
    QVERIFY(check.stepsChecked > 0);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.silentChanges, 0);
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('\n')));
}

// (x − 1)(1 − x) = −4 is −(x − 1)^2 = −4: two real roots, where the minus
// once went into the bracket and left (x − 1)^2 = −4.
void SimplifierResultsTest::negatedBracketEquationSolvesToBothRoots()
{
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(QStringLiteral("(x-1)(1-x)=-4"));
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.Last(),
             QStringLiteral("+Multiply(+Literal x, +Literal belongsto, +Parenthesis/2(+Multiply("
                            "+Value 3, +Literal comma, -Value 1)))"));
    // The equations of the two roots, before the set was written.
    const Tree_Object *roots = page.data->lines[page.data->LastIndex() - 1].get();
    QCOMPARE(TreeText::Write(roots->root),
             QStringLiteral("+Forest(+Equal(+Literal x, +Value 3), +Equal(+Literal x, -Value 1))"));
    QCOMPARE(SubstitutionFailures(page.data->FirstLine()->root, roots->root), QStringList());
    QVERIFY(page.Rules().contains(QStringLiteral("MakeVariablePositive")));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QVERIFY(boxes.texts().isEmpty());
}

// The relations of those sums, which the solver brings to a polynomial
// before it adds the fractions, solve as well: every step an equality, the
// roots checked by substitution and the intervals by numbers around their
// ends.
void SimplifierResultsTest::radicalBesideAFractionSolves_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("answer"); // the last line as AnswerText writes it
    const QString sqrtPoint2 = QStringLiteral("(0.2)") + kRadicalSign + QStringLiteral("2");
    const QString sqrt2Point4 = QStringLiteral("(2.4)") + kRadicalSign + QStringLiteral("2");
    QTest::newRow("x - 5√0.2 - 11/x = 0") << "x-5*" + sqrtPoint2 + "-11/x=0"
        << "x ∈ {Root(5, 2) + 7/2, Root(5, 2) - 7/2}";
    QTest::newRow("x - 5√0.2 - 11/x < 0") << "x-5*" + sqrtPoint2 + "-11/x<0"
        << "x < Root(5, 2) - 7/2; 0 < x < Root(5, 2) + 7/2";
    QTest::newRow("x - 5√0.2 - 11/x > 0") << "x-5*" + sqrtPoint2 + "-11/x>0"
        << "Root(5, 2) - 7/2 < x < 0; x > Root(5, 2) + 7/2";
    QTest::newRow("x - 5√0.2 - 11/x <= 0") << "x-5*" + sqrtPoint2 + "-11/x<=0"
        << "x <= Root(5, 2) - 7/2; 0 < x <= Root(5, 2) + 7/2";
    QTest::newRow("x - 5√0.2 - 11/x >= 0") << "x-5*" + sqrtPoint2 + "-11/x>=0"
        << "Root(5, 2) - 7/2 <= x < 0; x >= Root(5, 2) + 7/2";
    QTest::newRow("x - 5/√5 - 11/x = 0") << "x-5/" + Sqrt(5) + "-11/x=0"
        << "x ∈ {Root(5, 2) + 7/2, Root(5, 2) - 7/2}";
    QTest::newRow("x - 5√0.2 - 7/x = 0") << "x-5*" + sqrtPoint2 + "-7/x=0"
        << "x ∈ {Root(5, 2) + Root(33, 2)/2, Root(5, 2) - Root(33, 2)/2}";
    QTest::newRow("x - 5√0.2 = 11/x") << "x-5*" + sqrtPoint2 + "=11/x"
        << "x ∈ {Root(5, 2) + 7/2, Root(5, 2) - 7/2}";
    QTest::newRow("√2.4 + x + x = 0") << sqrt2Point4 + "+x+x=0" << "x = -Root(15, 2)/5";
    QTest::newRow("√2.4 + x + x < 1") << sqrt2Point4 + "+x+x<1" << "x < -2Root(15, 2) + 5/10";
    QTest::newRow("2√3/√5 + 2x = 0") << "2*" + Sqrt(3) + "/" + Sqrt(5) + "+2x=0"
        << "x = -Root(15, 2)/5";
    QTest::newRow("2√3/√5 + 2x >= 0") << "2*" + Sqrt(3) + "/" + Sqrt(5) + "+2x>=0"
        << "x >= -Root(15, 2)/5";
    // clang-format on
}

void SimplifierResultsTest::radicalBesideAFractionSolves()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);
    RelationRun run(problem);
    run.SimplifyAll();
    QVERIFY2(run.Failures().isEmpty(), qPrintable(run.Failures().join('\n') + '\n' + run.Report()));
    QCOMPARE(run.Answer(), answer);
}

// Those sums end at every visibility, where the rules simplify what they
// build within the same step or leave it for later passes, at the same
// line.
void SimplifierResultsTest::radicalBesideAFractionEndsAtEveryVisibility_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QString>("answer"); // the last line as AnswerText writes it
    const QString sqrtPoint2 = QStringLiteral("(0.2)") + kRadicalSign + QStringLiteral("2");
    const QString sqrt2Point4 = QStringLiteral("(2.4)") + kRadicalSign + QStringLiteral("2");
    for (int visibility = 0; visibility <= 4; ++visibility) {
        const auto row = [visibility](const QString &name, const QString &problem,
                                      const QString &answer) {
            QTest::newRow(qPrintable(QStringLiteral("%1 at visibility %2").arg(name).arg(visibility)))
                << problem << visibility << answer;
        };
        row("x - 5√0.2 - 11/x", "x-5*" + sqrtPoint2 + "-11/x", "x^2 - Root(5, 2)·x - 11/x");
        row("x - 5√0.2 + 11/x", "x-5*" + sqrtPoint2 + "+11/x", "x^2 - Root(5, 2)·x + 11/x");
        row("2x - 5√0.2 - 11/x", "2x-5*" + sqrtPoint2 + "-11/x", "2x^2 - Root(5, 2)·x - 11/x");
        row("x - 5√0.2 - 11/(2x)", "x-5*" + sqrtPoint2 + "-11/(2x)",
            "2x^2 - 2Root(5, 2)·x - 11/2x");
        row("√2.4 + x + x", sqrt2Point4 + "+x+x", "2(Root(15, 2) + 5x)/5");
        row("2√3/√5 + 2x", "2*" + Sqrt(3) + "/" + Sqrt(5) + "+2x", "2(Root(15, 2) + 5x)/5");
    }
    // clang-format on
}

void SimplifierResultsTest::radicalBesideAFractionEndsAtEveryVisibility()
{
    QFETCH(QString, problem);
    QFETCH(int, visibility);
    QFETCH(QString, answer);
    CommandRun run(problem, visibility);
    run.SimplifyAll();
    QVERIFY2(run.Faults().isEmpty(), qPrintable(run.Faults() + '\n' + run.Lines().join('\n')));
    QCOMPARE(run.Lines().last(), answer);
}

void SimplifierResultsTest::threeTermDenominatorsEndRational_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("result");
    const QString root = QStringLiteral("Root/hidden(+Value %1, +Value 2)");
    QTest::newRow("regression: 1/(1+√2+√3)")
        << "1/(1+" + Sqrt(2) + "+" + Sqrt(3) + ")"
        << QStringLiteral("+Dive(+Plus(-%1, +%2, +Value 2), +Value 4)")
               .arg(root.arg(6), root.arg(2));
    QTest::newRow("three radicals")
        << "1/(" + Sqrt(2) + "+" + Sqrt(3) + "+" + Sqrt(5) + ")"
        << QStringLiteral("+Dive(+Plus(+Multiply(+Value 2, +%1), +Multiply(+Value 3, +%2), -%3), "
                          "+Value 12)")
               .arg(root.arg(3), root.arg(2), root.arg(30));
    // clang-format on
}

// The denominator ends free of radicals and the value is the input's.
void SimplifierResultsTest::threeTermDenominatorsEndRational()
{
    QFETCH(QString, problem);
    QFETCH(QString, result);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(problem);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    const Node_Object *last = page.data->LastLine()->root;
    QCOMPARE(page.Last(), result);
    QVERIFY2(IsType(last, NodeType::Dive) || IsType(last, NodeType::Plus) ||
                 IsType(last, NodeType::Multiply),
             qPrintable(Shown(page)));
    const Node_Object *denominator = IsType(last, NodeType::Dive) ? last->lastChild : nullptr;
    QVERIFY2(!denominator || !Node_Object::ContainsType(denominator, NodeType::Root),
             qPrintable(Shown(page)));
    QVERIFY(page.Rules().contains(QStringLiteral("RationalizeDenominator")));
    const double given = EqualityCheck::EvaluateAt(page.data->FirstLine()->root, {});
    QVERIFY(EqualityCheck::SameValue(EqualityCheck::EvaluateAt(last, {}), given));
    QVERIFY(check.stepsChecked > 0);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void SimplifierResultsTest::threeTermMultiplierGroupsTheRadicalLast_data()
{
    // clang-format off
    QTest::addColumn<QString>("fraction");   // a tree text
    QTest::addColumn<QString>("multiplied"); // the denominator afterwards
    const QString root2 = QStringLiteral("+Root(+Value 2, +Value 2)");
    const QString root3 = QStringLiteral("+Root(+Value 3, +Value 2)");
    QTest::newRow("1 + √2 + √3: (1 + √2) − √3")
        << QStringLiteral("+Dive(+Value 1, +Plus(+Value 1, %1, %2))").arg(root2, root3)
        << QStringLiteral(
               "+Multiply(+Parenthesis(+Plus(+Value 1, %1, %2)), "
               "+Parenthesis(+Plus(+Parenthesis(+Plus(+Value 1, %1)), -Root(+Value 3, +Value 2))))")
               .arg(root2, root3);
    QTest::newRow("√2 + √3 + 1: (√2 + 1) − √3")
        << QStringLiteral("+Dive(+Value 1, +Plus(%1, %2, +Value 1))").arg(root2, root3)
        << QStringLiteral(
               "+Multiply(+Parenthesis(+Plus(%1, %2, +Value 1)), "
               "+Parenthesis(+Plus(+Parenthesis(+Plus(%1, +Value 1)), -Root(+Value 3, +Value 2))))")
               .arg(root2, root3);
    QTest::newRow("√2 + 1 + 1: the only radical last")
        << QStringLiteral("+Dive(+Value 1, +Plus(%1, +Value 1, +Value 1))").arg(root2)
        << QStringLiteral("+Multiply(+Parenthesis(+Plus(%1, +Value 1, +Value 1)), "
                          "+Parenthesis(+Plus(+Parenthesis(+Plus(+Value 1, +Value 1)), "
                          "-Root(+Value 2, +Value 2))))")
               .arg(root2);
    // clang-format on
}

// The rule itself: the conjugate of the two grouped terms, the last
// radical term on its own.
void SimplifierResultsTest::threeTermMultiplierGroupsTheRadicalLast()
{
    QFETCH(QString, fraction);
    QFETCH(QString, multiplied);
    StepHarness harness(fraction, false, 4, StepHarness::Tree);
    QVERIFY(harness.Transform([](StepContext &context, Node_Object *&root) {
        FractionRules rules(&context);
        bool changed = false;
        RationalizeDenominator(rules, root, changed);
        return changed;
    }));
    QCOMPARE(TreeText::Write(harness.problem.LastLine()->root->lastChild), multiplied);
    QCOMPARE(harness.Rules(), QStringList{"RationalizeDenominator"});
    QVERIFY(!harness.AllTexts().first().isEmpty());
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void SimplifierResultsTest::wholeNumbersFactorExactly_data()
{
    // clang-format off
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("factors");
    QTest::newRow("regression: 2^53 + 1 is not 2^53")
        << "9007199254740993"
        << "+Multiply(+Value 3, +Value 107, +Value 28059810762433)";
    QTest::newRow("2^53 itself") << "9007199254740992"
                                 << "+Power(+Value 2, +Value 53)";
    QTest::newRow("the largest 64-bit number")
        << "18446744073709551615"
        << "+Multiply(+Value 3, +Value 5, +Value 17, +Value 257, +Value 641, +Value 65537, "
           "+Value 6700417)";
    QTest::newRow("the square of a prime beyond 2^31") << "4611686014132420609"
                                                       << "+Power(+Value 2147483647, +Value 2)";
    QTest::newRow("360")
        << "360"
        << "+Multiply(+Power(+Value 2, +Value 3), +Power(+Value 3, +Value 2), +Value 5)";
    // clang-format on
}

// Simplify all factors a lone whole number; its factors multiply back to
// the number as typed.
void SimplifierResultsTest::wholeNumbersFactorExactly()
{
    QFETCH(QString, number);
    QFETCH(QString, factors);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(number);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.Last(), factors);
    std::uint64_t typed = 0;
    std::uint64_t product = 0;
    bool tooLarge = false;
    QVERIFY(ReadWholeNumber(number, typed, tooLarge));
    QVERIFY(ExactValue(page.data->LastLine()->root, product));
    QCOMPARE(product, typed);
    QVERIFY(page.Rules().contains(QStringLiteral("FactorInteger")));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void SimplifierResultsTest::exactPrimeFactors_data()
{
    // clang-format off
    QTest::addColumn<quint64>("n");
    QTest::addColumn<QList<quint64>>("primes");
    QTest::newRow("0") << quint64(0) << QList<quint64>{0};
    QTest::newRow("1") << quint64(1) << QList<quint64>{};
    QTest::newRow("a prime") << quint64(17) << QList<quint64>{17};
    QTest::newRow("360") << quint64(360) << QList<quint64>{2, 2, 2, 3, 3, 5};
    QTest::newRow("a large prime left after the small ones")
        << quint64(6000000042ULL) << QList<quint64>{2, 3, 1000000007ULL};
    QTest::newRow("a 64-bit prime")
        << quint64(18446744073709551557ULL) << QList<quint64>{18446744073709551557ULL};
    QTest::newRow("two large primes")
        << quint64(4294967291ULL) * 4294967279ULL << QList<quint64>{4294967279ULL, 4294967291ULL};
    // clang-format on
}

void SimplifierResultsTest::exactPrimeFactors()
{
    QFETCH(quint64, n);
    QFETCH(QList<quint64>, primes);
    QList<quint64> found;
    for (std::uint64_t p : ExactPrimeFactors(n))
        found << p;
    QCOMPARE(found, primes);
}

// Digits beyond 64 bits: no factors, and the user is told why.
void SimplifierResultsTest::aNumberBeyondSixtyFourBitsIsRefused_data()
{
    QTest::addColumn<QString>("number");
    QTest::newRow("2^64, one past the largest") << "18446744073709551616";
    QTest::newRow("twenty nines") << "99999999999999999999";
    QTest::newRow("zeros before the largest") << "00018446744073709551616";
}

void SimplifierResultsTest::aNumberBeyondSixtyFourBitsIsRefused()
{
    QFETCH(QString, number);
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(number);
    ProblemCommands(*page.data).SimplifyAll();
    QCOMPARE(page.data->LastIndex(), 0);
    QCOMPARE(boxes.texts(), QStringList{MessageText(kNumberTooLong)});
}

void SimplifierResultsTest::negatedBracketsBecomeLikeFactors_data()
{
    // clang-format off
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("alike"); // after MakeLikeFactors
    QTest::newRow("the minus goes onto the bracket")
        << "+Multiply(+Parenthesis(+Plus(+Literal x, -Value 1)), +Parenthesis(+Plus(-Literal x, "
           "+Value 1)))"
        << "+Multiply(+Parenthesis(+Plus(+Literal x, -Value 1)), -Parenthesis(+Plus(+Literal x, "
           "-Value 1)))";
    QTest::newRow("a bracket already negative loses its minus")
        << "+Multiply(+Parenthesis(+Plus(+Literal x, -Value 1)), -Parenthesis(+Plus(-Literal x, "
           "+Value 1)))"
        << "+Multiply(+Parenthesis(+Plus(+Literal x, -Value 1)), +Parenthesis(+Plus(+Literal x, "
           "-Value 1)))";
    // clang-format on
}

// The rule itself: a negated bracket is written as the first with the minus
// on the factor, which the combination then counts.
void SimplifierResultsTest::negatedBracketsBecomeLikeFactors()
{
    QFETCH(QString, product);
    QFETCH(QString, alike);
    StepHarness harness(product, false, 4, StepHarness::Tree);
    QVERIFY(harness.Transform([](StepContext &context, Node_Object *&root) {
        NodeSimplifier simplifier(&context);
        bool changed = false;
        root = MakeLikeFactors(simplifier, root, changed);
        return changed;
    }));
    QCOMPARE(harness.Line(), alike);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void SimplifierResultsTest::bracketedPowersCombineByTheirBase_data()
{
    // clang-format off
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("combined");
    QTest::newRow("found: (√5)·√5 by the substitution check")
        << "+Multiply(+Value 2, +Parenthesis(+Power(+Value 5, +Dive(+Value 1, +Value 2))), "
           "+Power(+Value 5, +Dive(+Value 1, +Value 2)))"
        << "+Multiply(+Value 2, +Power(+Value 5, +Plus(+Dive(+Value 1, +Value 2), +Dive(+Value 1, "
           "+Value 2))))";
    QTest::newRow("(x^2)·x")
        << "+Multiply(+Parenthesis(+Power(+Literal x, +Value 2)), +Literal x)"
        << "+Multiply(+Power(+Literal x, +Plus(+Value 2, +Value 1)))";
    QTest::newRow("x·(x^2)")
        << "+Multiply(+Literal x, +Parenthesis(+Power(+Literal x, +Value 2)))"
        << "+Multiply(+Power(+Literal x, +Plus(+Value 1, +Value 2)))";
    QTest::newRow("(x^2)·(x^3)")
        << "+Multiply(+Parenthesis(+Power(+Literal x, +Value 2)), "
           "+Parenthesis(+Power(+Literal x, +Value 3)))"
        << "+Multiply(+Power(+Literal x, +Plus(+Value 2, +Value 3)))";
    QTest::newRow("(-x^2)·x")
        << "+Multiply(+Parenthesis(-Power(+Literal x, +Value 2)), +Literal x)"
        << "-Multiply(+Power(+Literal x, +Plus(+Value 2, +Value 1)))";
    QTest::newRow("y·-(x^2)·x^3")
        << "+Multiply(+Literal y, -Parenthesis(+Power(+Literal x, +Value 2)), "
           "+Power(+Literal x, +Value 3))"
        << "-Multiply(+Literal y, +Power(+Literal x, +Plus(+Value 2, +Value 3)))";
    // clang-format on
}

// A bracket around a power is matched by the power's base; the combined
// power adds the exponents of what each bracket holds (a product of one
// factor is unwrapped by the rules after).
void SimplifierResultsTest::bracketedPowersCombineByTheirBase()
{
    QFETCH(QString, product);
    QFETCH(QString, combined);
    StepHarness harness(product, false, 4, StepHarness::Tree);
    QVERIFY(harness.Transform([](StepContext &context, Node_Object *&root) {
        NodeSimplifier simplifier(&context);
        bool alike = false;
        root = MakeLikeFactors(simplifier, root, alike);
        bool changed = false;
        CombineLikeFactors(simplifier.termRules, root, changed);
        return changed;
    }));
    QCOMPARE(harness.Line(), combined);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void SimplifierResultsTest::aMatrixToThePowerZero_data()
{
    // clang-format off
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("result"); // empty: no line
    QTest::newRow("regression: a 2 × 2 matrix")
        << "+Power(+Matrix(+MatrixRow(+Value 1, +Value 2), +MatrixRow(+Value 3, +Value 4)), +Value "
           "0)"
        << "+Matrix(+MatrixRow(+Value 1, +Value 0), +MatrixRow(+Value 0, +Value 1))";
    QTest::newRow("a 1 × 1 matrix") << "+Power(+Matrix(+MatrixRow(+Literal x)), +Value 0)"
                                    << "+Matrix(+MatrixRow(+Value 1))";
    QTest::newRow("a row is no square matrix")
        << "+Power(+Matrix(+MatrixRow(+Value 1, +Value 2, +Value 3)), +Value 0)"
        << "";
    // clang-format on
}

void SimplifierResultsTest::aMatrixToThePowerZero()
{
    QFETCH(QString, power);
    QFETCH(QString, result);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(power);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    if (result.isEmpty()) {
        QCOMPARE(page.data->LastIndex(), 0);
        return;
    }
    QCOMPARE(page.Last(), result);
    QCOMPARE(page.Rules(), QStringList{"MatrixPower"});
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

// 12x + 18: the numbers in their primes, shown at High, then the common
// factor 2·3 out, and at last its product.
void SimplifierResultsTest::primeFactorsComeBeforeTheCommonFactor()
{
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(QStringLiteral("12x+18"), 3);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    const QStringList lines = page.Lines();
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines.first(),
             QStringLiteral("+Plus(+Multiply(+Parenthesis(+Multiply(+Power(+Value 2, "
                            "+Value 2), +Value 3)), +Literal x), +Multiply(+Value 2, "
                            "+Power(+Value 3, +Value 2)))"));
    QVERIFY(page.data->lines[1]->visible);
    const QStringList rules = page.Rules();
    QVERIFY(rules.indexOf(QStringLiteral("FactorInteger")) >= 0);
    QVERIFY(rules.indexOf(QStringLiteral("FactorInteger")) <
            rules.indexOf(QStringLiteral("FactorOutGCF")));
    QCOMPARE(lines.last(), ParsedText("6(2x+3)"));
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

// Expand on (3 + 4i)^4 squares the binomial first, as the simplifier does.
void SimplifierResultsTest::expandSquaresAComplexBinomialFirst()
{
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(QStringLiteral(
        "+Power(+Parenthesis(+Plus(+Value 3, +Multiply(+Value 4, +Literal img))), +Value 4)"));
    check.Watch(*page.data);
    QVERIFY(ProblemCommands(*page.data).Manipulate(kExpand, true));
    QCOMPARE(page.Last(),
             QStringLiteral("+Power(+Parenthesis(+Power(+Parenthesis(+Plus(+Value 3, "
                            "+Multiply(+Value 4, +Literal Im))), +Value 2)), +Value 2)"));
    QCOMPARE(page.Rules(), QStringList{"EvenPowerOfComplexBinomial"});
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
}

void SimplifierResultsTest::shownLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem"); // typed
    // The lines shown after the typed one, as AnswerText writes them.
    QTest::addColumn<QStringList>("shown");
    // Regression: the power 6^1 that the negative exponent left was shown,
    // 1/6^1, before its exponent 1 went in a hidden step.
    QTest::newRow("regression: 6^(-1)") << "6^(-1)" << QStringList{"1/6"};
    QTest::newRow("regression: (x + 2)^(-1)") << "(x+2)^(-1)" << QStringList{"1/x + 2"};
    // Regression: the square multiplied out showed the power 1^2.
    QTest::newRow("regression: (3x - 1)^2")
        << "(3x-1)^2"
        << QStringList{"(3x)^2 + 23x·(-1) + (-1)^2", "3^2·x^2 - 2·3x + 1", "9x^2 - 6x + 1"};
    // Regression: the common factor was shown in its primes, 2^2(x^2 - 4).
    QTest::newRow("regression: 4x^2 - 16")
        << "4x^2-16" << QStringList{"4(x^2 - 4)", "4((x - 2)·(x + 2))", "4(x - 2)·(x + 2)"};
    // The 1 of a difference of squares is written 1^2 on purpose.
    QTest::newRow("8x^2 - 8")
        << "8x^2-8"
        << QStringList{"8(x^2 - 1)", "8(x^2 - 1^2)", "8((x - 1)·(x + 1))", "8(x - 1)·(x + 1)"};
    // Each factor of the common factor is simplified on its own: the
    // primes 2·3 are multiplied in a step of their own.
    QTest::newRow("12x + 18") << "12x+18" << QStringList{"2·3(2x + 3)", "6(2x + 3)"};
    // Regression: (√(2x))^2 became the product 2x inside the product, shown
    // again unchanged when the inner product was taken apart.
    QTest::newRow("regression: √(2x)·√(2x)·√y")
        << "(2x)" + kRadicalSign + "2*(2x)" + kRadicalSign + "2*(y)" + kRadicalSign + "2"
        << QStringList{"(Root(2x, 2))^2·Root(y, 2)", "2x·Root(y, 2)"};
    QTest::newRow("3·√(2x)·√(2x)")
        << "3*(2x)" + kRadicalSign + "2*(2x)" + kRadicalSign + "2"
        << QStringList{"3(Root(2x, 2))^2", "3·2x", "6x"};
    // clang-format on
}

// The lines Simplify all shows at the default visibility, every step an
// equality.
void SimplifierResultsTest::shownLines()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, shown);
    EqualityCheck check;
    TestSupport::MessageBoxRecorder boxes;
    SolvingPage page(problem);
    check.Watch(*page.data);
    ProblemCommands(*page.data).SimplifyAll();
    QStringList lines;
    for (int i = 1; i <= page.data->LastIndex(); ++i) {
        if (page.data->lines[i]->visible)
            lines << AnswerText::Write(page.data->lines[i]->root);
    }
    QCOMPARE(lines, shown);
    QVERIFY(check.stepsChecked > 0);
    QVERIFY2(check.failures.isEmpty(), qPrintable(check.failures.join('\n')));
    QCOMPARE(check.record.silentChanges, 0);
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join('\n')));
}

QTEST_MAIN(SimplifierResultsTest)
#include "tst_simplifierresults.moc"
