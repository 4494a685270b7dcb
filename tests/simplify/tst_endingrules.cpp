// The rules that once undid each other or stalled, at the rule: expansion against the product
// brackets, repeated bases against like factors, powers divided whatever their exponents, numbers
// written in their primes only where that serves, logarithms of powers of their base, products of
// three matrices.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

QString LogOf(const QString &argument, const QString &base)
{
    return QStringLiteral("+Log log(+Parenthesis(%1), %2)").arg(argument, base);
}

} // namespace

class EndingRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void stepsEnd_data();
    void stepsEnd();
    void reductionIsALevelFourStep();
};

void EndingRulesTest::stepsEnd_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("used");   // rules that must have recorded a step
    QTest::addColumn<QStringList>("unused"); // rules that must not have
    QTest::addColumn<QString>("never");      // no line after the first shows this
    QTest::addColumn<QString>("last");       // the last line as AnswerText writes it
    const QStringList none;
    // The factors written in front of an expanded power keep their bracket:
    // taken off, they were written in front again, for ever.
    QTest::newRow("3x(x+1)^2+1") << "3x(x+1)^2+1"
                                 << QStringList{"ArrangeProductForExpansion", "ExpandBinomialPower",
                                                "MultiplyOut"}
                                 << none << ""
                                 << "3x^3 + 6x^2 + 3x + 1";
    QTest::newRow("x+(3x)(x+1)^2: the bracket stays before the expanded power")
        << "x+(3x)(x+1)^2" << QStringList{"ExpandBinomialPower", "MultiplyOut"}
        << QStringList{"ArrangeProductForExpansion"} << ""
        << "4x + 3x^3 + 6x^2";
    // Copies of a sum of three terms are multiplied out, not joined back
    // into the power they came from.
    QTest::newRow("x+3(a+b+c)^2") << "x+3(a+b+c)^2" << QStringList{"RepeatBasePower", "MultiplyOut"}
                                  << none << "(a + b + c)^2"
                                  << "x + 3a^2 + 6a·b + 6a·c + 3b^2 + 6b·c + 3c^2";
    QTest::newRow("x+(a+b+c)(a+b+c)")
        << "x+(a+b+c)(a+b+c)" << QStringList{"MultiplyOut"} << none << "(a + b + c)^2"
        << "x + a^2 + 2a·b + 2a·c + b^2 + 2b·c + c^2";
    // Powers of one base divide whatever their exponents.
    QTest::newRow("x^(n+1)/x^n") << "x^(n+1)/x^n" << QStringList{"ReduceFraction"} << none << ""
                                 << "x";
    QTest::newRow("x^(n+2)/x^(n+1)")
        << "x^(n+2)/x^(n+1)" << QStringList{"ReduceFraction"} << none << ""
        << "x";
    QTest::newRow("x^2/x^(1/2)") << "x^2/x^(1/2)" << QStringList{"ReduceFraction"} << none << ""
                                 << "x^3/2";
    QTest::newRow("3^(x+2)/9: the 9 in its primes meets 3^(x + 2)")
        << "3^(x+2)/9" << QStringList{"FactorInteger", "ReduceFraction"} << none << ""
        << "3^x";
    QTest::newRow("4^3/2: a power of a composite number")
        << "4^3/2" << QStringList{"ReduceFraction"} << none << ""
        << "32";
    // Numbers go into their primes only where that serves.
    QTest::newRow("6/4 is reduced through its primes")
        << "6/4" << QStringList{"FactorInteger", "ReduceFraction"} << none << ""
        << "3/2";
    QTest::newRow("9/4: whole numbers without a common divisor stay as they are")
        << "9/4" << none << QStringList{"FactorInteger", "ReduceFraction"} << ""
        << "9/4";
    QTest::newRow("2·9/12: whole numbers with a common divisor are reduced")
        << "2*9/12" << QStringList{"ReduceFraction"} << none << ""
        << "3/2";
    QTest::newRow("a fraction in lowest terms keeps its numbers")
        << "(x+1)/(15*(x^2+1))" << none << QStringList{"FactorInteger"} << ""
        << "x + 1/15(x^2 + 1)";
    QTest::newRow("a cube root keeps a number whose primes all stay inside")
        << QString("(6*y)") + QChar(0x00DD) + "3" << none << QStringList{"FactorInteger"} << ""
        << "Root(6y, 3)";
    QTest::newRow("a cube root lets a prime out")
        << QString("(16*y)") + QChar(0x00DD) + "3" << QStringList{"FactorInteger"} << none << ""
        << "2Root(2y, 3)";
    // The primes stand among the radicand's own factors whatever stands
    // beside the number: nested, they were never found, and the problem
    // stopped with the primes under the radical.
    QTest::newRow("a cube root of a number and a power lets a prime out")
        << QString("(24*a^2)") + QChar(0x00DD) + "3"
        << QStringList{"FactorInteger", "RemoveProductParentheses", "DistributeRadical"} << none
        << "" << "2Root(3a^2, 3)";
    QTest::newRow("a square root of a number and an absolute value lets primes out")
        << QString("(72*|a|)") + QChar(0x00DD) + "2"
        << QStringList{"FactorInteger", "RemoveProductParentheses", "DistributeRadical"} << none
        << "" << "6Root(2|a|, 2)";
    QTest::newRow("a cube root of a number and a bracketed sum lets a prime out")
        << QString("(24*(a+1))") + QChar(0x00DD) + "3"
        << QStringList{"FactorInteger", "RemoveProductParentheses", "DistributeRadical"} << none
        << "" << "2Root(3(a + 1), 3)";
    // A base whose primes each occur once stays whole: in its primes it was
    // multiplied back at once, (2·3)^(-1) and 6^(-1) without end.
    QTest::newRow("6^(-1): the base stays whole")
        << "6^(-1)" << QStringList{"NegativeExponent"} << QStringList{"FactorInteger"} << ""
        << "1/6";
    QTest::newRow("10^(-2): the base stays whole")
        << "10^(-2)" << QStringList{"NegativeExponent"} << QStringList{"FactorInteger"} << ""
        << "1/100";
    QTest::newRow("6^x: the base stays whole")
        << "6^x" << none << QStringList{"FactorInteger"} << "" << "6^x";
    QTest::newRow("12^x: the repeated prime 2 comes out")
        << "12^x" << QStringList{"FactorInteger", "PowerOfPower"} << none << "" << "2^2x·3^x";
    // The primes of a number term wait for the common factor of their sum:
    // multiplied back first, (2x - 2·3)^4 was (2x - 6)^4 again.
    QTest::newRow("(x-6+x)^4: the common factor of the base comes out")
        << "(x-6+x)^4" << QStringList{"FactorInteger", "FactorOutGCF"}
        << QStringList{"MultiplyNumericFactors"} << "" << "16(x - 3)^4";
    QTest::newRow("(2x-6)^2: the common factor of the base comes out")
        << "(2x-6)^2" << QStringList{"FactorInteger", "FactorOutGCF"}
        << QStringList{"MultiplyNumericFactors"} << "" << "4(x - 3)^2";
    // The denominator of a bracketed fraction that is a power's base stays
    // a power: evaluated, its 9 was written in its primes again.
    QTest::newRow("(3^(-2))^4: the denominator stays a power")
        << "(3^(-2))^4" << QStringList{"NegativeExponent", "PowerOfPower"}
        << QStringList{"FactorInteger"} << "1/9" << "1/6561";
    // A logarithm of a power of its base is its exponent.
    QTest::newRow("log_3(1/27)") << LogOf("+Dive(+Value 1, +Value 27)", "+Value 3")
                                 << QStringList{"EvaluateLog"} << QStringList{"LogQuotientRule"}
                                 << ""
                                 << "-3";
    QTest::newRow("log_3(27) beside another logarithm")
        << QStringLiteral("+Plus(%1, %2)")
               .arg(LogOf("+Value 27", "+Value 3"), LogOf("+Literal x", "+Value 3"))
        << QStringList{"EvaluateLog"} << QStringList{"CombineLogTerms"} << ""
        << "Log((x), 3) + 3";
    // The base of b^(log_b(x)) is not written in its primes again.
    QTest::newRow("(2·3)^(log_6(x))")
        << QStringLiteral("+Power(+Parenthesis(+Multiply(+Value 2, +Value 3)), %1)")
               .arg(LogOf("+Literal x", "+Value 6"))
        << QStringList{"PowerOfLogBase"} << QStringList{"FactorInteger"} << ""
        << "x";
    // A product's stages start over after its last stage changed it.
    const QString a = TreeText::Matrix(QStringLiteral("1 2; 3 4"));
    QTest::newRow("A·B·C")
        << QStringLiteral("+Multiply(%1, %2, %1)")
               .arg(a, TreeText::Matrix(QStringLiteral("1 0; 1 1")))
        << QStringList{"MultiplyMatrices"} << none << ""
        << AnswerText::Write(TreeText::Line(TreeText::Matrix(QStringLiteral("9 14; 19 30")))->root);
    // clang-format on
}

