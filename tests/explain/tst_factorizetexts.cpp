// Step texts of quadratic factoring, differences and sums of powers, and the coefficient of a
// completed square.
#include "explain/Explanation.h"
#include "explain/texts/ExplanationFactorize.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/PictureText.h"
#include "support/StepTextParts.h"

#include <QtTest>

using PictureText::Parsed;
using StepTextParts::kExample;
using StepTextParts::Tag;

// Checks the step texts of ExplanationFactorize together with the pictures they refer to. A test
// parses a formula into a line, builds a step on the line's root and calls one text function,
// which appends html to the step and adds its pictures. Tag(n) in the expected html refers to the
// n-th picture added, so the order in which a function adds pictures is part of what is tested.
// The line owns the nodes handed over as raw pointers and has to stay alive until the call is
// done.
class TestFactorizeTexts : public QObject
{
    Q_OBJECT

private slots:
    void arrangeTrinomial_data();
    void arrangeTrinomial();
    void makeSquareExplicitShowsTheTrinomialAndItsRoot();
    void splitMiddleTermShowsTheThreeTerms();
    void differenceOfPowers_data();
    void differenceOfPowers();
    void aPowerWithoutANumberExponentHasNoText();
    void completeSquareCoefficientShowsTheFactoredCoefficient();
    void primeFactorizationPicturesTheNumberAndEachPrime();
};

// A block is added for each flag that is set, so both flags give two and neither gives none. The
// trinomial link appears only when the signs are inverted without reordering: with both flags set
// it is absent.
void TestFactorizeTexts::arrangeTrinomial_data()
{
    // clang-format off
    QTest::addColumn<bool>("reordered");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<bool>("refLink");
    QTest::newRow("both") << true << true << 2 << false;
    QTest::newRow("reordered") << true << false << 1 << false;
    QTest::newRow("inverted") << false << true << 1 << true;
    QTest::newRow("neither") << false << false << 0 << false;
    // clang-format on
}

void TestFactorizeTexts::arrangeTrinomial()
{
    QFETCH(bool, reordered);
    QFETCH(bool, inverted);
    QFETCH(int, blocks);
    QFETCH(bool, refLink);
    auto line = Parsed(QStringLiteral("x^2+5x+6"));
    Explanation step(line->root);
    ExplanationFactorize::ArrangeTrinomial(step, reordered, inverted);
    // Expected in all four rows, including the one where no text is written.
    QVERIFY(step.highlightMinus);
    QCOMPARE(step.html.count(QLatin1String("<center>")), blocks);
    QCOMPARE(step.html.contains(QLatin1String("<a ref = \"#TRINOMIAL\">")), refLink);
    // The sentence on descending order is required when terms were reordered; the other rows do
    // not check that it is absent.
    if (reordered)
        QVERIFY(step.html.contains(QLatin1String("are in descending order.")));
}

void TestFactorizeTexts::makeSquareExplicitShowsTheTrinomialAndItsRoot()
{
    // A polynomial of degree four that is quadratic in x^2: with X = x^2 it reads X^2 + 5X + 4.
    // The bracketed square in the first term is what the function has to find.
    auto line = Parsed(QStringLiteral("(x^2)^2+5*x^2+4"));
    Explanation step(line->root);
    ExplanationFactorize::MakeSquareExplicit(step);
    QVERIFY(step.html.startsWith(QStringLiteral("<center><p>In order to <a href = "
                                                "\"#FACTOR_VERB\">factor</a> a ")));
    QVERIFY(
        step.html.contains(QStringLiteral("<p>of the following form:</p><p>%1,</p>").arg(Tag(1))));
    QVERIFY(step.html.contains(kExample));
    QCOMPARE(step.pictureCount, 2);
    // The rule's trinomial, then the root of the square through its bracket.
    QCOMPARE(PictureText::Picture(step, 1),
             QStringLiteral("+Plus +(+Multiply *(+Literal A, +Power(+Literal X, +Value 2)), "
                            "+Multiply *(+Literal B, +Literal X), +Literal C)"));
    // The root is pictured as x^2, without the brackets it has in the line.
    QCOMPARE(PictureText::Picture(step, 2), QStringLiteral("+Power(+Literal x, +Value 2)"));
}

void TestFactorizeTexts::splitMiddleTermShowsTheThreeTerms()
{
    auto line = Parsed(QStringLiteral("x^2+5*x+6"));
    // The two parts come from a line of their own, as they do not occur in the trinomial: 5x
    // splits into 2x and 3x, since 2 + 3 = 5 and 2 * 3 = 6. This line must live through the call
    // as well.
    auto parts = Parsed(QStringLiteral("2*x+3*x"));
    Explanation step(line->root);
    Node_Object *middle = line->root->firstChild->next;
    ExplanationFactorize::SplitMiddleTerm(step, middle, parts->root->firstChild,
                                          parts->root->lastChild);
    QVERIFY2(step.html.contains(
                 QStringLiteral("<p>In our example, %1 has been split into %2 and %3.</p>")
                     .arg(Tag(1), Tag(2), Tag(3))),
             qPrintable(step.html));
    QCOMPARE(step.pictureCount, 3);
    // The middle term is followed by 6 in the line, yet its picture must hold 5x alone.
    QCOMPARE(PictureText::Picture(step, 1), QStringLiteral("+Multiply *(+Value 5, +Literal x)"));
    QCOMPARE(PictureText::Picture(step, 3), QStringLiteral("+Multiply *(+Value 3, +Literal x)"));
}

