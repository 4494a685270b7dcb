// Squares and cubes of binomials, the square of a trinomial and completing terms, stepped through
// the factoring dispatcher with every step an equality.
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/FactoringSteps.h"
#include "support/StepHarness.h"

#include <QtTest>

// Runs the factoring steps on a problem through a StepHarness and reads back what they left there:
// the lines written, the rules used, the step levels and the explanation texts. The table tests
// cover problems that must factor and near misses that must not, and the later tests look at
// levels and wording. The last test runs the harness's own steps instead of starting the factoring
// at a given state.
class BinomialPowerRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void factored_data();
    void factored();
    void notFactored_data();
    void notFactored();
    void stepLevelsAndTexts();
    void completingTermTexts();
    void powerOfAProductInAProductKeepsItsPlace();
};

// The Factor command's steps from a starting state: the lines written (a
// prefix of them) and the rule of each line's first step.
void BinomialPowerRulesTest::factored_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    // The state the run starts from.
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("lines");
    // May be longer than the list of lines, when a row follows the rules further than the written
    // results.
    QTest::addColumn<QStringList>("rules");

    const QString arrange = QStringLiteral("ArrangeBinomialPower");
    const QString explicitTerms = QStringLiteral("MakeBinomialTermsExplicit");
    const QString power = QStringLiteral("FactorBinomialPower");

    // 9x^2 is (3x)^2 and 4y^2 is (2y)^2, and the middle term fits because 2*3x*2y = 12x*y.
    QTest::newRow("square made explicit, then factored")
        << "9x^2+12x*y+4y^2" << 5 << QStringList{"(3x)^2+2(3x)(2y)+(2y)^2", "(3x+2y)^2"}
        << QStringList{explicitTerms, power};
    QTest::newRow("already explicit: one step from the first state")
        << "x^2+2x*y+y^2" << 1 << QStringList{"(x+y)^2"} << QStringList{power};
    // y^2 is written first, so y becomes the first term: the middle term turns into 2y*x and the
    // result is (y+x)^2, not (x+y)^2.
    QTest::newRow("arranged in expansion order first")
        << "y^2+x^2+2x*y" << 5 << QStringList{"y^2+2y*x+x^2", "(y+x)^2"}
        << QStringList{arrange, power};
    QTest::newRow("a negative middle term") << "x^2-2x*y+y^2" << 5 << QStringList{"(x-y)^2"}
                                            << QStringList{power};
    // The arranging step takes the minus sign out of all three terms, and the square is then
    // factored inside the parentheses.
    QTest::newRow("the negated expansion") << "-x^2-2x*y-y^2" << 5
                                           << QStringList{"-(x^2+2x*y+y^2)", "-((x+y)^2)"}
                                           << QStringList{arrange, power};
    QTest::newRow("a cube") << "x^3+3x^2+3x+1" << 1 << QStringList{"(x+1)^3"}
                            << QStringList{power};
    // The signs alternate as in (x-y)^3, with minus on the terms holding an odd power of y.
    QTest::newRow("a cube of a difference") << "x^3-3x^2*y+3x*y^2-y^3" << 5
                                            << QStringList{"(x-y)^3"} << QStringList{power};
    QTest::newRow("a square of a trinomial")
        << "x^2+y^2+z^2+2x*y+2y*z+2x*z" << 18 << QStringList{"(x+y+z)^2"}
        << QStringList{"FactorTrinomialSquare"};
    // The squares keep the order they have in the problem, z, x, y, and the double products are
    // put in line with them.
    QTest::newRow("a square of a trinomial arranged first")
        << "2x*y+z^2+x^2+2y*z+y^2+2x*z" << 18
        << QStringList{"z^2+x^2+y^2+2z*x+2x*y+2z*y", "(z+x+y)^2"}
        << QStringList{"ArrangeTrinomialSquare", "FactorTrinomialSquare"};
    // Both products with z are negative and 2x*y is positive, so z alone takes the minus sign.
    QTest::newRow("a square of a trinomial with negative terms")
        << "x^2+y^2+z^2+2x*y-2y*z-2x*z" << 18 << QStringList{"(x+y-z)^2"}
        << QStringList{"FactorTrinomialSquare"};
    // Written out in part, as a pass leaves the explicit square when it
    // evaluates 3^2: the square is still found.
    QTest::newRow("a square written out in part") << "(2x)^2+2(2x)*3+9" << 1
                                                  << QStringList{"(2x+3)^2"} << QStringList{power};
    // With 2x and 1 the middle terms are 3(2x)^2 = 12x^2 and 3(2x) = 6x. Unlike the square with
    // coefficients above, the cube is factored without an explicit line first.
    QTest::newRow("a cube with a coefficient") << "8x^3+12x^2+6x+1" << 5
                                               << QStringList{"(2x+1)^3"} << QStringList{power};
    // The squares are those of x^2 and 2, so the missing term is 2*x^2*2 = 4x^2. It is added and
    // subtracted, and the first three terms then make (x^2+2)^2.
    QTest::newRow("the completing term of a sum of squares")
        << "x^4+4" << 1 << QStringList{"x^4+4x^2+4-4x^2", "(x^2+2)^2-4x^2"}
        << QStringList{"CompleteSumOfSquares", "FactorGroupsOfFour"};
    // The square (x^2+1)^2 needs 2x^2 and the problem has one x^2, so one more is added and
    // subtracted. The last two rules go on from the third line: factoring the square leaves
    // (x^2+1)^2-x^2, a difference of powers.
    QTest::newRow("the completing term of a trinomial")
        << "x^4+x^2+1" << 26
        << QStringList{"x^4+x^2+1+x^2-x^2", "x^4+x^2+x^2+1-x^2", "x^4+2x^2+1-x^2"}
        << QStringList{"AddSubtractCompletingTerm", "GroupPositiveLikeTerms",
                       "CombineGroupedLikeTerms", "FactorGroupsOfFour", "FactorPowerDifference"};
    // clang-format on
}

