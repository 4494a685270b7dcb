// Step texts of sums and products: unit factors, brackets, radicals, fractions multiplied, numbers
// evaluated.
#include "explain/Explanation.h"
#include "explain/texts/ExplanationAuxiliary.h"
#include "explain/texts/ExplanationEvaluate.h"
#include "explain/texts/ExplanationMultiply.h"
#include "explain/texts/ExplanationPlus.h"
#include "explain/texts/ExplanationRoot.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/PictureText.h"
#include "support/StepTextParts.h"

#include <QtTest>

using PictureText::Parsed;
using PictureText::Picture;
using StepTextParts::Tag;

namespace {

// The opening shared by the rows of unitFactors. %1 takes the tag of the first picture, and the
// <center> element is left open because the test appends the sentence with the count and the
// closing tag.
const QString kUnitOpening = QStringLiteral(
    "<center><p>Number 1 as a <a href = \"#FACTOR_NOUN\">factor</a>, does not need to be <a href "
    "= \"#EXPLICIT_COEFFICIENT\">explicitly</a> written.</p><p>In other words: %1.</p>");
// Also leaves <center> open: removeParentheses appends the part that depends on the number of
// negative factors and then closes it.
const QString kBracketOpening = QStringLiteral(
    "<center><p>We need to get rid of parentheses in this <a href = \"#TERM\">term</a>.</p><p>All "
    "the negative <a href = \"#FACTOR_NOUN\">factors</a> will change sign.</p>");

} // namespace

class TestProductSumTexts : public QObject
{
    Q_OBJECT

private slots:
    void unitFactors_data();
    void unitFactors();
    void zeroFactor();
    void removeParentheses_data();
    void removeParentheses();
    void multiplyFractionsWithOneDenominatorFactor();
    void multiplyTwoFractions();
    void combineRadicals();
    void evaluations();
    void sumBracketWithMinus();
    void productBracketWithMinusIsOneTerm();
};

// Covers the wordings of the count: 1 and 2 have words of their own, 9 is spelled out with
// "times", and 12 is written in digits.
void TestProductSumTexts::unitFactors_data()
{
    // clang-format off
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("once") << 1 << "applied once.";
    QTest::newRow("twice") << 2 << "applied twice.";
    QTest::newRow("nine") << 9 << "applied nine times.";
    QTest::newRow("twelve") << 12 << "applied 12 times.";
    // clang-format on
}

void TestProductSumTexts::unitFactors()
{
    QFETCH(int, count);
    QFETCH(QString, sentence);
    // The step is built on the root of this line's tree, so the line is kept in a local that
    // outlives the step. The other tests here do the same.
    auto line = Parsed(QStringLiteral("2*x"));
    Explanation step(line->root);
    // The count is passed in and not read from the tree: 2*x stays the same for each row while the
    // sentence changes. The last argument, false here and true in zeroFactor, selects between the
    // text for factor 1 and the one for factor 0.
    ExplanationMultiply::RemoveUnitFactors(step, count, false);
    QCOMPARE(step.html,
             kUnitOpening.arg(Tag(1)) +
                 QStringLiteral("<p>In our example, the above transformation has been ") +
                 sentence + QStringLiteral("</p></center>"));
    // Checks no more than that the picture is an equation; its two sides are left open, unlike in
    // zeroFactor, where the whole tree is compared.
    QVERIFY(Picture(step, 1).startsWith(QStringLiteral("+Equal")));
    QVERIFY(step.highlightMinus);
}

void TestProductSumTexts::zeroFactor()
{
    auto line = Parsed(QStringLiteral("0"));
    Explanation step(line->root);
    // With true the text explains a factor 0 and has no sentence on how often the rule was
    // applied, so the count of 0 appears nowhere in the expected HTML.
    ExplanationMultiply::RemoveUnitFactors(step, 0, true);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>Terms that contain <a href = \"#FACTOR_NOUN\">factor</a> 0 "
                            "can be replaced by 0.</p><p>In other words: %1.</p></center>")
                 .arg(Tag(1)));
    // The picture shows the rule in general form, 0·A = 0, with a letter A that does not occur in
    // the line.
    QCOMPARE(Picture(step, 1),
             QStringLiteral("+Equal =(+Multiply *(+Value 0, +Literal A), +Value 0)"));
}

