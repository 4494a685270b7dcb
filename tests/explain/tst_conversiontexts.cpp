// Step texts of conversions, LCM and GCF, trigonometry and absolute values.
#include "explain/Explanation.h"
#include "explain/texts/ExplanationAbsoluteValue.h"
#include "explain/texts/ExplanationConvert.h"
#include "explain/texts/ExplanationLCMGCF.h"
#include "explain/texts/ExplanationTrigonometry.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/PictureText.h"
#include "support/StepTextParts.h"
#include "support/TreeText.h"

#include <QtTest>

using PictureText::Parsed;
using PictureText::Picture;
using StepTextParts::IsEqualTo;
using StepTextParts::IsEqualTo2;
using StepTextParts::IsEqualTo3;
using StepTextParts::kExample;
using StepTextParts::kIndent;
using StepTextParts::Pictures;
using StepTextParts::Tag;

// The tests follow one pattern: parse the line as it stands after the step, let the writer under
// test fill an Explanation from its root, and compare the text and the pictures. Tag(n) marks the
// place of picture n in the text and Picture(step, n) gives the expression shown there, so both
// numberings must agree.
class TestConversionTexts : public QObject
{
    Q_OBJECT

private slots:
    void decimalToFraction_data();
    void decimalToFraction();
    void mixedNumber();
    void constants_data();
    void constants();
    void piRadians();
    void leastCommonMultiple_data();
    void leastCommonMultiple();
    void greatestCommonFactor_data();
    void greatestCommonFactor();
    void trigonometry();
    void complexModulusShowsTheBars();
    void absoluteValueDefinition();
    void absoluteValueCases_data();
    void absoluteValueCases();
};

void TestConversionTexts::decimalToFraction_data()
{
    // clang-format off
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<QString>("places");
    // The fraction isn't reduced: 0.125 is 125/1000, and its 3 decimal places match the three
    // zeros of the denominator.
    QTest::newRow("0.125") << "125/1000" << "1000" << "+Value 3";
    QTest::newRow("0.5") << "5/10" << "10" << "+Value 1";
    // Digits before the point go into the numerator as well: 2.0625 is 20625/10000, with 4 places.
    QTest::newRow("2.0625") << "20625/10000" << "10000" << "+Value 4";
    // clang-format on
}

void TestConversionTexts::decimalToFraction()
{
    QFETCH(QString, fraction);
    QFETCH(QString, denominator);
    QFETCH(QString, places);
    auto line = Parsed(fraction);
    Explanation step(line->root);
    // The denominator is passed as text and goes into the example line, while the first picture
    // shows the general form.
    ExplanationConvert::DecimalToFraction(step, denominator);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We need to convert this non-repeating decimal</p><p>into "
                            "a <a href = \"#RATIONAL\">rational</a> number.</p><p>We do this by "
                            "rewriting the number as a <a href = \"#FRACTION\">fraction</a></p>"
                            "<p>whose <a href = \"#NUMERATOR\">numerator</a> is the number after "
                            "the decimal point</p><p>and whose <a href = \"#DENOMINATOR\">"
                            "denominator</a> is %1,</p><p>where n is the number of decimal "
                            "places.</p></center>")
                     .arg(Tag(1)) +
                 kExample + IsEqualTo(QStringLiteral("n"), 2));
    // Picture 1 is the general denominator, 10 to the power n, and picture 2 the n of the example.
    // For 1000 that is 3, as 10^3 = 1000.
    QCOMPARE(Picture(step, 1), QStringLiteral("+Power(+Literal 10, +Literal n)"));
    QCOMPARE(Picture(step, 2), places);
}

