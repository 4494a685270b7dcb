// Fractions reduced through their factored parts, their numbers evaluated where a value is due,
// denominators made rational or real, and complex fractions in standard form.
#include "app/PackageValues.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FractionRules.h"
#include "simplify/RationalizeRules.h"
#include "support/FactoringSteps.h"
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
    void ruleOnItsOwn_data();
    void ruleOnItsOwn();
    void simplifiedToTheEnd_data();
    void simplifiedToTheEnd();
};

void FractionPartsTest::init()
{
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
}

void FractionPartsTest::reachedLines_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem"); // in the tree text
    QTest::addColumn<QString>("result");  // a line the steps must write
    QTest::addColumn<QString>("rule");    // a rule that must have recorded a step

    const QString sixFourths = "+Dive(+Value 6, +Value 4)";
    QTest::newRow("6/4 in its primes") << sixFourths
                                       << "+Dive(+Multiply(+Value 2, +Value 3), +Power(+Value 2, +Value 2))"
                                       << "FactorInteger";
    QTest::newRow("6/4 reduced to 3/2") << sixFourths << "+Dive(+Value 3, +Value 2)"
                                        << "ReduceFraction";
    QTest::newRow("a factored numerator over its factor")
        << "+Dive(+Plus(+Power(+Literal x, +Value 2), -Literal x), +Plus(+Literal x, -Value 1))"
        << "+Literal x" << "ReduceFraction";
    QTest::newRow("a number factor of a product part")
        << "+Dive(+Multiply(+Value 6, +Literal x), +Multiply(+Value 4, +Literal y))"
        << "+Dive(+Multiply(+Value 3, +Literal x), +Multiply(+Value 2, +Literal y))"
        << "ReduceFraction";
    QTest::newRow("the parts evaluated again, one level a pass")
        << "+Dive(+Value 5, +Value 100)" << "+Dive(+Value 1, +Multiply(+Value 4, +Value 5))"
        << "EvaluatePowerInPlace";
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
    QTest::newRow("i in the denominator")
        << "+Dive(+Value 2, +Literal img)" << "-Parenthesis(+Multiply(+Value 2, +Literal Im))"
        << "RationalizeDenominator";
    QTest::newRow("a cube root completed")
        << "+Dive(+Value 1, +Root(+Value 2, +Value 3))"
        << "+Dive(+Root(+Value 4, +Value 3), "
           "+Multiply(+Root(+Value 2, +Value 3), +Root(+Value 4, +Value 3)))"
        << "RationalizeDenominator";
    QTest::newRow("a difference of squares over its factor")
        << "+Dive(+Plus(+Power(+Literal x, +Value 2), -Value 1), +Plus(+Literal x, -Value 1))"
        << "+Plus(+Literal x, +Value 1)" << "ReduceFraction";
    QTest::newRow("the square of a binomial over its base")
        << "+Dive(+Plus(+Power(+Literal x, +Value 2), +Multiply(+Value 2, +Literal x), +Value 1), "
           "+Plus(+Literal x, +Value 1))"
        << "+Plus(+Literal x, +Value 1)" << "FactorBinomialPower";
    // The private passes that compare the square with its expansion used
    // to resume the copies' stages where the line had left them, so a
    // square written out in an earlier pass no longer matched.
    QTest::newRow("a square with coefficients over its base")
        << "+Dive(+Plus(+Multiply(+Value 4, +Power(+Literal x, +Value 2)), +Multiply(+Value 12, "
           "+Literal x), +Value 9), +Plus(+Multiply(+Value 2, +Literal x), +Value 3))"
        << "+Plus(+Multiply(+Value 2, +Literal x), +Value 3)" << "MakeBinomialTermsExplicit";
    QTest::newRow("a cube over its base")
        << "+Dive(+Plus(+Power(+Literal x, +Value 3), +Multiply(+Value 3, +Power(+Literal x, "
           "+Value 2)), +Multiply(+Value 3, +Literal x), +Value 1), +Plus(+Literal x, +Value 1))"
        << "+Power(+Parenthesis(+Plus(+Literal x, +Value 1)), +Value 2)" << "FactorBinomialPower";
    QTest::newRow("x^4 + 4 over one of its factors")
        << "+Dive(+Plus(+Power(+Literal x, +Value 4), +Value 4), +Plus(+Power(+Literal x, +Value 2), "
           "+Multiply(+Value 2, +Literal x), +Value 2))"
        << "+Plus(+Power(+Literal x, +Value 2), -Multiply(+Value 2, +Literal x), +Value 2)"
        << "CompleteSumOfSquares";
    QTest::newRow("a sum over its square")
        << "+Dive(+Multiply(+Value 2, +Parenthesis(+Plus(+Literal x, +Value 1))), "
           "+Power(+Parenthesis(+Plus(+Literal x, +Value 1)), +Value 2))"
        << "+Dive(+Value 2, +Plus(+Literal x, +Value 1))" << "ReduceFraction";
    // The sum is written radical first before the conjugate is taken.
    QTest::newRow("a square-root sum by its conjugate")
        << "+Dive(+Value 1, +Plus(+Value 1, +Root/hidden(+Value 3, +Value 2)))"
        << "+Dive(+Plus(+Root/hidden(+Value 3, +Value 2), -Value 1), "
           "+Multiply(+Parenthesis(+Plus(+Root/hidden(+Value 3, +Value 2), +Value 1)), "
           "+Parenthesis(+Plus(+Root/hidden(+Value 3, +Value 2), -Value 1))))"
        << "RationalizeDenominator";
    // clang-format on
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
    // clang-format off
    QTest::addColumn<QString>("problem"); // in the tree text
    QTest::addColumn<QString>("rule");    // a rule that must not record a step

    QTest::newRow("5/6 alone is in lowest terms") << "+Dive(+Value 5, +Value 6)" << "FactorInteger";
    // Two different sums in a denominator are multiplied out, never
    // written as a difference of squares.
    QTest::newRow("(x + 1)(x + 2) is no conjugate pair")
        << "+Dive(+Value 1, +Multiply(+Parenthesis(+Plus(+Literal x, +Value 1)), "
           "+Parenthesis(+Plus(+Literal x, +Value 2))))"
        << "ConjugateProductToPowers";
    QTest::newRow("radicals of different indexes")
        << "+Dive(+Value 1, +Plus(+Root/hidden(+Value 2, +Value 2), +Root(+Value 3, +Value 3)))"
        << "RationalizeDenominator";
    // clang-format on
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

