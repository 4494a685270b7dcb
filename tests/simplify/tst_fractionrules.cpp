// Fractions and divisions: trivial fractions, signs, reduction, complex fractions and division by a
// fraction, each stepped with every step an equality.
#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/FractionRules.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

#include <QtTest>

class FractionRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void sharedSumCancelsFirst_data();
    void sharedSumCancelsFirst();
    void zeroOverZeroPostsDivisionByZero();
    void complexFractionLines_data();
    void complexFractionLines();
    void divisionByNegatedBracketKeepsItsMinus();
    void trivialFractionText();
    void newRunFactorsSumPartsFromTheStart();
};

// problem (typed, or in tree text), the first line after it, the last
// line, and a rule that must have recorded one of the steps.
void FractionRulesTest::steps_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("rule");

    const int typed = StepHarness::Typed;
    const int tree = StepHarness::Tree;
    QTest::newRow("x/1 is x") << "x/1" << typed << "+Literal x" << "SimplifyTrivialFraction";
    QTest::newRow("-(x/1) keeps its minus on a bracket")
        << "-Dive(+Literal x, +Value 1)" << tree << "-Literal x" << "SimplifyTrivialFraction";
    QTest::newRow("(-x)/1 keeps the numerator's sign")
        << "+Dive(-Literal x, +Value 1)" << tree << "-Literal x" << "SimplifyTrivialFraction";
    QTest::newRow("0/x is 0") << "0/x" << typed << "+Value 0" << "SimplifyTrivialFraction";
    QTest::newRow("5/10 is reduced") << "5/10" << typed << "+Dive(+Value 1, +Value 2)"
                                     << "ReduceFraction";
    QTest::newRow("6x/4 is reduced") << "6x/4" << typed
                                     << "+Dive(+Multiply(+Value 3, +Literal x), +Value 2)"
                                     << "ReduceFraction";
    QTest::newRow("x/(-1) goes through the signs rule")
        << "+Dive(+Literal x, -Value 1)" << tree << "-Literal x" << QString();
    QTest::newRow("both parts negative")
        << "+Dive(-Literal a, -Literal b)" << tree << "+Dive(+Literal a, +Literal b)"
        << QString();
    QTest::newRow("negative sum numerator")
        << "+Dive(+Plus(-Literal a, -Literal b), +Literal c)" << tree
        << "-Dive(+Plus(+Literal a, +Literal b), +Literal c)" << "FractionSigns";
    // A sum of numbers with a radical that both parts hold cancels before
    // the product around it is multiplied out; a sum the search finds twice
    // in one part and once in the other goes out once.
    const QString sum = QStringLiteral("(5%1 2-2)").arg(QChar(0x00DD));
    const QString halfSum = QStringLiteral("+Dive(+Plus(+Root/hidden(+Value 5, +Value 2), -Value 2), +Value 2)");
    QTest::newRow("(√5 - 2)(√5 - 2)/(2(√5 - 2)) cancels √5 - 2 once")
        << QStringLiteral("(%1*%1)/(2*%1)").arg(sum) << typed << halfSum << "ReduceFraction";
    QTest::newRow("((√5 - 2)(√5 - 2)/2)/(√5 - 2) cancels before multiplying out")
        << QStringLiteral("((%1*%1)/2)/%1").arg(sum) << typed << halfSum << "ReduceFraction";
    QTest::newRow("((5√2 + 7)(70√2 + 99)/4)/((70√2 + 99)/4) is 5√2 + 7")
        << QStringLiteral("((5*2%1 2+7)*(70*2%1 2+99)/4)/((70*2%1 2+99)/4)").arg(QChar(0x00DD))
        << typed << "+Plus(+Multiply(+Value 5, +Root/hidden(+Value 2, +Value 2)), +Value 7)"
        << "ReduceFraction";
    // clang-format on
}