// The exponent chooses the name of the rule: 2 gives squares, 3 gives cubes and 5 falls to the
// general powers. The sign between the terms chooses sum or difference. The general rule needs
// four pictures where squares and cubes need three.
void TestFactorizeTexts::differenceOfPowers_data()
{
    // clang-format off
    QTest::addColumn<QString>("binomial");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("pictures");
    QTest::newRow("squares") << "x^2-3^2" << "difference of two <a href = \"#SQUARE\">squares</a>" << 3;
    QTest::newRow("difference of cubes") << "x^3-3^3" << "difference of two <a href = \"#CUBE\">cubes</a>" << 3;
    QTest::newRow("sum of cubes") << "x^3+2^3" << "sum of two <a href = \"#CUBE\">cubes</a>" << 3;
    QTest::newRow("sum of fifth powers") << "x^5+2^5" << "sum of two <a href = \"#POWER\">powers</a>" << 4;
    QTest::newRow("difference of fifth powers") << "x^5-2^5" << "difference of two <a href = \"#POWER\">powers</a>" << 4;
    // clang-format on
}

void TestFactorizeTexts::differenceOfPowers()
{
    QFETCH(QString, binomial);
    QFETCH(QString, rule);
    QFETCH(int, pictures);
    auto line = Parsed(binomial);
    Explanation step(line->root);
    ExplanationFactorize::DifferenceOfPowers(step, line->root);
    QVERIFY(step.highlightMinus);
    // The rule's own picture must be the first one added, as its tag follows the rule's name
    // directly.
    QVERIFY2(step.html.contains(QStringLiteral("by applying the ") + rule +
                                QStringLiteral(" rule:</p><p>%1.</p>").arg(Tag(1))),
             qPrintable(step.html));
    QVERIFY(step.html.contains(kExample));
    QCOMPARE(step.pictureCount, pictures);
}

void TestFactorizeTexts::aPowerWithoutANumberExponentHasNoText()
{
    // The exponent n is a letter, so no rule can be chosen by its value, and the html must stay
    // empty.
    auto line = Parsed(QStringLiteral("x^n-1"));
    Explanation step(line->root);
    ExplanationFactorize::DifferenceOfPowers(step, line->root);
    QVERIFY(step.html.isEmpty());
}

void TestFactorizeTexts::completeSquareCoefficientShowsTheFactoredCoefficient()
{
    // The square has the coefficient 2 in front of the bracket. The text first names the term
    // whose coefficient must become 1, as picture 1, and then the factored coefficient, as picture
    // 2.
    auto line = Parsed(QStringLiteral("2*(x^2+4x)"));
    Explanation step(line->root);
    ExplanationFactorize::CompleteSquareCoefficient(step, QStringLiteral("x"));
    QVERIFY(step.html.contains(
        QStringLiteral("<p>we need to make the <a href = \"#COEFFICIENT\">coefficient</a> of %1</p>"
                       "<p>be equal to 1, by")
            .arg(Tag(1))));
    QVERIFY(step.html.contains(QStringLiteral("coefficient %1 was factored").arg(Tag(2))));
    QVERIFY(step.html.endsWith(QLatin1String("</center>")));
    QCOMPARE(step.pictureCount, 3);
}

// The number is pictured first, then each prime once, with how often it
// goes into the number.
void TestFactorizeTexts::primeFactorizationPicturesTheNumberAndEachPrime()
{
    auto line = Parsed(QStringLiteral("1"));
    Explanation step(line->root);
    // 2^3 * 3^2 * 5 = 8 * 9 * 5 = 360. The six factors hold three different primes, so there are
    // four pictures with the number itself, not seven. The line's own content plays no part, as
    // the number is passed in.
    ExplanationFactorize::PrimeFactorization(step, {2, 2, 2, 3, 3, 5}, 360);
    QCOMPARE(step.pictureCount, 4);
    QCOMPARE(PictureText::Picture(step, 1), QStringLiteral("+Value 360"));
    QCOMPARE(PictureText::Picture(step, 2), QStringLiteral("+Value 2"));
    QCOMPARE(PictureText::Picture(step, 3), QStringLiteral("+Value 3"));
    QCOMPARE(PictureText::Picture(step, 4), QStringLiteral("+Value 5"));
    // Picture 2 is the prime 2, found three times in the list; picture 4 below is the prime 5,
    // found once. Both sentences reuse picture 1 for the number, so naming it again must not add a
    // picture.
    QVERIFY2(step.html.contains(
                 QStringLiteral("Prime number %1 goes into %2 three times.").arg(Tag(2), Tag(1))),
             qPrintable(step.html));
    QVERIFY(step.html.contains(
        QStringLiteral("Prime number %1 goes into %2 once.").arg(Tag(4), Tag(1))));
}

QTEST_MAIN(TestFactorizeTexts)
#include "tst_factorizetexts.moc"
