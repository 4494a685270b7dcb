// Whether a fraction is in lowest terms: the quick question the fraction rules ask gives the
// same answer as factoring a copy of the numbers and searching a second copy, on many drawn
// fractions and on every fraction their simplification writes.
#include "app/PackageValues.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringTests.h"
#include "simplify/FractionPartRules.h"
#include "simplify/FractionRules.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/StepPass.h"
#include "support/RandomExpressions.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

#include <random>

namespace {

// The decision made the long way: the numbers of both parts in their
// primes on one copy, and the common-factor search on a copy of that copy.
bool LowestTermsTheLongWay(FractionRules &rules, const Node_Object *fraction)
{
    Node_Object *copy = DetachedCopy(fraction);
    StepContext *context = rules.context;
    const bool saved = context->SuspendExplain();
    const bool changedBefore = context->changed;
    for (Node_Object *part : {copy->firstChild, copy->lastChild}) {
        bool changed = false;
        FactorNumbersOfPart(rules, part, changed);
        if (changed && IsMultiply(part))
            FlattenProduct(part, context);
    }
    context->ResumeExplain(saved);
    context->changed = changedBefore;
    const bool lowest = FractionIsReduced(copy, rules.factoringRules);
    Node_Object::DeleteSubtree(copy);
    return lowest;
}

void CollectFractions(Node_Object *node, QList<Node_Object *> &fractions)
{
    for (; node; node = node->next) {
        if (IsDive(node) && node->childCount == 2)
            fractions.append(node);
        CollectFractions(node->firstChild, fractions);
    }
}

// Each fraction of the line asked both ways; returns how many were asked.
int CompareOnLine(Data *problem, Tree_Object *line, const QString &text)
{
    QList<Node_Object *> fractions;
    CollectFractions(line ? line->root : nullptr, fractions);
    for (Node_Object *fraction : fractions) {
        StepContext longContext(problem, false, false, &RunStepPass);
        StepContext quickContext(problem, false, false, &RunStepPass);
        FractionRules longWay(&longContext);
        FractionRules quick(&quickContext);
        const bool expected = LowestTermsTheLongWay(longWay, fraction);
        const bool lowest = IsInLowestTerms(quick, fraction);
        if (lowest != expected) {
            qWarning("%s: %s", qPrintable(text), qPrintable(TreeText::Write(fraction)));
            return -1;
        }
    }
    return fractions.size();
}

} // namespace

class LowestTermsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sameDecisionAsTheLongWay_data();
    void sameDecisionAsTheLongWay();
    void wholeNumbersAsTheLongWay_data();
    void wholeNumbersAsTheLongWay();
};

void LowestTermsTest::init()
{
    PackageValues()[QStringLiteral("type/Literal/Im")] = true;
}

void LowestTermsTest::sameDecisionAsTheLongWay_data()
{
    // clang-format off
    QTest::addColumn<unsigned>("firstSeed");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("numbersOnly"); // whole numbers with a letter or two

    QTest::newRow("drawn expressions over drawn expressions") << 1u << 20 << false;
    QTest::newRow("products of numbers and letters") << 4242u << 60 << true;
    // clang-format on
}

void LowestTermsTest::sameDecisionAsTheLongWay()
{
    QFETCH(unsigned, firstSeed);
    QFETCH(int, count);
    QFETCH(bool, numbersOnly);

    const QStringList letters{QString(), QStringLiteral("x"), QStringLiteral("y"),
                              QStringLiteral("x^2"), QStringLiteral("(x + 1)")};
    int asked = 0;
    for (unsigned seed = firstSeed; seed < firstSeed + unsigned(count); ++seed) {
        std::mt19937 generator(seed);
        const RandomExpressions::Draw draw = [&](unsigned bound) {
            return unsigned(generator() % bound);
        };
        QString problem;
        if (numbersOnly) {
            const auto term = [&] {
                const QString number = QString::number(1 + draw(96));
                const QString letter = letters.at(int(draw(unsigned(letters.size()))));
                return letter.isEmpty() ? number : number + letter;
            };
            // Drawn one statement at a time, denominator first, so that a
            // seed makes the same fraction whichever compiler built the test.
            const QString denominator = term();
            const QString numerator = term();
            problem = QStringLiteral("%1/%2").arg(numerator, denominator);
        } else {
            const QString denominator = RandomExpressions::Expression(draw);
            const QString numerator = RandomExpressions::Expression(draw);
            problem = QStringLiteral("(%1)/(%2)").arg(numerator, denominator);
        }
        StepHarness harness(problem);
        // The fractions as typed, and as every line of their simplification
        // writes them (numbers in their primes, parts factored).
        const QStringList lines = harness.Run();
        Q_UNUSED(lines);
        for (const auto &line : harness.problem.lines) {
            const int n = CompareOnLine(&harness.problem, line.get(), problem);
            QVERIFY2(n >= 0, qPrintable(QStringLiteral("different decision in ") + problem));
            asked += n;
        }
    }
    // The draws must reach enough fractions to say something.
    QVERIFY2(asked >= count, qPrintable(QString::number(asked)));
}

void LowestTermsTest::wholeNumbersAsTheLongWay_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem"); // its numbers are replaced, its shape kept

    QTest::newRow("a number over a number") << QStringLiteral("2/3");
    QTest::newRow("a negative number over a number") << QStringLiteral("-2/3");
    QTest::newRow("a number over a negative number") << QStringLiteral("2/(-3)");
    QTest::newRow("a decimal over a number") << QStringLiteral("2.0/3");
    // clang-format on
}

// Every pair of whole numbers up to 36, and large ones beside them, asked
// both ways in the fraction's shape.
void LowestTermsTest::wholeNumbersAsTheLongWay()
{
    QFETCH(QString, problem);
    StepHarness harness(problem);
    QList<Node_Object *> fractions;
    CollectFractions(harness.problem.FirstLine()->root, fractions);
    QCOMPARE(fractions.size(), 1);
    Node_Object *fraction = fractions.first();

    QList<Value_Object *> numbers;
    for (Node_Object *part : {fraction->firstChild, fraction->lastChild}) {
        Node_Object *leaf = part;
        while (leaf && !IsValue(leaf))
            leaf = leaf->firstChild;
        QVERIFY(leaf);
        numbers.append(static_cast<Value_Object *>(leaf));
    }
    const bool decimal = numbers.first()->text.contains(QLatin1Char('.'));

    QList<int> values;
    for (int n = 1; n <= 36; ++n)
        values << n;
    values << 1024 << 3 * 3 * 7 * 11 * 13 << 999983 << 2 * 999983 << 65536 * 3;
    for (const int a : values) {
        for (const int b : values) {
            numbers.first()->text = QString::number(a) + (decimal ? ".0" : "");
            numbers.first()->UpdateValue();
            numbers.last()->text = QString::number(b);
            numbers.last()->UpdateValue();
            StepContext longContext(&harness.problem, false, false, &RunStepPass);
            StepContext quickContext(&harness.problem, false, false, &RunStepPass);
            FractionRules longWay(&longContext);
            FractionRules quick(&quickContext);
            QVERIFY2(IsInLowestTerms(quick, fraction) == LowestTermsTheLongWay(longWay, fraction),
                     qPrintable(TreeText::Write(fraction)));
        }
    }
}

QTEST_MAIN(LowestTermsTest)
#include "tst_lowestterms.moc"