void TestConversionTexts::mixedNumber()
{
    // 2 1/3 evaluated: (2*3 + 1)/3.
    auto line = Parsed(QStringLiteral("(2*3+1)/3"));
    Explanation step(line->root);
    ExplanationConvert::MixedNumber(step);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>In order to evaluate a <a href = \"#MIXED_NUMBER\">mixed "
                            "number</a> of the form</p><p>%1,</p><p>we need to apply the "
                            "following identity:</p><p>%2.</p></center>")
                     .arg(Tag(1), Tag(2)) +
                 kExample + IsEqualTo3("A", "B", "C", 3));
    // The general mixed number is a product in the tree, A times the fraction B/C in parentheses,
    // although it is read as a sum.
    QCOMPARE(
        Picture(step, 1),
        QStringLiteral("+Multiply *(+Literal A, +Parenthesis(+Dive(+Literal B, +Literal C)))"));
    // Only the start of the identity is compared: its left side has to be the same expression as
    // picture 1.
    QVERIFY(Picture(step, 2).startsWith(QStringLiteral("+Equal =(") + Picture(step, 1)));
    // The example takes its parts back out of the evaluated numerator and denominator: in
    // (2*3+1)/3, A is 2, B is 1 and C is 3, which is 2 1/3.
    QCOMPARE(Picture(step, 3), QStringLiteral("+Value 2"));
    QCOMPARE(Picture(step, 4), QStringLiteral("+Value 1"));
    QCOMPARE(Picture(step, 5), QStringLiteral("+Value 3"));
}

void TestConversionTexts::constants_data()
{
    // clang-format off
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("decimals");
    // The decimals are the constant rounded to 8 places, the number of places that the text names.
    QTest::newRow("e") << "e" << "2.71828183";
    QTest::newRow("pi") << "'pi'" << "3.14159265";
    // clang-format on
}

void TestConversionTexts::constants()
{
    QFETCH(QString, constant);
    QFETCH(QString, decimals);
    // This line holds the decimals, as after the step; the copy holds the constant as it stood
    // before, and the writer needs both.
    auto line = Parsed(decimals);
    auto copy = Parsed(constant);
    Explanation step(line->root);
    // The first digit picks the writer: 2.71828183 goes to ConstantE and 3.14159265 to ConstantPi.
    // A row for another constant would need its own branch.
    if (decimals.startsWith(QLatin1Char('2')))
        ExplanationConvert::ConstantE(step, copy->root);
    else
        ExplanationConvert::ConstantPi(step, copy->root);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>%1 is an irrational number.</p><p>Therefore, it has "
                            "infinitely many decimal places.</p><p>Since we can not write all of "
                            "them,</p><p>we approximate its real value</p><p>using 8 decimal "
                            "places.</p><p>That is why we substitute %2 for %3.</p></center>")
                 .arg(Tag(1), decimals, Tag(2)));
    QCOMPARE(step.pictureCount, 2);
    // The constant is shown twice, at the start of the text and at its end, so two pictures with
    // equal content are expected; the decimals between them are plain text.
    QCOMPARE(Picture(step, 1), Picture(step, 2));
    QVERIFY(Picture(step, 1).startsWith(QStringLiteral("+Literal ")));
}

void TestConversionTexts::piRadians()
{
    // sin(pi) with angles in degrees: pi becomes 180.
    auto line = Parsed(QStringLiteral("180"));
    // After the step only 180 is left in the line, so the constant shown in the text has to come
    // from this copy.
    auto copy = Parsed(QStringLiteral("'pi'"));
    Explanation step(line->root);
    ExplanationConvert::PiRadians(step, copy->root);
    QCOMPARE(step.html, QStringLiteral("<center><p>%1 radians are equivalent to 180 degrees.</p>"
                                       "</center>")
                            .arg(Tag(1)));
    // The 180 in the sentence is fixed text and not a picture, so the constant is the only one.
    QCOMPARE(step.pictureCount, 1);
}