// One rule on the line as a manipulation gives it, without the passes
// that would rewrite the line first.
void FractionPartsTest::ruleOnItsOwn_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem"); // in the tree text
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("result"); // the new line; empty when the rule must change nothing

    QTest::newRow("conjugates in a denominator")
        << "+Dive(+Value 1, +Multiply(+Parenthesis(+Plus(+Literal x, +Value 1)), "
           "+Parenthesis(+Plus(+Literal x, -Value 1))))"
        << "ConjugateProductToPowers"
        << "+Dive(+Value 1, +Plus(+Power(+Literal x, +Value 2), -Power(+Value 1, +Value 2)))";
    // Regression: a product of two sums was written as a difference of
    // squares without checking that the sums are conjugates.
    QTest::newRow("sums that are no conjugates stay a product")
        << "+Dive(+Value 1, +Multiply(+Parenthesis(+Plus(+Literal x, +Value 1)), "
           "+Parenthesis(+Plus(+Literal x, +Value 2))))"
        << "ConjugateProductToPowers" << QString();
    // Equal sums get the product rules' pass instead.
    QTest::newRow("equal sums are no conjugates")
        << "+Dive(+Value 1, +Multiply(+Parenthesis(+Plus(+Literal x, +Value 1)), "
           "+Parenthesis(+Plus(+Literal x, +Value 1))))"
        << "ConjugateProductToPowers"
        << "+Dive(+Value 1, +Power(+Parenthesis(+Plus(+Literal x, +Value 1)), "
           "+Plus(+Value 1, +Value 1)))";
    QTest::newRow("a cube completion in a denominator")
        << "+Dive(+Value 1, +Multiply(+Parenthesis(+Plus(+Literal x, -Value 1)), "
           "+Parenthesis(+Plus(+Power(+Literal x, +Value 2), +Literal x, +Value 1))))"
        << "ConjugateProductToPowers"
        << "+Dive(+Value 1, +Plus(+Power(+Literal x, +Value 3), -Power(+Value 1, +Value 3)))";
    QTest::newRow("a trinomial that does not complete the cube")
        << "+Dive(+Value 1, +Multiply(+Parenthesis(+Plus(+Literal x, -Value 1)), "
           "+Parenthesis(+Plus(+Power(+Literal x, +Value 2), -Literal x, +Value 1))))"
        << "ConjugateProductToPowers" << QString();
    QTest::newRow("a cube-root sum by its completion")
        << "+Dive(+Value 1, +Plus(+Root(+Value 2, +Value 3), +Value 1))" << "RationalizeDenominator"
        << "+Dive(+Multiply(+Value 1, +Parenthesis(+Plus(+Root(+Value 4, +Value 3), "
           "-Root(+Value 2, +Value 3), +Value 1))), +Multiply(+Parenthesis(+Plus(+Root(+Value 2, "
           "+Value 3), +Value 1)), +Parenthesis(+Plus(+Root(+Value 4, +Value 3), "
           "-Root(+Value 2, +Value 3), +Value 1))))";
    QTest::newRow("a term of a sum is left to the manipulation")
        << "+Plus(+Literal x, +Dive(+Value 1, +Root/hidden(+Literal y, +Value 2)))"
        << "RationalizeDenominator" << QString();
    QTest::newRow("-1 + sqrt(3) is turned before its conjugate is taken")
        << "+Dive(+Value 1, +Plus(-Value 1, +Root/hidden(+Value 3, +Value 2)))"
        << "RationalizeDenominator"
        << "+Dive(+Multiply(+Value 1, +Parenthesis(+Plus(+Root/hidden(+Value 3, +Value 2), "
           "+Value 1))), +Multiply(+Parenthesis(+Plus(+Root/hidden(+Value 3, +Value 2), -Value 1)), "
           "+Parenthesis(+Plus(+Root/hidden(+Value 3, +Value 2), +Value 1))))";
    // A radical in a radicand is no factor to complete: its power would be
    // a number before it met the radical, ∛(2^2·(√2)^2) = 2, and the
    // fraction be reduced back to what it was.
    QTest::newRow("the cube root of 2√2 completed by the cube root of 4")
        << "+Dive(+Value 1, +Root(+Multiply(+Value 2, +Root/hidden(+Value 2, +Value 2)), +Value 3))"
        << "RationalizeDenominator"
        << "+Dive(+Multiply(+Value 1, +Root(+Value 4, +Value 3)), +Multiply(+Root(+Multiply(+Value 2, "
           "+Root/hidden(+Value 2, +Value 2)), +Value 3), +Root(+Value 4, +Value 3)))";
    // 5·5^23 would be beyond the whole numbers a double holds: it is never
    // written as 5^24, and the radical never leaves the denominator.
    QTest::newRow("the 24th root of 5 is not completed by 5^23")
        << "+Dive(+Value 1, +Root(+Value 5, +Value 24))" << "RationalizeDenominator" << QString();
    QTest::newRow("the 53rd root of 2 is completed by 2^52")
        << "+Dive(+Value 1, +Root(+Value 2, +Value 53))" << "RationalizeDenominator"
        << "+Dive(+Multiply(+Value 1, +Root(+Power(+Value 2, +Value 52), +Value 53)), "
           "+Multiply(+Root(+Value 2, +Value 53), +Root(+Power(+Value 2, +Value 52), +Value 53)))";
    QTest::newRow("the cube root of 8√2 needs no completion")
        << "+Dive(+Value 1, +Root(+Multiply(+Value 8, +Root/hidden(+Value 2, +Value 2)), +Value 3))"
        << "RationalizeDenominator" << QString();
    QTest::newRow("a complex factor by its conjugate")
        << "+Dive(+Value 1, +Multiply(+Value 2, +Parenthesis(+Plus(+Value 3, +Literal img))))"
        << "RationalizeDenominator"
        << "+Dive(+Multiply(+Value 1, +Parenthesis(+Plus(+Value 3, -Literal Im))), "
           "+Multiply(+Multiply(+Value 2, +Parenthesis(+Plus(+Value 3, +Literal Im))), "
           "+Parenthesis(+Plus(+Value 3, -Literal Im))))";
    QTest::newRow("two imaginary terms")
        << "+Dive(+Plus(+Multiply(+Value 3, +Literal img), +Multiply(+Value 4, +Literal img)), "
           "+Value 5)"
        << "SplitComplexFraction" << QString();
    // A prime power goes out of a fractional power of its prime at once:
    // one prime at a time left 2^(7/3 − 1), which the next 2 could not divide.
    // The whole denominator cancels: the numerator stands alone, not over 1.
    QTest::newRow("2^(7/3)·x over 2^2")
        << "+Dive(+Multiply(+Power(+Value 2, +Dive(+Value 7, +Value 3)), +Literal x), "
           "+Power(+Value 2, +Value 2))"
        << "ReduceFraction"
        << "+Multiply(+Power(+Value 2, +Plus(+Dive(+Value 7, +Value 3), -Value 2)), "
           "+Literal x)";
    // A number in its primes nested among the numerator's factors is
    // divided where it stands.
    QTest::newRow("(2·3^2)·∛x over 2")
        << "+Dive(+Multiply(+Multiply(+Value 2, +Power(+Value 3, +Value 2)), "
           "+Root(+Literal x, +Value 3)), +Value 2)"
        << "ReduceFraction"
        << "+Multiply(+Power(+Value 3, +Value 2), +Root(+Literal x, +Value 3))";
    QTest::newRow("a negative complex fraction")
        << "-Dive(+Plus(+Value 1, +Literal img), +Value 2)" << "SplitComplexFraction"
        << "+Plus(-Dive(+Value 1, +Value 2), -Multiply(+Dive(+Value 1, +Value 2), +Literal Im))";
    // clang-format on
}