void BinomialPowerRulesTest::factored()
{
    QFETCH(QString, problem);
    QFETCH(int, state);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, rules);
    StepHarness harness(problem);
    const QStringList written = FactoringSteps::Run(harness, state);
    // Only as many lines as the row lists are compared, so the run may go on after them, but a run
    // that stops too early fails. The expected lines are parsed and written back, so that both
    // sides have the same notation.
    QCOMPARE(written.mid(0, lines.size()).join(QLatin1Char('\n')),
             ParsedTexts(lines).join(QLatin1Char('\n')));
    QCOMPARE(harness.FirstRules().mid(0, rules.size()), rules);
    // Unlike the lines and rules, the faults are checked for the whole run, including steps the
    // row doesn't list.
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.check.failures, QStringList());
}

void BinomialPowerRulesTest::notFactored_data()
{
    // clang-format off
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("state");
    // 2x is no perfect square: no completing term.
    QTest::newRow("x^2 + 1") << "x^2+1" << 5;
    // x^4 is a square, but the other term is subtracted, so there is no sum of squares to
    // complete.
    QTest::newRow("terms of different signs") << "x^4-y" << 25;
    // The square (x+y)^2 would need 2x*y in the middle, not 3x*y.
    QTest::newRow("not a square") << "x^2+3x*y+y^2" << 5;
    // The cube (x+1)^3 would need 3x^2, not 2x^2.
    QTest::newRow("not a cube") << "x^3+2x^2+3x+1" << 5;
    // clang-format on
}

void BinomialPowerRulesTest::notFactored()
{
    QFETCH(QString, problem);
    QFETCH(int, state);
    StepHarness harness(problem);
    const QStringList written = FactoringSteps::Run(harness, state);
    // Other rules may still apply to these problems, so the run needn't be empty.
    // CompleteSumOfSquares is named on its own because it doesn't contain "Completing".
    for (const QString &rule : harness.AllRules()) {
        QVERIFY2(!rule.contains(QLatin1String("BinomialPower")) &&
                     !rule.contains(QLatin1String("Completing")) &&
                     rule != QLatin1String("CompleteSumOfSquares"),
                 qPrintable(rule));
    }
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.check.failures, QStringList());
}

