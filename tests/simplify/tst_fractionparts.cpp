// Fractions reduced through their factored parts, their numbers evaluated where a value is due, denominators made rational or real, and complex fractions in standard form.
#include "app/PackageValues.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

class FractionPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reachedLines_data();
    void reachedLines();
    void leftAlone_data();
    void leftAlone();
};

void FractionPartsTest::init()
{
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
}

void FractionPartsTest::reachedLines_data()
{
    QTest::addColumn<QString>("problem"); // in the tree text
    QTest::addColumn<QString>("result");  // a line the steps must write
    QTest::addColumn<QString>("rule");    // a rule that must have recorded a step

    const QString sixFourths = "+Dive(+Value 6, +Value 4)";
    QTest::newRow("6/4 in its primes") << sixFourths
                                       << "+Dive(+Multiply(+Value 2, +Value 3), +Power(+Value 2, +Value 2))"
                                       << "FactorInteger";
    QTest::newRow("6/4 reduced to 3/2") << sixFourths << "+Dive(+Value 3, +Value 2)"
                                        << "ReduceFraction";
    QTest::newRow("a difference of squares over its factor")
        << "+Dive(+Plus(+Power(+Literal x, +Value 2), -Value 1), +Plus(+Literal x, -Value 1))"
        << "+Plus(+Literal x, +Value 1)" << "ReduceFraction";
    QTest::newRow("1 over the square root of 2")
        << "+Dive(+Value 1, +Root/hidden(+Value 2, +Value 2))"
        << "+Dive(+Root/hidden(+Value 2, +Value 2), +Value 2)" << "RationalizeDenominator";
    QTest::newRow("a complex denominator made real")
        << "+Dive(+Value 1, +Plus(+Value 3, -Multiply(+Value 4, +Literal img)))"
        << "+Plus(+Dive(+Value 3, +Value 25), +Multiply(+Dive(+Value 4, +Value 25), +Literal Im))"
        << "RationalizeDenominator";
    QTest::newRow("a complex fraction in standard form")
        << "+Dive(+Plus(+Value 3, +Multiply(+Value 4, +Literal img)), +Value 5)"
        << "+Plus(+Dive(+Value 3, +Value 5), +Multiply(+Dive(+Value 4, +Value 5), +Literal Im))"
        << "SplitComplexFraction";
    QTest::newRow("conjugates in a denominator")
        << "+Dive(+Value 1, +Multiply(+Parenthesis(+Plus(+Literal x, +Value 1)), "
           "+Parenthesis(+Plus(+Literal x, -Value 1))))"
        << "+Dive(+Value 1, +Plus(+Power(+Literal x, +Value 2), -Power(+Value 1, +Value 2)))"
        << "ConjugateProductToPowers";
    QTest::newRow("i in the denominator")
        << "+Dive(+Value 2, +Literal img)" << "-Multiply(+Value 2, +Literal Im)"
        << "RationalizeDenominator";
}

void FractionPartsTest::reachedLines()
{
    QFETCH(QString, problem);
    QFETCH(QString, result);
    QFETCH(QString, rule);

    StepHarness harness(problem, false, 2, StepHarness::Tree);
    const QStringList lines = harness.Run();
    QVERIFY2(lines.contains(result),
             qPrintable(result + QLatin1String(" not in:\n") + lines.join(QLatin1Char('\n'))));
    QVERIFY2(harness.AllRules().contains(rule), qPrintable(harness.AllRules().join(' ')));
    QVERIFY2(harness.Faults().isEmpty(),
             qPrintable(harness.Faults() + lines.join(QLatin1Char('\n'))));
}

void FractionPartsTest::leftAlone_data()
{
    QTest::addColumn<QString>("problem"); // in the tree text
    QTest::addColumn<QString>("rule");    // a rule that must not record a step

    QTest::newRow("5/6 alone is in lowest terms") << "+Dive(+Value 5, +Value 6)" << "FactorInteger";
    QTest::newRow("a term of a sum is not rationalised")
        << "+Plus(+Literal x, +Dive(+Value 1, +Root/hidden(+Literal y, +Value 2)))"
        << "RationalizeDenominator";
    QTest::newRow("radicals of different indexes")
        << "+Dive(+Value 1, +Plus(+Root/hidden(+Value 2, +Value 2), +Root(+Value 3, +Value 3)))"
        << "RationalizeDenominator";
    // Regression: a product of two sums was written as a difference of
    // squares without checking that the sums are conjugates.
    QTest::newRow("sums that are no conjugates stay a product")
        << "+Dive(+Value 1, +Multiply(+Parenthesis(+Plus(+Literal x, +Value 1)), "
           "+Parenthesis(+Plus(+Literal x, +Value 2))))"
        << "ConjugateProductToPowers";
    QTest::newRow("two imaginary terms")
        << "+Dive(+Plus(+Multiply(+Value 3, +Literal img), +Multiply(+Value 4, +Literal img), "
           "+Literal x), +Value 5)"
        << "SplitComplexFraction";
}

void FractionPartsTest::leftAlone()
{
    QFETCH(QString, problem);
    QFETCH(QString, rule);

    StepHarness harness(problem, false, 2, StepHarness::Tree);
    harness.Run();
    QVERIFY2(!harness.AllRules().contains(rule),
             qPrintable(harness.Lines().join(QLatin1Char('\n'))));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

QTEST_MAIN(FractionPartsTest)
#include "tst_fractionparts.moc"
