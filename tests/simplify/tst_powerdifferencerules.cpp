// Differences and sums of powers factored into a binomial and the sum of the mixed powers.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/PowerDifferenceRules.h"
#include "support/EqualityCheck.h"
#include "support/FactoringSteps.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

namespace {

// The value of before and after agrees at a few points of x.
QString ValueChange(const Node_Object *before, const Node_Object *after)
{
    // 0 and 1 are left out on purpose, because different positive powers of x have the same value
    // there and a wrong exponent would go unnoticed. A negative point shows up wrong signs of odd
    // powers.
    for (double x : {0.5, -1.25, 2.0, 3.5}) {
        EqualityCheck::Point point;
        point.insert(QStringLiteral("x"), x);
        const double a = EqualityCheck::EvaluateAt(before, point);
        const double b = EqualityCheck::EvaluateAt(after, point);
        if (!EqualityCheck::SameValue(a, b))
            return QStringLiteral("%1 != %2 at x=%3").arg(a).arg(b).arg(x);
    }
    // The empty string means agreement at all four points; callers compare with it so that a
    // failure prints the two values and the point.
    return QString();
}

} // namespace

// Tests the factoring of a^n ± b^n at three levels. The product builder and the single term
// builder are called directly on trees, the whole sequence of preparing and factoring is stepped
// through a harness, and one explanation text is read. Products built directly are judged by value
// and shape, stepped lines by their exact text.
class PowerDifferenceRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void factored_data();
    void factored();
    void termSigns_data();
    void termSigns();
    void steppedThroughTheDispatcher_data();
    void steppedThroughTheDispatcher();
    void thePreparationTextNamesTheParts();
};

void PowerDifferenceRulesTest::factored_data()
{
    // clang-format off
    QTest::addColumn<QString>("binomial");
    QTest::addColumn<int>("degree");
    QTest::addColumn<bool>("difference");
    QTest::addColumn<QString>("product");
    // With a = x and b = 2 the second factor is a^2 - ab + b^2. The powers of 2 stay unevaluated,
    // since working them out is not the builder's task.
    QTest::newRow("sum of cubes") << "x^3+2^3" << 3 << false << "(x+2)(x^2-x*2+2^2)";
    QTest::newRow("difference of squares") << "x^2-3^2" << 2 << true << "(x-3)(x+3)";
    QTest::newRow("sum of fifth powers") << "x^5+2^5" << 5 << false
                                         << "(x+2)(x^4-x^3*2+x^2*2^2-x*2^3+2^4)";
    // A base may be a whole bracket: here a is x + 1 and b is 1, and a appears again in every term
    // that has a power of it.
    QTest::newRow("difference of cubes of brackets") << "(x+1)^3-1^3" << 3 << true
                                                     << "((x+1)-1)((x+1)^2+(x+1)*1+1^2)";
    QTest::newRow("squares made explicit") << "(x^3)^2-1^2" << 2 << true << "(x^3-1)(x^3+1)";
    // clang-format on
}

void PowerDifferenceRulesTest::factored()
{
    QFETCH(QString, binomial);
    QFETCH(int, degree);
    QFETCH(bool, difference);
    QFETCH(QString, product);
    auto line = TreeText::Line(ParsedText(binomial));
    // Parsed a second time because the builder turns the first tree into the product; this one
    // keeps the original value for comparison.
    auto before = TreeText::Line(ParsedText(binomial));
    Node_Object *sum = line->root;
    // The builder takes the highest exponent of the long factor, one less than the degree: 2 for
    // cubes, whose terms run from a^2 to b^2.
    BuildPowerDifferenceProduct(sum, degree - 1, difference);
    // The top node may have changed during the rewriting, so the line is given the current one.
    line->root = sum;
    QCOMPARE(TreeText::LinkErrors(sum), QString());
    QCOMPARE(ValueChange(before->root, sum), QString());
    auto expected = TreeText::Line(ParsedText(product));
    QCOMPARE(ValueChange(expected->root, sum), QString());
    // Equal values alone would also hold for an unfactored sum, so the shape is checked as well:
    // two factors, the second a bracket around as many terms as the degree, such as 5 for fifth
    // powers.
    QCOMPARE(sum->childCount, 2);
    QCOMPARE(sum->lastChild->firstChild->childCount, degree);
}

void PowerDifferenceRulesTest::termSigns_data()
{
    // clang-format off
    QTest::addColumn<bool>("difference");
    QTest::addColumn<QString>("signs");
    QTest::newRow("difference") << true << "+++++";
    // The signs alternate from a plus: a^4 - a^3·b + a^2·b^2 - a·b^3 + b^4. For a difference all
    // five are plus.
    QTest::newRow("sum") << false << "+-+-+";
    // clang-format on
}

