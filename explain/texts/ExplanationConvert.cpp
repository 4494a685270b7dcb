// Step texts of the conversions: a decimal as a fraction, a mixed number evaluated, the constants e
// and pi as decimals, and the conversions of notation.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationConvert.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

namespace {

// Writes the HTML wording for steps that change the form of a number: decimal to fraction, mixed
// number to fraction, e and pi to decimals, and the changes between notations. The text is mostly
// fixed, with formula pictures made from short formula strings and node pictures made from the
// constant passed in. Two builders go further and tie the letters of the formula to the actual
// example: DecimalToFraction from the digits of the denominator, and MixedNumber from the nodes of
// the step's target, which must already be the finished fraction.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");

using StepNodes::Inside;
using StepNodes::Picture;

// The irrational-number text of e and pi, with the decimals that replace them.
QString IrrationalText(Explanation &step, Node_Object *constant, const QString &decimals)
{
    // The sentence shows the constant twice, so a picture is made for each place, in the order in
    // which they are read.
    const QString first = Picture(step, constant);
    const QString second = Picture(step, constant);
    // The three strings go in through one arg call, in the order constant, decimals, constant. The
    // text itself says 8 decimal places, so a caller's decimals must have that many digits after
    // the point.
    return kCenter +
           ExplanationConvert::tr(
               "<p>%1 is an irrational number.</p><p>Therefore, it has infinitely many decimal "
               "places.</p><p>Since we can not write all of them,</p><p>we approximate its real "
               "value</p><p>using 8 decimal places.</p><p>That is why we substitute %2 for "
               "%3.</p>",
               "NOTE: %1 and %3 are either 'pi' or 'e' symbol and %2 is decimal representation "
               "of 'pi' or 'e' respectively.")
               .arg(first, decimals, second) +
           kCenterEnd;
}

} // namespace

// Explains the general rule with 10^n and then gives the n of the example. For 0.375 the
// denominator is "1000", so n is 3 and the fraction is 375/1000.
void ExplanationConvert::DecimalToFraction(Explanation &step, const QString &denominator)
{
    // Counting zeros gives the decimal places only for a power of ten written out in full: "100"
    // gives 2 and "1" gives 0. Other digits are passed over without notice.
    const int places = denominator.count(QLatin1Char('0'));
    // The example lines follow.
    const QString power = step.AddFormulaImage(QStringLiteral("'10'^n"));
    QString &html = ExplanationGeneral::NewText(&step);
    html += kCenter;
    ExplanationGeneral::AppendArg(
        html,
        tr("<p>We need to convert this non-repeating decimal</p><p>into a <a href = "
           "\"#RATIONAL\">rational</a> number.</p><p>We do this by rewriting the number "
           "as a <a href = \"#FRACTION\">fraction</a></p><p>whose <a href = "
           "\"#NUMERATOR\">numerator</a> is the number after the decimal point</p><p>and "
           "whose <a href = \"#DENOMINATOR\">denominator</a> is %1,</p><p>where n is the "
           "number of decimal places.</p>",
           "NOTE: %1 represents the following expression '10^n'."),
        power);
    html += kCenterEnd;
    // Stands after the closing tag because it adds a line of its own, which gives n its value.
    StepNodes::IsEqualToNumber(step, QStringLiteral("n"), places);
}

