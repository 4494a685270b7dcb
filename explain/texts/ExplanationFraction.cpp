// Step texts of the fraction rules: trivial fractions, signs, complex fractions, division and
// reduction.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationFraction.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

namespace {

// Built from the code point U+00F7, so the sign doesn't depend on the encoding of this source
// file. The formula strings below join it in between quote marks.
const QChar kDivisionSign(0x00F7);

// Looks through one bracket level, so that example lines show the content without the brackets:
// (x) gives x, while ((x)) gives (x). A null node comes back as null and an empty bracket as
// itself, so the result is null only when the argument is.
Node_Object *Inside(Node_Object *node)
{
    return node && node->type == NodeType::Parenthesis && node->firstChild ? node->firstChild
                                                                           : node;
}

} // namespace

// Kind 2 explains a zero numerator, and any other value explains a denominator of 1. The second
// text reads step.target as the value left after the step: for 7/1 that is 7, shown in the closing
// sentence as the numerator.
void ExplanationFraction::TrivialFraction(Explanation &step, int kind)
{
    // Set ahead of the branch, so that both texts carry the flag despite the early return.
    step.highlightMinus = true;
    if (kind == 2) {
        step.html = QStringLiteral("<center>") +
                    tr("<p>Any <a href = \"#FRACTION\">fraction</a> which has</p><p>its <a href = "
                       "\"#NUMERATOR\">numerator</a> equal to 0 is equal to 0.</p>") +
                    QStringLiteral("</center>");
        return;
    }
    const QString numerator =
        tr("NUM", "NOTE: it refers to the numerator of a fraction, and is used in a formula like "
                  "'NUM/1 = NUM'. Please translate it to an appropiate way, depending on your "
                  "language, and try to use no more than 3 or 4 letters.");
    // The translated abbreviation goes on both sides of the equation. The two-argument arg() fills
    // both places in one pass, so a percent sign in a translation isn't taken for another
    // placeholder.
    const QString formula =
        step.AddFormulaImage(QStringLiteral("'%1'/1 = '%2'").arg(numerator, numerator));
    step.html = QStringLiteral("<center>") +
                tr("<p>Any <a href = \"#FRACTION\">fraction</a> which has</p><p>its <a href = "
                   "\"#DENOMINATOR\">denominator</a> equal to 1</p><p>is equal to its <a href = "
                   "\"#NUMERATOR\">numerator</a>.</p><p>In other words:</p>") +
                QStringLiteral("<p> %1 </p>").arg(formula) + QStringLiteral("</center>");
    // Appended after the centered block is closed, so this sentence stands outside the center
    // tags. The target's bracket, if it has one, is left out of the picture.
    step.html += tr("<p>In our example, the numerator is equal to %1.</p>",
                    "NOTE: %1 represents a number or a variable.")
                     .arg(step.AddNodeImage(Inside(step.target)));
}

// Picks the sentence by which of the three signs are minus. An odd number of minus signs leaves
// the fraction negative, an even number positive: (-2)/(-3) has two and becomes 2/3, while
// -((-2)/(-3)) has three and becomes -(2/3).
void ExplanationFraction::CombineSigns(Explanation &step, bool numeratorNegative,
                                       bool denominatorNegative, bool fractionNegative)
{
    step.highlightMinus = true;
    // The order of the tests matters. The three cases with a negative fraction come first, so the
    // shorter conditions after them can take the fraction as positive, and the last two can also
    // take the other part as positive. With no minus in the numerator or the denominator, text
    // stays empty and only the general sentence is written.
    QString text;
    if (numeratorNegative && denominatorNegative && fractionNegative)
        text = tr("<p>In our example, we have negative numerator,</p><p>negative denominator and "
                  "negative fraction</p><p>so our fraction becomes negative.</p>");
    else if (numeratorNegative && !denominatorNegative && fractionNegative)
        text = tr("<p>In our example, we have negative numerator,</p><p>positive denominator and "
                  "negative fraction.</p><p>Two negative signs will be reduced,</p><p>so our "
                  "fraction becomes positive.</p>");
    else if (!numeratorNegative && denominatorNegative && fractionNegative)
        text = tr("<p>In our example, we have positive numerator,</p><p>negative denominator and "
                  "negative fraction.</p><p>Two negative signs will be reduced,</p><p>so our "
                  "fraction becomes positive.</p>");
    else if (numeratorNegative && denominatorNegative)
        text = tr("<p>In our example, we have negative numerator,</p><p>negative denominator and "
                  "positive fraction.</p><p>Two negative signs will be reduced,</p><p>so our "
                  "fraction becomes positive.</p>");
    else if (numeratorNegative)
        text = tr("<p>In our example, we have negative numerator,</p><p>positive denominator and "
                  "positive fraction</p><p>so our fraction becomes negative.</p>");
    else if (denominatorNegative)
        text = tr("<p>In our example, we have positive numerator,</p><p>negative denominator and "
                  "positive fraction</p><p>so our fraction becomes negative.</p>");
    step.html = QStringLiteral("<center>") +
                tr("<p>We need to combine the signs of the <a href = \"#FRACTION\">fraction</a> "
                   "itself,</p><p>its <a href = \"#DENOMINATOR\">denominator</a> and its <a href "
                   "= \"#NUMERATOR\">numerator</a>.</p>") +
                text + QStringLiteral("</center>");
}