void FractionRulesTest::steps()
{
    QFETCH(QString, problem);
    QFETCH(int, form);
    QFETCH(QString, result);
    QFETCH(QString, rule);

    StepHarness harness(problem, false, 2, StepHarness::Form(form));
    const QStringList lines = harness.Run();
    QVERIFY2(!lines.isEmpty(), "no step was taken");
    QCOMPARE(lines.last(), result);
    QVERIFY2(rule.isEmpty() || harness.AllRules().contains(rule),
             qPrintable(harness.AllRules().join(' ')));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// A product of sums with radicals in a part of a fraction waits while the
// other part holds one of its sums, so that the fraction cancels the sum
// before anything is multiplied out: a numerator always, a denominator when
// that sum is its only one. A denominator that holds a sum beside its
// conjugate is a rationalised one and is multiplied out as it stands.
void FractionRulesTest::sharedSumCancelsFirst_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("cancelsFirst");
    QTest::addColumn<QString>("result");

    const QChar root(0x00DD);
    QTest::newRow("(√5 - 2)(√5 - 2)/(2(√5 - 2)), the sum in the numerator twice")
        << QStringLiteral("((5%1 2-2)*(5%1 2-2))/(2*(5%1 2-2))").arg(root) << true
        << "+Dive(+Plus(+Root/hidden(+Value 5, +Value 2), -Value 2), +Value 2)";
    QTest::newRow("regression: (√2 + 1)(2√2 + 3)/(4√2(2√2 + 3)), the denominator's sum cancels")
        << QStringLiteral("((2%1 2+1)*(2*2%1 2+3))/(4*2%1 2*(2*2%1 2+3))").arg(root) << true
        << "+Dive(+Plus(+Root/hidden(+Value 2, +Value 2), +Value 2), +Value 8)";
    QTest::newRow("regression: 4(√2 + 1)(2√2 + 3)/(2·4√2(2√2 + 3))")
        << QStringLiteral("((2%1 2+1)*(2*2%1 2+3)*4)/(2*4*2%1 2*(2*2%1 2+3))").arg(root) << true
        << "+Dive(+Plus(+Root/hidden(+Value 2, +Value 2), +Value 2), +Value 4)";
    QTest::newRow("(√2 + 1)/((√2 - 1)(√2 + 1)), a denominator with its conjugate")
        << QStringLiteral("(2%1 2+1)/((2%1 2-1)*(2%1 2+1))").arg(root) << false
        << "+Plus(+Root/hidden(+Value 2, +Value 2), +Value 1)";
    // clang-format on
}