void TestConversionTexts::leastCommonMultiple_data()
{
    // clang-format off
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("pictures");

    // 4 is 2^2 and 6 is 2*3, so the largest powers are 2^2 and 3 and the LCM is 12. Each factor of
    // the product gets a picture, and the last picture is the whole product.
    QTest::newRow("4 and 6: 2^2*3")
        << "2^2*3"
        << QStringLiteral("<p>In our example, all the factors are: %1, %2</p><p>Therefore, the "
                          "LCM is equal to %3.</p>")
               .arg(Tag(1), Tag(2), Tag(3))
        << "+Power(+Value 2, +Value 2) | +Value 3 | "
           "+Multiply *(+Power(+Value 2, +Value 2), +Value 3)";
    // The result is a single number and not a product, so the text speaks of the only factor, and
    // the same 4 is shown as the factor and as the LCM.
    QTest::newRow("2 and 4: 4")
        << "4"
        << QStringLiteral("<p>In our example, the only factor is %1.</p><p>Therefore, the LCM is "
                          "equal to %2.</p>")
               .arg(Tag(1), Tag(2))
        << "+Value 4 | +Value 4";
    // clang-format on
}

void TestConversionTexts::leastCommonMultiple()
{
    QFETCH(QString, result);
    QFETCH(QString, example);
    QFETCH(QString, pictures);
    auto line = Parsed(result);
    // The writer gets only the result and not the numbers it was found from; the form of this tree
    // decides between one factor and several.
    Explanation step(line->root);
    ExplanationLCMGCF::LeastCommonMultiple(step);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>The <a href = \"#LCD\">LCM</a> is constructed by "
                            "multiplying</p><p>all the <a href = \"#FACTOR_NOUN\">factors</a> that "
                            "appear in any of the given <a href = \"#EXPRESSION\">expressions</a>,"
                            "</p><p><a href = \"#EXPONENTIATE\">exponentiated</a> to the largest "
                            "<a href = \"#POWER\">power</a>.</p>") +
                 example + QStringLiteral("</center>"));
    // The list holds the pictures in order, so an extra or a missing one fails here as well as a
    // wrong one.
    QCOMPARE(Pictures(step), pictures);
}

void TestConversionTexts::greatestCommonFactor_data()
{
    // clang-format off
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("pictures");

    // 12 is 2^2*3 and 18 is 2*3^2; the smallest powers are 2 and 3, so the GCF is 6, written as a
    // product with a picture for each factor.
    QTest::newRow("12 and 18: 2*3")
        << "2*3"
        << QStringLiteral("<p>In our example, the following factors are common</p><p>to all the "
                          "given expressions: %1, %2</p><p>Therefore, the GCF is equal to "
                          "%3.</p>")
               .arg(Tag(1), Tag(2), Tag(3))
        << "+Value 2 | +Value 3 | +Multiply *(+Value 2, +Value 3)";
    // A result of 1 means that there is no common factor, so the text has a sentence of its own
    // and the only picture is the result.
    QTest::newRow("3 and 5: 1")
        << "1"
        << QStringLiteral("<p>In our example, no factor is common to all the given expressions."
                          "<p>Therefore, the GCF is equal to %1.</p>")
               .arg(Tag(1))
        << "+Value 1";
    // A single number other than 1 counts as the one common factor and is shown twice, as the
    // factor and as the GCF.
    QTest::newRow("4 and 6: 2")
        << "2"
        << QStringLiteral("<p>In our example, only the factor %1 is common to all the given "
                          "expressions.</p><p>Therefore, the GCF is equal to %2.</p>")
               .arg(Tag(1), Tag(2))
        << "+Value 2 | +Value 2";
    // The sign is stored apart from the value, so -1 also has the value 1. The case without a
    // common factor has to look at both, or this row would get its text.
    QTest::newRow("-1 is not the empty case")
        << "-1"
        << QStringLiteral("<p>In our example, only the factor %1 is common to all the given "
                          "expressions.</p><p>Therefore, the GCF is equal to %2.</p>")
               .arg(Tag(1), Tag(2))
        << "-Value 1 | -Value 1";
    // clang-format on
}