void FractionPartsTest::ruleOnItsOwn()
{
    QFETCH(QString, problem);
    QFETCH(QString, rule);
    QFETCH(QString, result);

    StepHarness harness(problem, false, 2, StepHarness::Tree);
    const bool changed = harness.Transform([&rule](StepContext &context, Node_Object *&root) {
        FractionRules rules(&context);
        Node_Object *fraction = IsDive(root) ? root : root->lastChild;
        const bool top = fraction == root;
        bool done = false;
        if (rule == QLatin1String("ConjugateProductToPowers"))
            ConjugateProductToPowers(rules, fraction, done);
        else if (rule == QLatin1String("RationalizeDenominator"))
            RationalizeDenominator(rules, fraction, done);
        else if (rule == QLatin1String("ReduceFraction"))
            ReduceFraction(rules, fraction, done);
        else
            SplitComplexFraction(rules, fraction, done);
        if (top)
            root = fraction;
        return done;
    });
    QCOMPARE(changed, !result.isEmpty());
    if (changed) {
        QCOMPARE(harness.Line(), result);
        // A difference of powers comes only from a product of conjugates.
        QCOMPARE(harness.Rules().contains(QStringLiteral("ConjugateProductToPowers")),
                 rule == QLatin1String("ConjugateProductToPowers") &&
                     result.contains(QLatin1String("-Power")));
    }
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// What the Simplify command leaves as its last line, with quadratic
// trinomials factored as the shipped package has it.
void FractionPartsTest::simplifiedToTheEnd_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem"); // in the tree text
    QTest::addColumn<QString>("answer");  // in the tree text: the last line

    // Regression: after the middle term was split, a group with a composite
    // coefficient (6x + 3) kept its common factor hidden behind its primes,
    // so the trinomial was never factored and nothing reduced.
    QTest::newRow("a trinomial over one of its factors")
        << ParsedText("(x^2+5x+6)/(x+2)") << ParsedText("x+3");
    QTest::newRow("a trinomial over a difference of squares")
        << ParsedText("(x^2-5x+6)/(x^2-4)") << ParsedText("(x-3)/(x+2)");
    QTest::newRow("a trinomial with a leading coefficient")
        << ParsedText("(2x^2+7x+3)/(x+3)") << ParsedText("2x+1");
    QTest::newRow("a trinomial that shares no factor")
        << ParsedText("(x^2+5x+6)/(x+1)") << ParsedText("(x+2)(x+3)/(x+1)");
    QTest::newRow("a difference of squares over its factor")
        << ParsedText("(x^2-1)/(x-1)") << ParsedText("x+1");
    // Regression: the completing radical and its product were left as
    // powers of 2 and a cube root of 8.
    const QString cubeRootOf2 = "+Root(+Value 2, +Value 3)";
    const QString cubeRootOf4 = "+Root(+Value 4, +Value 3)";
    QTest::newRow("1 over a cube root")
        << "+Dive(+Value 1, " + cubeRootOf2 + ")" << "+Dive(" + cubeRootOf4 + ", +Value 2)";
    QTest::newRow("a product of cube roots")
        << "+Multiply(" + cubeRootOf2 + ", " + cubeRootOf4 + ")" << "+Value 2";
    QTest::newRow("a cube root squared")
        << "+Power(" + cubeRootOf2 + ", +Value 2)" << cubeRootOf4;
    QTest::newRow("1 over a cube-root sum")
        << "+Dive(+Value 1, +Plus(+Value 1, " + cubeRootOf2 + "))"
        << "+Dive(+Plus(" + cubeRootOf4 + ", -Root(+Value 2, +Value 3), +Value 1), +Value 3)";
    // clang-format on
}

void FractionPartsTest::simplifiedToTheEnd()
{
    QFETCH(QString, problem);
    QFETCH(QString, answer);

    PackageFlagSetting quadratic(QStringLiteral("solve/quadratic"), true);
    // Every visibility level ends at the same answer; only the lines shown
    // on the way differ.
    for (int visibility = 0; visibility <= 4; ++visibility) {
        StepHarness harness(problem, false, visibility, StepHarness::Tree);
        const QStringList lines = harness.RunToAnswer();
        const QString all = QStringLiteral("visibility %1:\n").arg(visibility) + problem +
                            QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
        QVERIFY2(harness.Faults().isEmpty(),
                 qPrintable(harness.Faults() + QLatin1Char('\n') + all));
        QVERIFY2((lines.isEmpty() ? problem : lines.last()) == answer, qPrintable(all));
    }
}

QTEST_MAIN(FractionPartsTest)
#include "tst_fractionparts.moc"