// The sign follows the parity of the count: 3 is odd, so the sign changes; 2 is even, so it does
// not. Zero gets a sentence of its own, with no mention of odd or even.
void TestProductSumTexts::removeParentheses_data()
{
    // clang-format off
    QTest::addColumn<int>("negatives");
    QTest::addColumn<QString>("rest");
    QTest::newRow("none") << 0
                          << "<p>In our example, we do not have any negative factors.</p><p>The "
                             "sign of the term will not change.</p>";
    QTest::newRow("three") << 3
                           << "<p>In our example, we have 3 negative factors.</p><p>The sign of "
                              "the term will change,</p><p>since there is an odd number of "
                              "negative factors.</p>";
    QTest::newRow("two") << 2
                         << "<p>In our example, we have 2 negative factors.</p><p>The sign of the "
                            "term will not change,</p><p>since there is an even number of "
                            "negative factors.</p>";
    // clang-format on
}

void TestProductSumTexts::removeParentheses()
{
    QFETCH(int, negatives);
    QFETCH(QString, rest);
    auto line = Parsed(QStringLiteral("a*b"));
    Explanation step(line->root);
    // The number of negative factors is the caller's to supply: a*b has none, yet the text speaks
    // of 3 or 2 when told so.
    ExplanationMultiply::RemoveParentheses(step, negatives);
    QCOMPARE(step.html, kBracketOpening + rest + QStringLiteral("</center>"));
    // Both highlight flags are expected for each row, including the one where the sign does not
    // change.
    QVERIFY(step.highlightMinus && step.highlightPlus);
}

void TestProductSumTexts::multiplyFractionsWithOneDenominatorFactor()
{
    // 2*(a/b) = (2*a)/b
    auto line = Parsed(QStringLiteral("(2*a)/b"));
    // The step is built on the result of the multiplication, (2*a)/b, and the new numerator and
    // denominator are listed from there. Tag 1 is the rule, tags 2 and 3 are the factors of the
    // numerator, and tag 4 is the single factor b of the denominator.
    Explanation step(line->root);
    ExplanationMultiply::MultiplyFractions(step, true, true, false);
    QCOMPARE(
        step.html,
        QStringLiteral("<center><p>We need to perform a multiplication.</p><p>The following "
                       "rule is applied:</p><p>%1</p><p>In our example, the <a href = "
                       "\"#FACTOR_NOUN\">factors</a></p><p>in the new <a href = "
                       "\"#NUMERATOR\">numerator</a> are:</p><p>%2, %3</p><p>Notice that all "
                       "non-fraction factors</p><p>are placed in the numerator.</p><p>The only "
                       "factor in the new <a href = \"#DENOMINATOR\">denominator</a> "
                       "is:</p><p>%4</p></center>")
            .arg(Tag(1), Tag(2), Tag(3), Tag(4)));
    // A picture is looked up by the same number as its tag, so this ties %4 in the text to b.
    QCOMPARE(Picture(step, 4), QStringLiteral("+Literal b"));
}

void TestProductSumTexts::multiplyTwoFractions()
{
    auto line = Parsed(QStringLiteral("(a*c)/(b*d)"));
    Explanation step(line->root);
    ExplanationMultiply::MultiplyFractions(step, true, false, true);
    // Two factors below the line call for the plural wording, in contrast to "The only factor in
    // the new" in the test above.
    QVERIFY(step.html.contains(QStringLiteral("The factors in the new")));
    QVERIFY(step.html.endsWith(QStringLiteral("<p>%1, %2</p></center>").arg(Tag(4), Tag(5))));
    // With the rule as picture 1, the numerator factors a and c take 2 and 3, and the denominator
    // factors b and d take 4 and 5.
    QCOMPARE(Picture(step, 5), QStringLiteral("+Literal d"));
}

void TestProductSumTexts::combineRadicals()
{
    auto line = Parsed(QStringLiteral("x"));
    Explanation step(line->root);
    ExplanationMultiply::CombineRadicals(step, true);
    QVERIFY(step.html.contains(QStringLiteral("that have different <a href = \"#RADICAL_INDEX\">"
                                              "indexes</a>.</p>")));
    // Equal indexes need the radical as the target; anything else writes nothing.
    Explanation other(line->root);
    ExplanationMultiply::CombineRadicals(other, false);
    // The root is the letter x and not a radical, so the HTML stays empty. QString compares a null
    // and an empty string as equal, so either passes.
    QCOMPARE(other.html, QString());
}