// Expects the target to be the finished division, not the complex fraction it came from: its first
// child is shown as A, the dividend, and its last child as B, the divisor.
void ExplanationFraction::ComplexFractionToDivision(Explanation &step)
{
    const QString formula =
        step.AddFormulaImage(QStringLiteral("A/B = 'A") + kDivisionSign + QStringLiteral("B'"));
    // The example lines follow.
    QString &html = ExplanationGeneral::NewText(&step);
    html += QLatin1String("<center>");
    ExplanationGeneral::AppendArg(
        html,
        tr("<p>We need to convert this <a href = \"#COMPLEX_FRACTION\">complex "
           "fraction</a></p><p>into a division problem</p><p>by replacing the main "
           "fraction line</p><p>with the division symbol:</p><p>%1.</p>",
           "NOTE: %1 represents the following identity A/B = 'A/B'"),
        formula);
    html += QLatin1String("</center>");
    Node_Object *division = step.target;
    // Without operands to show, the general rule written above stands alone, with no example
    // lines.
    if (!division || !division->firstChild)
        return;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), division->firstChild,
                                   QStringLiteral("B"), division->lastChild);
}

// Expects the target to be the product after the rewrite, so the second factor is already the
// reciprocal and has to be read upside down to get C and D. For (2/3) ÷ (4/5) the target is
// (2/3)·(5/4), and the lines give A = 2, B = 3, C = 4 and D = 5.
void ExplanationFraction::DivideByReciprocal(Explanation &step)
{
    const QString formula = step.AddFormulaImage(QStringLiteral("(A/B) * '") + kDivisionSign +
                                                 QStringLiteral("' * (C/D) = (A/B) * (D/C)"));
    step.html = QStringLiteral("<center>") +
                tr("<p>We need to perform a division by multiplying</p><p>the <a href = "
                   "\"#DIVIDEND\">dividend</a> with the <a href = \"#RECIPROCAL\">reciprocal</a> "
                   "of the <a href = \"#DIVISOR\">divisor</a>.</p>") +
                ExplanationGeneral::RuleApplied(formula) + QStringLiteral("</center>");
    Node_Object *product = step.target;
    // The example needs exactly two factors, one from the dividend and one from the divisor. The
    // test also guarantees that both child pointers used below are there, and it comes before the
    // node for 1 is parsed, so this return leaves nothing to free.
    if (!product || product->childCount != 2)
        return;
    // Stands in for the missing part when a factor is no fraction. It belongs to this function and
    // to no tree, and may appear in both example lines, so it is deleted only after the second
    // one.
    Node_Object *one = step.ParseFormula(QStringLiteral("1"));
    Node_Object *first = Inside(product->firstChild);
    Node_Object *second = Inside(product->lastChild);
    const bool firstFraction = first->type == NodeType::Dive;
    const bool secondFraction = second->type == NodeType::Dive;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"),
                                   firstFraction ? first->firstChild : first, QStringLiteral("B"),
                                   firstFraction ? first->lastChild : one);
    // Numerator and denominator are swapped here, unlike in the call for A and B. A second factor
    // that is no fraction came from a divisor with numerator 1: 3 ÷ (1/4) became 3·4, so C = 1 and
    // D = 4.
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("C"),
                                   secondFraction ? second->lastChild : one, QStringLiteral("D"),
                                   secondFraction ? second->firstChild : second);
    Node_Object::DeleteSubtree(one);
}