void TestConversionTexts::greatestCommonFactor()
{
    QFETCH(QString, result);
    QFETCH(QString, example);
    QFETCH(QString, pictures);
    auto line = Parsed(result);
    Explanation step(line->root);
    ExplanationLCMGCF::GreatestCommonFactor(step);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>The <a href = \"#GCF\">GCF</a> is constructed by "
                            "multiplying</p><p>all the <a href = \"#FACTOR_NOUN\">factors</a> that "
                            "are common to all the given <a href = \"#EXPRESSION\">expressions</a>,"
                            "</p><p><a href = \"#EXPONENTIATE\">exponentiated</a> to the smallest "
                            "<a href = \"#POWER\">power</a>.</p>") +
                 example + QStringLiteral("</center>"));
    QCOMPARE(Pictures(step), pictures);
}

void TestConversionTexts::trigonometry()
{
    auto line = Parsed(QStringLiteral("0.5"));
    Explanation step(line->root);
    ExplanationTrigonometry::Evaluated(step);
    QCOMPARE(step.html, QStringLiteral("<center><p>The trigonometric function has been "
                                       "evaluated.</p></center>"));
    // The text is the same whatever was evaluated, so the 0.5 of the line doesn't appear in it.
    QCOMPARE(step.pictureCount, 0);
}

void TestConversionTexts::complexModulusShowsTheBars()
{
    // |3 + 4i| becomes sqrt(3^2 + 4^2).
    auto line = TreeText::Line(QStringLiteral(
        "+Root(+Plus(+Power(+Value 3, +Value 2), +Power(+Value 4, +Value 2)), +Value 2)"));
    Explanation step(line->root);
    // The line has only the root left, so the complex number must be found from the two squares
    // under it: 3^2 gives A and 4^2 gives B.
    ExplanationAbsoluteValue::ComplexModulus(step);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>In order to calculate the modulus (absolute value)</p>"
                            "<p>of a <a href = \"#COMPLEX_NUMBER\">complex number</a> %1,</p><p>"
                            "we need to apply the following formula:</p><p>%2.</p></center>")
                     .arg(Tag(1), Tag(2)) +
                 kExample + IsEqualTo2("A", "B", 3));
    const QString number =
        QStringLiteral("+Plus +(+Literal A, +Multiply *(+Literal B, +Literal i))");
    QCOMPARE(Picture(step, 1), number);
    // The left side repeats picture 1 between the bars, which ties the formula to the number named
    // in the sentence before it.
    QCOMPARE(Picture(step, 2),
             QStringLiteral("+Equal =(+Abs(%1), +Root(+Plus +(+Power(+Literal A, +Value 2), "
                            "+Power(+Literal B, +Value 2)), +Value 2))")
                 .arg(number));
    QCOMPARE(Picture(step, 3), QStringLiteral("+Value 3"));
    QCOMPARE(Picture(step, 4), QStringLiteral("+Value 4"));
    // The pictures are made from parts of the line. Checking the links afterwards shows that the
    // writer copied these parts and didn't move them out of the tree.
    QVERIFY(TreeText::LinkErrors(line->root).isEmpty());
}

void TestConversionTexts::absoluteValueDefinition()
{
    auto line = Parsed(QStringLiteral("5"));
    Explanation step(line->root);
    // The definition is stated for a general x, so the 5 of the line isn't expected in the text or
    // in a picture.
    ExplanationAbsoluteValue::Definition(step);
    QCOMPARE(step.html,
             QStringLiteral("<center><p>We need to apply the following definition</p><p>of the "
                            "<a href = \"#ABSOLUTE\">absolute</a> value of a number:</p><p>%1, if "
                            "%2</p><p>%3, if %4.</p></center>")
                 .arg(Tag(1), Tag(2), Tag(3), Tag(4)));
    // The pictures alternate between a value and its condition: x for x >= 0 and -x for x < 0. The
    // minus is the sign of the literal and not a node of its own.
    QCOMPARE(Pictures(step),
             QStringLiteral("+Equal =(+Abs(+Literal x), +Literal x) | "
                            "+GreaterThanOrEqual >=(+Literal x, +Value 0) | -Literal x | "
                            "+LessThan <(+Literal x, +Value 0)"));
}

