// Adding fractions over their least common denominator: the common denominator, the step and the
// lines that follow, each step an equality.
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/LcdRules.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

class LcdRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void commonDenominator_data();
    void commonDenominator();
    void addedOverTheCommonDenominator_data();
    void addedOverTheCommonDenominator();
    void sumsWithoutFractionsStay_data();
    void sumsWithoutFractionsStay();
    void whileAddedPartsAreFinished_data();
    void whileAddedPartsAreFinished();
    void stepText();
};

// The denominators of the sum's terms, and their least common multiple as
// the rule builds it.
void LcdRulesTest::commonDenominator_data()
{
    // clang-format off
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("lcd");

    QTest::newRow("two primes") << "1/2 + 1/3" << ParsedText("6");
    QTest::newRow("whole numbers by their least common multiple")
        << "1/4 + 1/6 + 1/9" << ParsedText("36");
    QTest::newRow("a number beside a letter") << "1/(2x) + 1/(3y)" << ParsedText("6x*y");
    QTest::newRow("powers of one base") << "1/x + 1/x^2" << ParsedText("x^2");
    QTest::newRow("the larger power first") << "1/x^3 + 1/x" << ParsedText("x^3");
    QTest::newRow("a sum and a letter") << "1/(x + 1) + 1/x" << ParsedText("(x + 1)*x");
    QTest::newRow("equal denominators") << "a/b + c/b" << ParsedText("b");
    QTest::newRow("a product and a factor of it") << "1/(2x) + 1/x" << ParsedText("2x");
    // Denominators in their primes: a prime joins its own power, not the
    // whole number beside it (2^2·3 and 2 used to give 2^2·6).
    QTest::newRow("primes: a prime and its power")
        << "1/(2^2*3) + 1/2" << ParsedText("2^2*3");
    QTest::newRow("primes: a power after its prime")
        << "1/(2*3) + 1/2^2 + 1/3^2" << ParsedText("2^2*3^2");
    // A whole number and a power of a prime: the number keeps what the power
    // lacks (6 and 2^2 used to give 6·2^2 = 24).
    QTest::newRow("primes: a power beside a whole number")
        << "1/2 + 1/3 + 1/2^2" << ParsedText("3*2^2");
    QTest::newRow("primes: a power the whole number holds") << "1/12 + 1/2^2" << ParsedText("12");
    QTest::newRow("primes: a power of the whole number's prime")
        << "1/2 + 1/2^3" << ParsedText("2^3");
    QTest::newRow("primes: a whole number beside a power") << "1/2^2 + 1/6" << ParsedText("2^2*3");
    QTest::newRow("primes: a whole number the power holds") << "1/2^3 + 1/4" << ParsedText("2^3");
    QTest::newRow("primes: a power of a composite number")
        << "1/6 + 1/4^2" << ParsedText("3*4^2");
    QTest::newRow("primes: a power beside a letter and a number")
        << "1/(6x) + 1/3^2" << ParsedText("2x*3^2");
    // clang-format on
}

void LcdRulesTest::commonDenominator()
{
    QFETCH(QString, sum);
    QFETCH(QString, lcd);

    StepHarness harness(sum);
    StepContext context(&harness.problem, false, false, &RunStepPass);
    LcdRules rules(&context);
    Node_Object *built = nullptr;
    BuildLCDCandidate(harness.problem.LastLine()->root, built, rules, true);
    QVERIFY(built);
    QCOMPARE(TreeText::Write(built), lcd);
    Node_Object::DeleteSubtree(built);
}

// problem, the line the addition writes, and the last line.
void LcdRulesTest::addedOverTheCommonDenominator_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("result");

    QTest::newRow("1/2 + 1/3") << "1/2 + 1/3" << ParsedText("(3 + 2)/6") << ParsedText("5/6");
    // 4 is written in its primes beside 1/2, and the sum is taken over 2^2.
    QTest::newRow("1/2 + 1/4") << "1/2 + 1/4" << ParsedText("(2 + 1)/2^2") << ParsedText("3/4");
    // The number stands last in the sum before the fractions are added.
    QTest::newRow("a whole number over 1") << "2 + 1/x" << ParsedText("(1 + x*2)/x")
                                           << ParsedText("(2x + 1)/x");
    QTest::newRow("a minus goes into the numerator")
        << "-a/b + c/d" << ParsedText("(d(-a) + b*c)/(b*d)") << ParsedText("(-d*a + b*c)/(b*d)");
    // clang-format on
}