// Names the common factor that was divided out: for 6/8 reduced to 3/4 the caller passes 2. The
// factor is only drawn here, and it stays the caller's to delete.
void ExplanationFraction::ReduceToLowestTerms(Explanation &step, Node_Object *commonFactor)
{
    step.highlightMinus = true;
    // A null factor puts an empty string in the place of the picture, and the rest of the text is
    // the same.
    const QString common = commonFactor ? step.AddNodeImage(commonFactor) : QString();
    QString &html = ExplanationGeneral::NewText(&step, 640);
    html += QLatin1String("<center>");
    ExplanationGeneral::AppendArg(
        html,
        tr("<p>We need to reduce this <a href = \"#FRACTION\">fraction</a></p><p>to the "
           "lowest <a href = \"#TERM\">terms</a>.</p><p>This is done by dividing out "
           "those <a href = \"#FACTOR_NOUN\">factors</a></p><p>that appear both in the "
           "<a href = \"#NUMERATOR\">numerator</a></p><p>and in the <a href = "
           "\"#DENOMINATOR\">denominator</a>.</p><p>In our example, this is the common "
           "factor:</p><p>%1.</p>",
           "NOTE: %1 represents a number, the common factor."),
        common);
    html += QLatin1String("</center>");
}

namespace {

// The radicals among a denominator's terms, a product term counting its
// radical factors.
int RadicalTermCount(const Node_Object *denominator)
{
    // Looks only at the direct children and at the factors of a child that is a product, not into
    // brackets or deeper levels. √2 + 3·√5 gives 2, and a single product term √3·√5 also counts as
    // 2. A null denominator gives 0.
    int count = 0;
    for (const Node_Object *term = denominator ? denominator->firstChild : nullptr; term;
         term = term->next) {
        if (term->type == NodeType::Root)
            ++count;
        else if (term->type == NodeType::Multiply)
            for (const Node_Object *f = term->firstChild; f; f = f->next)
                if (f->type == NodeType::Root)
                    ++count;
    }
    return count;
}

// A copy of the term with the sign '+', for "B is equal to".
Node_Object *Unsigned(const Node_Object *term)
{
    if (!term)
        return nullptr;
    // The sign is changed on a clone because the original still belongs to the expression being
    // explained. The caller has to delete the copy.
    Node_Object *copy = term->CloneSubtree();
    copy->sign = '+';
    return copy;
}

} // namespace