void TestConversionTexts::absoluteValueCases_data()
{
    // clang-format off
    QTest::addColumn<bool>("four");
    QTest::addColumn<QString>("cases");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");

    // The line after the step holds its cases separated by a semicolon, first a = b and then -(a)
    // = b. Here a is x-1, where the subtracted 1 is a term with a minus sign, and b is 3.
    QTest::newRow("|x-1| = 3") << false << "x-1=3;-(x-1)=3"
                               << "+Plus +(+Literal x, -Value 1)" << "+Value 3";
    // With bars on both sides the line still holds two cases, since the other two would only
    // repeat them.
    QTest::newRow("|x| = |2x+1|")
        << true << "x=2*x+1;-(x)=2*x+1" << "+Literal x"
        << "+Plus +(+Multiply *(+Value 2, +Literal x), +Value 1)";
    // clang-format on
}

void TestConversionTexts::absoluteValueCases()
{
    QFETCH(bool, four);
    QFETCH(QString, cases);
    QFETCH(QString, a);
    QFETCH(QString, b);
    auto line = Parsed(cases);
    Explanation step(line->root);
    // Both texts start alike and differ from the number of cases on, so this part is written once;
    // its tag is the general form of the equation.
    const QString opening =
        QStringLiteral("<center><p>In order to <a href = \"#SOLVE\">solve</a> an absolute value "
                       "<a href = \"#EQUATION\">equation</a></p><p>of the form %1,</p><p>we "
                       "should consider the following ")
            .arg(Tag(1));
    // The number of the picture that shows a in the example. It comes after the general pictures,
    // so it depends on how many cases the text lists.
    int example = 0;
    if (four) {
        ExplanationAbsoluteValue::FourCases(step);
        // Case 4, -(a) = -(b), is case 1 with both sides negated, and cases 2 and 3 are related in
        // the same way; this is why the text keeps only 1 and 3.
        QCOMPARE(step.html,
                 opening +
                     QStringLiteral("four cases:</p><p>case 1: %1,</p><p>case 2: %2,</p><p>case "
                                    "3: %3,</p><p>case 4: %4.</p><p>However, since case 1 is "
                                    "equal to case 4</p><p>and case 2 is equal to case 3,</p><p>"
                                    "we only consider cases 1 and 3.</p></center>")
                         .arg(Tag(2), Tag(3), Tag(4), Tag(5)) +
                     kExample + IsEqualTo2("a", "b", 6));
        // The first five pictures are general, the form and its four cases. The rest belong to the
        // example and are left out here, so a is picture 6.
        QCOMPARE(QStringList(Pictures(step).split(" | ").mid(0, 5)).join(" | "),
                 QStringLiteral("+Equal =(+Abs(+Literal a), +Abs(+Literal b)) | "
                                "+Equal =(+Literal a, +Literal b) | "
                                "+Equal =(+Literal a, -Parenthesis(+Literal b)) | "
                                "+Equal =(-Parenthesis(+Literal a), +Literal b) | "
                                "+Equal =(-Parenthesis(+Literal a), -Parenthesis(+Literal b))"));
        example = 6;
    } else {
        ExplanationAbsoluteValue::TwoCases(step);
        QCOMPARE(step.html,
                 opening +
                     QStringLiteral("two cases:</p></center><p>case 1: %1,</p><p>case 2: "
                                    "%2.</p>")
                         .arg(Tag(2), Tag(3)) +
                     kExample + IsEqualTo2("a", "b", 4));
        // The form and two cases make three general pictures, so the example starts at picture 4.
        QCOMPARE(QStringList(Pictures(step).split(" | ").mid(0, 3)).join(" | "),
                 QStringLiteral("+Equal =(+Abs(+Literal a), +Literal b) | "
                                "+Equal =(+Literal a, +Literal b) | "
                                "+Equal =(-Parenthesis(+Literal a), +Literal b)"));
        example = 4;
    }
    // The two sides are taken from the first case: in x-1=3 the left side is a and the right side
    // is b, and b's picture directly follows a's.
    QCOMPARE(Picture(step, example), a);
    QCOMPARE(Picture(step, example + 1), b);
}

QTEST_MAIN(TestConversionTexts)
#include "tst_conversiontexts.moc"