// The operands reach these texts as ready-made strings and are printed as given; the line "2"
// serves merely as a target for the steps. Each call gets its own Explanation, so that its HTML
// can be compared separately.
void TestProductSumTexts::evaluations()
{
    auto line = Parsed(QStringLiteral("2"));
    Explanation quotient(line->root);
    ExplanationEvaluate::QuotientEvaluated(quotient, QStringLiteral("-3"), QStringLiteral("4"));
    QCOMPARE(quotient.html,
             QStringLiteral("<center><p>In this <a href = \"#FRACTION\">fraction</a>, the <a href "
                            "= \"#NUMERATOR\">numerator</a> -3</p><p>has been divided by the <a "
                            "href = \"#DENOMINATOR\">denominator</a> 4.</p></center>"));
    Explanation power(line->root);
    ExplanationEvaluate::PowerEvaluated(power, QStringLiteral("2"), QStringLiteral("40"));
    QCOMPARE(power.html, QStringLiteral("<center><p>The base 2 has been <a href = "
                                        "\"#EXPONENTIATE\">exponentiated</a></p><p>by the <a href "
                                        "= \"#EXPONENT\">exponent</a> 40.</p></center>"));
    Explanation root(line->root);
    ExplanationRoot::RootEvaluated(root, QStringLiteral("-8"), QStringLiteral("3"));
    // Just the fragments that carry the operands -8 and 3 are compared, so the wording around them
    // may change without failing this test.
    QVERIFY(root.html.contains(QStringLiteral("The base -8 has been")));
    QVERIFY(root.html.contains(QStringLiteral("<a href = \"#ROOT\">root</a> index 3.</p>")));
    Explanation sum(line->root);
    ExplanationPlus::NumericalTermsAdded(sum);
    QCOMPARE(sum.html, QStringLiteral("<center><p>Numerical <a href = \"#TERM\">terms</a> in this "
                                      "<a href = \"#EXPRESSION\">expression</a></p><p>have been "
                                      "added.</p></center>"));
    Explanation product(line->root);
    ExplanationMultiply::NumericalFactorsMultiplied(product);
    QVERIFY(product.html.contains(QStringLiteral("have been multiplied.")));
}

void TestProductSumTexts::sumBracketWithMinus()
{
    auto line = Parsed(QStringLiteral("a-b"));
    Explanation step(line->root);
    // With true, the text counts the terms whose sign changes and lists a picture for each: a and
    // b of a-b give the count 2 and the tags 1 and 2. With false, further down, it ends by saying
    // that there are no negative expressions.
    ExplanationAuxiliary::RemoveParentheses(step, line->root, true);
    QVERIFY(step.html.contains(QStringLiteral("the following 2 terms will change sign:")));
    QVERIFY(step.html.endsWith(QStringLiteral("<p>%1, %2</p></center>").arg(Tag(1), Tag(2))));
    Explanation plain(line->root);
    ExplanationAuxiliary::RemoveParentheses(plain, line->root, false);
    QVERIFY(plain.html.endsWith(
        QStringLiteral("<p>In our example, there are no negative expressions.</p></center>")));
}

// −(2·x) → −2·x changes the sign of one term, not of each factor.
void TestProductSumTexts::productBracketWithMinusIsOneTerm()
{
    auto line = Parsed(QStringLiteral("-2*x"));
    Explanation step(line->root);
    ExplanationAuxiliary::RemoveParentheses(step, line->root, true);
    // No translator is installed in this program, so the plural wording of the source is expected
    // even for a count of 1.
    QVERIFY(step.html.contains(QStringLiteral("the following 1 terms will change sign:")));
    // The paragraph has to hold one tag alone; listing the factors 2 and x separately would end it
    // with two. The HTML is printed on failure to show what was listed.
    QVERIFY2(step.html.endsWith(QStringLiteral("<p>%1</p></center>").arg(Tag(1))),
             qPrintable(step.html));
}

QTEST_MAIN(TestProductSumTexts)
#include "tst_productsumtexts.moc"