// Kind selects the method: 5 multiplies by the imaginary unit, 6 and 7 by the complex conjugate, 0
// by a complementary radical, 2 completes a sum or difference of cubes, and every other value uses
// the difference of squares. The multiplier is what both parts of the fraction are multiplied by;
// kind 5 reads neither it nor the target.
void ExplanationFraction::RealDenominator(Explanation &step, Node_Object *multiplier, int kind)
{
    const QString center = QStringLiteral("<center>");
    const QString centerEnd = QStringLiteral("</center>");
    const QString complexOpening =
        tr("<p>We need to make the <a href = \"#DENOMINATOR\">denominator</a> of this <a href = "
           "\"#FRACTION\">fraction</a> <a href = \"#REAL\">real</a>.</p>");
    if (kind == 5) {
        step.html =
            center + complexOpening +
            tr("<p>If both the <a href = \"#NUMERATOR\">numerator</a> and the "
               "denominator</p><p>are multiplied by the <a href = "
               "\"#IMAGINARY_UNIT\">imaginary unit</a> %1,</p><p>the resulting denominator "
               "will no longer be <a href = \"#COMPLEX_NUMBER\">complex</a>.</p>",
               "NOTE: %1 is 'i' (the imaginary symbol)")
                .arg(QStringLiteral("<i>i</i>")) +
            ExplanationGeneral::RuleApplied(step.AddFormulaImage(QStringLiteral("'img'^2 = -1"))) +
            centerEnd;
        return;
    }
    // Only the texts for several radical terms use this, further down. It may be null, and the
    // uses below allow for that.
    Node_Object *denominator = step.target ? step.target->lastChild : nullptr;
    if (kind == 6 || kind == 7) {
        // The multiplier is the conjugate, so its last sign is the opposite of the denominator's.
        // The rule puts the denominator first and the multiplier second: for 2 − 3i the multiplier
        // is 2 + 3i, so the form ending in (A + B·i) is chosen, and the product is 4 + 9 = 13.
        const bool lastPlus =
            multiplier && multiplier->lastChild && multiplier->lastChild->sign == '+';
        step.html = center + complexOpening +
                    tr("<p>If both the numerator and the denominator are multiplied</p><p>by the "
                       "<a href = \"#COMPLEX_CONJUGATE\">complex conjugate</a> of the "
                       "denominator,</p><p>the resulting denominator will no longer be <a href = "
                       "\"#COMPLEX_NUMBER\">complex</a>.</p>") +
                    ExplanationGeneral::RuleApplied(step.AddFormulaImage(
                        lastPlus ? QStringLiteral("A^2 + B^2 = (A + -B*'img')*(A + B*'img')")
                                 : QStringLiteral("A^2 + B^2 = (A + B*'img')*(A + -B*'img')"))) +
                    centerEnd;
        Node_Object *last = multiplier ? multiplier->lastChild : nullptr;
        // B is the factor in front of the imaginary unit, without its sign, since the rule already
        // shows the minus. A last term 3·i gives a copy of its first factor, 3; a last term that
        // is no product, such as a bare i, gives 1. Both branches create a new node, so the one
        // delete below fits either.
        Node_Object *coefficient = nullptr;
        if (last && last->type == NodeType::Multiply)
            coefficient = Unsigned(last->firstChild);
        else
            coefficient = step.ParseFormula(QStringLiteral("1"));
        ExplanationGeneral::InOurExample(&step);
        ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"),
                                       multiplier ? multiplier->firstChild : nullptr,
                                       QStringLiteral("B"), coefficient);
        Node_Object::DeleteSubtree(coefficient);
        return;
    }
    // The center tag opened here is closed in each branch below. The text is collected locally and
    // reaches step.html only when it is complete.
    QString text = center + tr("<p>We need to <a href = \"#RATIONALIZE\">rationalize</a> the <a "
                               "href = \"#DENOMINATOR\">denominator</a></p><p>by removing <a href "
                               "= \"#RADICAL\">radicals</a> from it.</p>");
    // Has center tags of its own because it is added after the example lines, when the first block
    // is already closed. Kind 0 doesn't use it, as its text already mentions the numerator.
    const QString numeratorSentence =
        center +
        tr("<p>The <a href = \"#NUMERATOR\">numerator</a> has been multiplied</p><p>by the same "
           "radical expression as the denominator.</p>") +
        centerEnd;
    if (kind == 0) {
        text += tr("<p>In our example, the denominator contains one radical <a href = "
                   "\"#FACTOR_NOUN\">factor</a>.</p><p>It needs to be multiplied by a "
                   "'complementary' radical</p><p>that makes all the <a href = "
                   "\"#EXPONENT\">exponents</a> in the base</p><p>divisible by the <a href = "
                   "\"#RADICAL_INDEX\">radical index</a>.</p><p>The numerator has been multiplied "
                   "by the same radical.</p><p>The following groups will create a <a href = "
                   "\"#POWER\">power</a></p><p>that can be removed from the radical:</p>");
        // Shows what stands under the multiplier's root, or the whole multiplier if it is no root.
        // To clear ∛2 the multiplier is ∛(2^2), so 2^2 is shown: together with the 2 already there
        // it makes 2^3, which can leave the cube root.
        Node_Object *radicand =
            multiplier && multiplier->type == NodeType::Root ? multiplier->firstChild : multiplier;
        text +=
            QStringLiteral("<p> %1 </p>").arg(radicand ? step.AddNodeImage(radicand) : QString()) +
            centerEnd;
        step.html = text;
        return;
    }
    const int radicals = RadicalTermCount(denominator);
    // The count is passed to tr() as %n, so that the translation can choose its plural form. With
    // no radical found the sentence is left out.
    if (radicals > 0)
        text += tr("<p>In our example, the denominator contains %n radical <a href = "
                   "\"#TERM\">terms</a>.</p>",
                   "NOTE: %n is the number of radical terms.", radicals);
    Node_Object *a = nullptr;
    Node_Object *b = nullptr;
    if (kind == 2) {
        // The sign of the denominator's last term selects the rule. For ∛5 − ∛2 it is the
        // difference, with A = ∛5 and B = ∛2, and the denominator becomes 5 − 2 = 3.
        const bool difference =
            denominator && denominator->lastChild && denominator->lastChild->sign == '-';
        text += tr("<p>It needs to be multiplied by an <a href = \"#EXPRESSION\">expression</a></p>"
                   "<p>that completes the <a href = \"#PRODUCT\">product</a> on the left "
                   "side</p><p>of the difference of two <a href = \"#CUBE\">cubes</a> "
                   "rule:</p><p>%1.</p>")
                    .arg(step.AddFormulaImage(
                        difference ? QStringLiteral("A^3 + -B^3 = (A + -B)*(A^2 + A*B + B^2)")
                                   : QStringLiteral("A^3 + B^3 = (A + B)*(A^2 + -A*B + B^2)"))) +
                centerEnd;
        // A and B have to come from the denominator here: the multiplier is the three-term factor
        // of the rule, and its first and last terms are A^2 and B^2. Only b is a copy to be
        // deleted; a still belongs to the tree.
        a = denominator ? denominator->firstChild : nullptr;
        b = Unsigned(denominator ? denominator->lastChild : nullptr);
    } else {
        text += tr("<p>It needs to be multiplied by an <a href = \"#EXPRESSION\">expression</a></p>"
                   "<p>that completes the <a href = \"#PRODUCT\">product</a> on the left "
                   "side</p><p>of the difference of two <a href = \"#SQUARE\">squares</a> "
                   "rule:</p><p>%1.</p>",
                   "NOTE: %1 is the expression: A^2 - B^2 = (A - B)*(A + B). 'It' refers to 'the "
                   "denominator'.")
                    .arg(step.AddFormulaImage(QStringLiteral("A^2 + -B^2 = (A + -B)*(A + B)"))) +
                centerEnd;
        // The multiplier has the same two terms as the denominator with the sign between them
        // changed, so A and B can be read from it. For √5 − √2 it is √5 + √2, giving A = √5, B =
        // √2 and the product 5 − 2 = 3.
        a = multiplier ? multiplier->firstChild : nullptr;
        b = Unsigned(multiplier ? multiplier->lastChild : nullptr);
    }
    // This assignment replaces the whole text, so it has to come before the example lines are
    // added. The sentence about the numerator follows last, after b has been shown and deleted.
    step.html = text;
    ExplanationGeneral::InOurExample(&step);
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), a, QStringLiteral("B"), b);
    Node_Object::DeleteSubtree(b);
    step.html += numeratorSentence;
}