// The three steps of a square raise their lines to levels 2 (arranged),
// 3 (explicit) and 4 (factored), each with its text.
void BinomialPowerRulesTest::stepLevelsAndTexts()
{
    // The squares come before the product and both have coefficients, so the problem needs
    // arranging and explicit terms before it can be factored.
    StepHarness harness(QStringLiteral("4y^2+9x^2+12x*y"));
    const QStringList written = FactoringSteps::Run(harness, 5);
    QCOMPARE(
        harness.FirstRules().mid(0, 3),
        (QStringList{"ArrangeBinomialPower", "MakeBinomialTermsExplicit", "FactorBinomialPower"}));
    QCOMPARE(harness.problem.lines[1]->stepLevel, 2);
    QCOMPARE(harness.problem.lines[2]->stepLevel, 3);
    QCOMPARE(harness.problem.lines[3]->stepLevel, 4);
    const QStringList texts = harness.AllTexts();
    QVERIFY(texts.at(0).contains(QLatin1String("in the standard expansion order:")));
    QVERIFY(texts.at(1).contains(QLatin1String("we first need to make A and B")));
    QVERIFY(texts.at(2).contains(QLatin1String("by applying the following rule:")));
    // The rule, then A and B of the example.
    QCOMPARE(texts.at(2).count(QLatin1String("IMAGE")), 3);
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.check.failures, QStringList());
}

// Each completing step names the term it added, moved or combined.
void BinomialPowerRulesTest::completingTermTexts()
{
    StepHarness harness(QStringLiteral("x^4+x^2+1"));
    FactoringSteps::Run(harness, 26);
    const QStringList texts = harness.AllTexts();
    // The checks below index the first three texts, and at() must not be called past the end of
    // the list.
    QVERIFY(texts.size() >= 3);
    QVERIFY(texts.at(0).contains(QLatin1String("<p>In our example, term AB is equal to <img "
                                               "source=\"IMAGE2\">.</p>")));
    // Two images, for the two x^2 terms that were brought together.
    QVERIFY(
        texts.at(1).contains(QLatin1String("have been grouped together:</p><p><img "
                                           "source=\"IMAGE1\">, <img source=\"IMAGE2\">.</p>")));
    QVERIFY(texts.at(2).contains(QLatin1String("have been combined:")));
    StepHarness squares(QStringLiteral("x^4+4"));
    // A single step, so the last line is the one with 4x^2 added and subtracted, before any
    // factoring.
    QVERIFY(FactoringSteps::Step(squares, 1));
    QCOMPARE(squares.problem.LastLine()->stepLevel, 2);
    QVERIFY(squares.AllTexts().join(QString()).contains(QLatin1String("add and subtract")));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QVERIFY2(squares.Faults().isEmpty(), qPrintable(squares.Faults()));
}

// (2x)^2 as a factor of a product: distributing the exponent joins the
// new factors to the product around it, which used to be read through the
// deleted power afterwards.
void BinomialPowerRulesTest::powerOfAProductInAProductKeepsItsPlace()
{
    StepHarness harness(QStringLiteral("3(2x)^2*y"));
    const QStringList lines = harness.Run();
    // Calling last() on an empty list isn't allowed, so this has to come first.
    QVERIFY(!lines.isEmpty());
    // (2x)^2 is 4x^2, and with the 3 outside it the coefficient is 3*4 = 12. The y must still be
    // there after the new factors have joined the product.
    QCOMPARE(lines.last(), ParsedText(QStringLiteral("12x^2*y")));
    // The final line alone wouldn't show that the exponent was distributed on the way.
    QVERIFY(harness.AllRules().contains(QStringLiteral("DistributePowerOverProduct")));
    QVERIFY2(harness.Faults().isEmpty(), qPrintable(harness.Faults()));
    QCOMPARE(harness.check.failures, QStringList());
}

QTEST_MAIN(BinomialPowerRulesTest)
#include "tst_binomialpowerrules.moc"