void PowerDifferenceRulesTest::termSigns()
{
    QFETCH(bool, difference);
    QFETCH(QString, signs);
    auto line = TreeText::Line(QStringLiteral("+Plus(+Literal x, +Value 2)"));
    const Node_Object *a = line->root->firstChild;
    const Node_Object *b = line->root->lastChild;
    QString written;
    // k counts the terms of the long factor from first to last, so a highest exponent of 4 gives
    // five of them.
    for (int k = 0; k <= 4; ++k) {
        Node_Object *term = BuildPowerDifferenceTerm(a, b, k, 4, difference);
        written += QLatin1Char(term->sign);
        // The term is never linked into the line, so it has to be deleted here. The same a and b
        // serve the next round and must not be part of it.
        Node_Object::DeleteSubtree(term);
    }
    QCOMPARE(written, signs);
}

void PowerDifferenceRulesTest::steppedThroughTheDispatcher_data()
{
    // clang-format off
    QTest::addColumn<QString>("binomial");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("rules");
    const QString prepare = QStringLiteral("PreparePowerDifference");
    const QString factor = QStringLiteral("FactorPowerDifference");
    // x^6 - 1 cannot be factored as typed; the preparation first writes both terms as squares, and
    // the second rule works on that line.
    QTest::newRow("squares made explicit") << "x^6-1" << QStringList{"(x^3)^2-1^2", "(x^3-1)(x^3+1)"}
                                           << QStringList{prepare, factor};
    QTest::newRow("a number written as a square")
        << "x^2-9" << QStringList{"x^2-3^2", "(x-3)(x+3)"} << QStringList{prepare, factor};
    // The preparation also reorders, so that the minuend stands first and the difference can be
    // read as a^2 - b^2.
    QTest::newRow("the positive term first")
        << "-2^2+x^2" << QStringList{"x^2-2^2", "(x-2)(x+2)"} << QStringList{prepare, factor};
    // Both terms already show the exponent 5, so there is no preparation step.
    QTest::newRow("a sum of fifth powers")
        << "x^5+2^5" << QStringList{"(x+2)(x^4-x^3*2+x^2*2^2-x*2^3+2^4)"} << QStringList{factor};
    // A minus on both terms is taken out in front, which leaves a sum of cubes in the bracket.
    QTest::newRow("both terms negative") << "-x^3-2^3" << QStringList{"-(x^3+2^3)"}
                                         << QStringList{prepare};
    // Regression: 36 went into the base as 2^2·3^2, still squared.
    QTest::newRow("regression: a number factor goes in as its root")
        << "36y^2-25" << QStringList{"(6y)^2-5^2", "(6y-5)(6y+5)"} << QStringList{prepare, factor};
    QTest::newRow("regression: a number factor goes in as its cube root")
        << "216y^3+1" << QStringList{"(6y)^3+1^3"} << QStringList{prepare};
    // Regression: x^(-2) - 4 was factored as (x - 2)(x + 2).
    QTest::newRow("regression: a negative exponent stays in the base")
        << "x^(-2)-4" << QStringList{"(x^(-1))^2-2^2", "(x^(-1)-2)(x^(-1)+2)"}
        << QStringList{prepare, factor};
    QTest::newRow("a bare letter ends factoring") << "x-1" << QStringList{} << QStringList{};
    // A sum needs an odd degree, and 4 has no odd divisor above 1.
    QTest::newRow("a sum of even powers") << "x^4+2^4" << QStringList{} << QStringList{};
    // clang-format on
}

void PowerDifferenceRulesTest::steppedThroughTheDispatcher()
{
    QFETCH(QString, binomial);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rules);
    StepHarness harness(binomial);
    const QStringList written = FactoringSteps::Run(harness, 3);
    // Only as many lines as the row lists are compared, so a row can stop at the step it is about
    // while the harness goes on. The rules are cut in the same way.
    QCOMPARE(written.mid(0, lines.size()), ParsedTexts(lines));
    QCOMPARE(harness.FirstRules().mid(0, rules.size()), rules);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.check.failures, QStringList());
}

void PowerDifferenceRulesTest::thePreparationTextNamesTheParts()
{
    StepHarness harness(QStringLiteral("x^2-9"));
    // A single step on x^2 - 9 is the preparation, so the joined text contains nothing from the
    // factoring that follows.
    QVERIFY(FactoringSteps::Step(harness, 3));
    const QString text = harness.AllTexts().join(QString());
    QVERIFY2(text.startsWith(QLatin1String("<center><p>Before <a href = \"#FACTOR_VERB\">factoring"
                                           "</a> this <a href = \"#EXPRESSION\">expression</a></p>"
                                           "<p>as a difference of two <a href = \"#SQUARE\">squares"
                                           "</a>,</p><p>we need to make squares")),
             qPrintable(text));
    QVERIFY(text.contains(QLatin1String("The following rule will be applied:")));
    // The rule picture, then A, B and M.
    QCOMPARE(text.count(QLatin1String("IMAGE")), 4);
}

// Builds this class into a test program of its own, with its own main().
QTEST_MAIN(PowerDifferenceRulesTest)
#include "tst_powerdifferencerules.moc"