// Takes the two fractions of the result, A/C and B/C, the second without its imaginary unit. For
// (2 + 3i)/5 they are 2/5 and 3/5, which gives A = 2, B = 3 and C = 5.
void ExplanationFraction::ComplexStandardForm(Explanation &step, Node_Object *realPart,
                                              Node_Object *imaginaryPart)
{
    step.html = QStringLiteral("<center>") +
                tr("<p>We need to rewrite this <a href = \"#FRACTION\">fraction</a></p><p>in "
                   "standard <a href = \"#COMPLEX_NUMBER\">complex</a> number notation.</p>") +
                ExplanationGeneral::RuleApplied(
                    step.AddFormulaImage(QStringLiteral("(A + B*'img')/C = A/C + (B/C)*'img'"))) +
                QStringLiteral("</center>");
    ExplanationGeneral::InOurExample(&step);
    // C is read from the imaginary part alone, so both fractions must still have the same
    // denominator when this is called. If one had been reduced before, the values shown would no
    // longer match the rule.
    ExplanationGeneral::IsEqualTo3(
        &step, QStringLiteral("A"), realPart ? realPart->firstChild : nullptr, QStringLiteral("B"),
        imaginaryPart ? imaginaryPart->firstChild : nullptr, QStringLiteral("C"),
        imaginaryPart ? imaginaryPart->lastChild : nullptr);
}