void LcdRulesTest::addedOverTheCommonDenominator()
{
    QFETCH(QString, problem);
    QFETCH(QString, added);
    QFETCH(QString, result);

    StepHarness harness(problem);
    const QStringList lines = harness.Run();
    const QStringList rules = harness.AllRules();
    QVERIFY2(rules.contains(QStringLiteral("AddFractionsOverLCD")), qPrintable(rules.join(' ')));
    int addedAt = -1;
    for (int i = 1; i <= lines.size(); ++i) {
        if (harness.Rules(i).contains(QStringLiteral("AddFractionsOverLCD")))
            addedAt = i;
    }
    QCOMPARE(harness.Line(addedAt), added);
    QCOMPARE(lines.last(), result);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void LcdRulesTest::sumsWithoutFractionsStay_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::newRow("no fraction") << "x + 2";
    QTest::newRow("a complex number") << "3 + 4i";
    // clang-format on
}

void LcdRulesTest::sumsWithoutFractionsStay()
{
    QFETCH(QString, problem);
    StepHarness harness(problem);
    Tree_Object *line = harness.problem.LastLine();
    StepContext context(&harness.problem, false, false, &RunStepPass);
    LcdRules rules(&context);
    const QString before = TreeText::Write(line->root);
    Node_Object *sum = line->root;
    bool changed = true;
    AddFractionsOverLCD(rules, sum, false, changed);
    QVERIFY(!changed);
    QCOMPARE(TreeText::Write(line->root), before);
    QVERIFY(line->explanations.empty());
}

// While the parts of a sum just added are finished in the same step, its
// fractions wait for the next pass; a sum of numbers only, such as the
// exponent x^(3/2 - 1) that taking x out of 17x^(3/2) leaves, is added at
// once, or the sum around it is factored by that power again and again.
void LcdRulesTest::whileAddedPartsAreFinished_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("added");
    QTest::newRow("numbers are added") << "3/2 - 1" << true;
    QTest::newRow("three terms of numbers are added") << "1/2 + 1/3 - 1" << true;
    QTest::newRow("a letter's fractions wait") << "x/2 + 1/x" << false;
    QTest::newRow("a radical's fractions wait") << "2^(1/2)/2 + 1" << false;
    // clang-format on
}

void LcdRulesTest::whileAddedPartsAreFinished()
{
    QFETCH(QString, problem);
    QFETCH(bool, added);
    StepHarness harness(problem);
    Tree_Object *line = harness.problem.LastLine();
    StepContext context(&harness.problem, false, false, &RunStepPass);
    context.finishingParts = 1;
    LcdRules rules(&context);
    const QString before = TreeText::Write(line->root);
    Node_Object *sum = line->root;
    bool changed = !added;
    AddFractionsOverLCD(rules, sum, false, changed);
    QCOMPARE(changed, added);
    if (!added)
        QCOMPARE(TreeText::Write(line->root), before);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void LcdRulesTest::stepText()
{
    StepHarness harness(QStringLiteral("2 + 1/x"));
    harness.Run();
    QString text;
    for (const QString &html : harness.AllTexts()) {
        if (html.contains(QStringLiteral("add <a href = \"#FRACTION\">fractions</a>")))
            text = html;
    }
    QVERIFY2(!text.isEmpty(), "no step adds the fractions");
    QVERIFY(text.contains(QStringLiteral("This example involves 2 terms.")));
    QVERIFY(text.contains(QStringLiteral("Note that 1 non-fractional")));
    QVERIFY(text.contains(QStringLiteral("is equal to:")));
}

QTEST_MAIN(LcdRulesTest)
#include "tst_lcdrules.moc"