// Steps until none is left (the harness fails the test when a step would
// repeat a line or a loop of passes goes round), every step an equality.
void EndingRulesTest::stepsEnd()
{
    QFETCH(QString, problem);
    QFETCH(QStringList, used);
    QFETCH(QStringList, unused);
    QFETCH(QString, never);
    QFETCH(QString, last);
    StepHarness harness(problem, false, 2,
                        TreeText::IsTreeText(problem) ? StepHarness::Tree : StepHarness::Typed);
    harness.Run();
    QStringList lines;
    for (int i = 1; i <= harness.problem.LastIndex(); ++i)
        lines << AnswerText::Write(harness.problem.lines[i]->root);
    const QString report = lines.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                           harness.AllRules().join(QLatin1Char(','));
    QCOMPARE(harness.Faults(), QString());
    const QStringList rules = harness.AllRules();
    for (const QString &rule : used)
        QVERIFY2(rules.contains(rule), qPrintable(rule + QLatin1Char('\n') + report));
    for (const QString &rule : unused)
        QVERIFY2(!rules.contains(rule), qPrintable(rule + QLatin1Char('\n') + report));
    if (!never.isEmpty()) {
        for (const QString &line : lines)
            QVERIFY2(!line.contains(never), qPrintable(report));
    }
    QCOMPARE(AnswerText::Write(harness.problem.LastLine()->root), last);
}

// Reducing to lowest terms shows from Medium on.
void EndingRulesTest::reductionIsALevelFourStep()
{
    StepHarness harness(QStringLiteral("(x^2-1)/(x-1)"));
    harness.Run();
    QCOMPARE(harness.Faults(), QString());
    bool found = false;
    for (int i = 1; i <= harness.problem.LastIndex(); ++i) {
        if (harness.Rules(i).contains(QStringLiteral("ReduceFraction"))) {
            found = true;
            QVERIFY(harness.problem.lines[i]->stepLevel >= 4);
        }
    }
    QVERIFY(found);
}

QTEST_MAIN(EndingRulesTest)
#include "tst_endingrules.moc"