void FractionRulesTest::sharedSumCancelsFirst()
{
    QFETCH(QString, problem);
    QFETCH(bool, cancelsFirst);
    QFETCH(QString, result);

    StepHarness harness(problem, false, 2, StepHarness::Typed);
    const QStringList lines = harness.Run();
    QVERIFY2(!lines.isEmpty(), "no step was taken");
    QCOMPARE(lines.last(), result);
    const QStringList rules = harness.AllRules();
    const int reduced = rules.indexOf(QStringLiteral("ReduceFraction"));
    const int multiplied = rules.indexOf(QStringLiteral("MultiplyOut"));
    QVERIFY2((reduced >= 0 && (multiplied < 0 || reduced < multiplied)) == cancelsFirst,
             qPrintable(rules.join(' ')));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void FractionRulesTest::zeroOverZeroPostsDivisionByZero()
{
    StepHarness harness(QStringLiteral("0/0"));
    const QString before = harness.Line(0);
    harness.Run();
    QCOMPARE(harness.problem.pendingMessage, int(kDivisionByZero));
    QCOMPARE(harness.Line(), before);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// Medium shows the complex fraction turned into the product in one line;
// High shows the division first and the product in a line of its own.
void FractionRulesTest::complexFractionLines_data()
{
    // clang-format off
    QTest::addColumn<int>("visibility");
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<QStringList>("firstRules");

    const QString division = QStringLiteral(
        "+Divide(+Dive(+Literal a, +Literal b), +Dive(+Literal c, +Literal d))");
    const QString product = QStringLiteral("+Multiply(+Parenthesis(+Dive(+Literal a, +Literal b)), "
                                           "+Parenthesis(+Dive(+Literal d, +Literal c)))");
    QTest::newRow("Medium") << 2 << QStringList{product}
                            << QStringList{QStringLiteral("ComplexFractionToDivision")};
    QTest::newRow("High") << 3 << QStringList{division, product}
                          << QStringList{QStringLiteral("ComplexFractionToDivision"),
                                         QStringLiteral("DivisionToMultiplication")};
    // clang-format on
}

void FractionRulesTest::complexFractionLines()
{
    QFETCH(int, visibility);
    QFETCH(QStringList, firstLines);
    QFETCH(QStringList, firstRules);

    StepHarness harness(
        QStringLiteral("+Dive(+Dive(+Literal a, +Literal b), +Dive(+Literal c, +Literal d))"),
        false, visibility, StepHarness::Tree);
    for (int i = 0; i < firstLines.size(); ++i) {
        QVERIFY(harness.Step());
        QCOMPARE(harness.Line(), firstLines.at(i));
        QCOMPARE(harness.Rules(), QStringList{firstRules.at(i)});
    }
    const QStringList rest = harness.Run();
    QVERIFY(!rest.isEmpty());
    QCOMPARE(rest.last(), QStringLiteral("+Dive(+Multiply(+Literal a, +Literal d), "
                                         "+Multiply(+Literal b, +Literal c))"));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

// A divisor written −(c/d): the bracket's own minus used to be replaced by
// the sign of its content, so the quotient lost its minus.
void FractionRulesTest::divisionByNegatedBracketKeepsItsMinus()
{
    StepHarness harness(QStringLiteral("+Divide(+Literal a, -Parenthesis(+Dive(+Literal c, "
                                       "+Literal d)))"),
                        false, 3, StepHarness::Tree);
    QVERIFY(harness.Step());
    QCOMPARE(harness.Rules(), QStringList{QStringLiteral("DivisionToMultiplication")});
    QVERIFY(harness.Line().contains(QLatin1Char('-')));
    harness.Run();
    QCOMPARE(harness.Line(),
             QStringLiteral("-Dive(+Multiply(+Literal a, +Literal d), +Literal c)"));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

void FractionRulesTest::trivialFractionText()
{
    StepHarness harness(QStringLiteral("x/1"));
    QVERIFY(harness.Step());
    const QStringList texts = harness.AllTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY(texts.first().startsWith(
        QStringLiteral("<center><p>Any <a href = \"#FRACTION\">fraction</a> which has</p><p>its "
                       "<a href = \"#DENOMINATOR\">denominator</a> equal to 1</p>")));
    QVERIFY(texts.first().endsWith(
        QStringLiteral("</center><p>In our example, the numerator is equal to <img "
                       "source=\"IMAGE2\">.</p>")));
}

// A sum part left in the middle of its factoring by an earlier run starts
// over with the fraction's first stage; a part the rules keep stays kept.
void FractionRulesTest::newRunFactorsSumPartsFromTheStart()
{
    StepHarness harness(QStringLiteral("(x + 1)/(y + 2)"));
    Tree_Object *line = harness.problem.LastLine();
    Node_Object *fraction = line->root;
    fraction->firstChild->mark = NodeMark::RearrangeThreeThree;
    fraction->lastChild->mark = NodeMark::Keep;
    StepContext context(&harness.problem, false, false, &RunStepPass);
    FractionRules rules(&context);
    fraction = SimplifyFraction(rules, fraction);
    QCOMPARE(fraction->firstChild->mark, NodeMark::FirstFactoring);
    QCOMPARE(fraction->lastChild->mark, NodeMark::Keep);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
}

QTEST_MAIN(FractionRulesTest)
#include "tst_fractionrules.moc"