// States the identity first and then reads A, B and C back out of the result. For 2*(3/4) the
// target is (2*4 + 3)/4, which gives A = 2, B = 3 and C = 4, and the value is 11/4.
void ExplanationConvert::MixedNumber(Explanation &step)
{
    const QString form = step.AddFormulaImage(QStringLiteral("A*(B/C)"));
    const QString identity = step.AddFormulaImage(QStringLiteral("A*(B/C) = (A*C + B)/C"));
    step.html = kCenter +
                tr("<p>In order to evaluate a <a href = \"#MIXED_NUMBER\">mixed number</a> of "
                   "the form</p><p>%1,</p><p>we need to apply the following identity:</p>"
                   "<p>%2.</p>",
                   "NOTE: %1 represents the following equation 'A*(B/C)', %2 represents the "
                   "following equation 'A*(B/C) = (A*C + B)/C'.")
                    .arg(form, identity) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);

    // The target (A*C + B)/C: A is the first factor of the numerator's
    // first term, B its last term, C the denominator.
    Node_Object *fraction = step.target;
    // A target of another shape has no parts to name. The identity written above then stands
    // without values.
    if (!fraction || fraction->type != NodeType::Dive)
        return;
    // Reads down from the fraction one level at a time. Each level may be null, so each read is
    // guarded by the one before it.
    Node_Object *numerator = Inside(fraction->firstChild);
    Node_Object *product = numerator ? Inside(numerator->firstChild) : nullptr;
    // If the first term is a product, A is its first factor, the 2 of 2*4. If it is not a product,
    // the term itself is taken as A.
    Node_Object *whole =
        product && product->type == NodeType::Multiply ? Inside(product->firstChild) : product;
    Node_Object *rest = numerator ? numerator->lastChild : nullptr;
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), whole, QStringLiteral("B"), rest,
                                   QStringLiteral("C"), fraction->lastChild);
}

// The digits are e = 2.718281828... rounded at the eighth decimal, where the 2 goes up to 3.
void ExplanationConvert::ConstantE(Explanation &step, Node_Object *constant)
{
    step.html = IrrationalText(step, constant, QStringLiteral("2.71828183"));
}

// The digits are pi = 3.14159265358... rounded at the eighth decimal; the next digit is 3, so
// nothing goes up.
void ExplanationConvert::ConstantPi(Explanation &step, Node_Object *constant)
{
    step.html = IrrationalText(step, constant, QStringLiteral("3.14159265"));
}

// The paragraph tags stand outside the translated sentence here, so a translation of it must not
// bring its own.
void ExplanationConvert::PiRadians(Explanation &step, Node_Object *constant)
{
    step.html = QStringLiteral("<center><p>") +
                tr("%1 radians are equivalent to 180 degrees.", "NOTE: %1 represents a number.")
                    .arg(Picture(step, constant)) +
                QStringLiteral("</p></center>");
}

// A general text that does not read the target. For 11/4 the quotient has the whole part A = 2 and
// the remainder B = 3, which gives 2*(3/4).
void ExplanationConvert::ImproperToMixed(Explanation &step)
{
    step.html = kCenter +
                tr("<p>An improper <a href = \"#FRACTION\">fraction</a> can be written as a <a "
                   "href = \"#MIXED_NUMBER\">mixed number</a>:</p><p>%1,</p><p>where A is the "
                   "whole part of the quotient N/C and B its remainder.</p>",
                   "NOTE: %1 represents the following equation 'N/C = A*(B/C)'.")
                    .arg(step.AddFormulaImage(QStringLiteral("N/C = A*(B/C)"))) +
                kCenterEnd;
}

// For 4500 the form is 4.5*10^3: M is 4.5, with one non-zero digit before the point, and n is 3.
void ExplanationConvert::ToScientific(Explanation &step)
{
    step.html = kCenter +
                tr("<p>A number in scientific notation is written as %1,</p><p>a number M with "
                   "one non-zero digit before the decimal point</p><p>times a power of ten.</p>",
                   "NOTE: %1 represents the following expression 'M*10^n'.")
                    .arg(step.AddFormulaImage(QStringLiteral("M*'10'^n"))) +
                kCenterEnd;
}

// The reverse of ToScientific. 4.5*10^3 becomes 4500, and 4.5*10^(-3) becomes 0.0045, with the
// point moved three places to the left.
void ExplanationConvert::ToStandard(Explanation &step)
{
    step.html = kCenter +
                tr("<p>A number in scientific notation %1</p><p>is written in standard notation "
                   "by moving the decimal point of M</p><p>n places to the right (to the left "
                   "for a negative n).</p>",
                   "NOTE: %1 represents the following expression 'M*10^n'.")
                    .arg(step.AddFormulaImage(QStringLiteral("M*'10'^n"))) +
                kCenterEnd;
}
