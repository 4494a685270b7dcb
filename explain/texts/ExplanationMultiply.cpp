// Step texts of the product rules: factors organised into groups of like factors, like factors
// combined, numbers multiplied, unit factors dropped, brackets removed, radicals combined,
// fractions multiplied.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationMultiply.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "explain/texts/ExplanationPlus.h"
#include "explain/texts/StepNodes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

// Builds the HTML text for steps that rewrite a product. Each builder puts translated sentences
// between the centring tags and fills them with formula images or with pictures of nodes taken
// from step.target or from an argument. The example therefore shows the tree as it stands when the
// builder is called, so a rule has to put the target in place first. Lists of like factors are
// handed to ExplanationPlus, which appends them to step.html, so the main text must already be
// stored there by then.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");

using StepNodes::Picture;

// "<p>" + pictures of the factors of a product (or of the node alone),
// separated, + "</p>": written into one string, with no list of pictures.
QString FactorList(Explanation &step, Node_Object *node, const QString &separator)
{
    // A node that is not a product counts as a list of one, so callers need not check: with ", "
    // as separator, 2*x*y gives three pictures with two commas between them, and a lone x gives
    // just its picture.
    QString list = QStringLiteral("<p>");
    if (!IsMultiply(node)) {
        list += Picture(step, node);
    } else {
        for (Node_Object *factor = node->firstChild; factor; factor = factor->next) {
            // The separator goes in front of every factor but the first, which leaves none
            // trailing at the end.
            if (factor != node->firstChild)
                list += separator;
            list += Picture(step, factor);
        }
    }
    list += QStringLiteral("</p>");
    return list;
}

// Counts 1 to 9 have a full sentence of their own, so a translation can word each one as its
// grammar needs; other values are put in as digits, so 12 reads "applied 12 times". The lookup
// happens at each call and so follows the language in use at that moment.
QString CountSentence(int count)
{
    switch (count) {
    case 1:
        return ExplanationMultiply::tr(
            "<p>In our example, the above transformation has been applied once.</p>");
    case 2:
        return ExplanationMultiply::tr(
            "<p>In our example, the above transformation has been applied twice.</p>");
    case 3:
        return ExplanationMultiply::tr(
            "<p>In our example, the above transformation has been applied three times.</p>");
    case 4:
        return ExplanationMultiply::tr(
            "<p>In our example, the above transformation has been applied four times.</p>");
    case 5:
        return ExplanationMultiply::tr(
            "<p>In our example, the above transformation has been applied five times.</p>");
    case 6:
        return ExplanationMultiply::tr(
            "<p>In our example, the above transformation has been applied six times.</p>");
    case 7:
        return ExplanationMultiply::tr(
            "<p>In our example, the above transformation has been applied seven times.</p>");
    case 8:
        return ExplanationMultiply::tr(
            "<p>In our example, the above transformation has been applied eight times.</p>");
    case 9:
        return ExplanationMultiply::tr(
            "<p>In our example, the above transformation has been applied nine times.</p>");
    default:
        return ExplanationMultiply::tr(
                   "<p>In our example, the above transformation has been applied %1 times.</p>",
                   "NOTE: %1 is the number of times and it is greater than 9 ('ten times', "
                   "'fifteen times', etc.).")
            .arg(count);
    }
}

} // namespace

void ExplanationMultiply::NumericalFactorsMultiplied(Explanation &step)
{
    // The text is fixed: neither the target nor its numbers are read, so this needs no example
    // from the tree.
    step.html = kCenter +
                tr("<p>Numerical <a href = \"#FACTOR_NOUN\">factors</a> in this <a href = "
                   "\"#TERM\">term</a></p><p>have been multiplied.</p>") +
                kCenterEnd;
}

// Chooses between two separate texts. The zero text ends the method early, so count matters only
// when factors 1 were dropped.
void ExplanationMultiply::RemoveUnitFactors(Explanation &step, int count, bool zeroCase)
{
    // Set ahead of the branch, so that both texts carry it.
    step.highlightMinus = true;
    if (zeroCase) {
        step.html = kCenter +
                    tr("<p>Terms that contain <a href = \"#FACTOR_NOUN\">factor</a> 0 can be "
                       "replaced by 0.</p><p>In other words: %1.</p>",
                       "NOTE: %1 is the expression '0*A = 0'.")
                        .arg(step.AddFormulaImage(QStringLiteral("0*A = 0"))) +
                    kCenterEnd;
        return;
    }
    // Both values go into one arg() call, which fills the placeholders in a single pass; chained
    // calls would search the text already put in for %2. With count 3 the closing sentence says
    // "three times".
    step.html = kCenter +
                tr("<p>Number %1 as a <a href = \"#FACTOR_NOUN\">factor</a>, does not need to be "
                   "<a href = \"#EXPLICIT_COEFFICIENT\">explicitly</a> written.</p><p>In other "
                   "words: %2.</p>",
                   "NOTE: %1 is '1' and %2 is the expression '1*A = A'.")
                    .arg(QStringLiteral("1"), step.AddFormulaImage(QStringLiteral("1*A = A"))) +
                CountSentence(count) + kCenterEnd;
}

void ExplanationMultiply::RemoveParentheses(Explanation &step, int negativeFactors)
{
    step.highlightMinus = true;
    step.highlightPlus = true;
    // Written straight into the step's text: joined apart and then framed,
    // it was copied again.
    QString &text = ExplanationGeneral::NewText(&step, 1024);
    text += kCenter;
    text += tr("<p>We need to get rid of parentheses in this <a href = "
               "\"#TERM\">term</a>.</p><p>All the negative <a href = "
               "\"#FACTOR_NOUN\">factors</a> will change sign.</p>");
    // Zero needs its own branch: 0 % 2 is 0, so it would otherwise get the sentence about an even
    // number of negative factors.
    if (negativeFactors <= 0) {
        text += tr("<p>In our example, we do not have any negative factors.</p><p>The sign of "
                   "the term will not change.</p>");
    } else {
        // The count passed as the last argument replaces %n and also lets the translation pick its
        // plural form.
        text += tr("<p>In our example, we have %n negative factors.</p>",
                   "NOTE: %n is the number of negative factors.", negativeFactors);
        // Each negative factor flips the sign once, so only parity matters: (-2)*(-x) has two and
        // keeps the sign, (-2)*(-x)*(-y) has three and changes it.
        if (negativeFactors % 2 == 0)
            text += tr("<p>The sign of the term will not change,</p><p>since there is an even "
                       "number of negative factors.</p>");
        else
            text += tr("<p>The sign of the term will change,</p><p>since there is an odd "
                       "number of negative factors.</p>");
    }
    text += kCenterEnd;
}

void ExplanationMultiply::CombineRadicals(Explanation &step, bool differentIndexes)
{
    // This text explains a conversion to powers and shows no example, so the target is not
    // examined and need not hold a radical.
    if (differentIndexes) {
        step.html = kCenter +
                    tr("<p>We need to convert all <a href = \"#RADICAL\">radicals</a> in this "
                       "<a href = \"#TERM\">term</a></p><p>into exponential notation (with <a "
                       "href = \"#FRACTION\">fractional</a> <a href = "
                       "\"#EXPONENT\">exponents</a>).</p><p>This is necessary because we cannot "
                       "combine radicals</p><p>that have different <a href = "
                       "\"#RADICAL_INDEX\">indexes</a>.</p>") +
                    kCenterEnd;
        return;
    }
    // The radical is either the target itself or the last factor of a product, as in 2*x*√(3*y),
    // where the step goes from the product to its last child.
    Node_Object *radical = step.target;
    if (IsMultiply(radical))
        radical = radical->lastChild;
    // Without a root in that place there is no index or radicand to show, and step.html stays as
    // it was.
    if (!IsType(radical, NodeType::Root))
        return;
    // A root keeps its radicand as first child and its index as last child, so lastChild is the
    // picture for %1.
    QString text =
        kCenter + tr("<p>We need to combine all <a href = \"#RADICAND\">radicands</a> in this <a "
                     "href = \"#TERM\">term</a>,</p><p>under one <a href = "
                     "\"#RADICAL\">radical</a> sign.</p><p>This is possible, because all the <a "
                     "href = \"#RADICAL_INDEX\">indexes</a> are equal.</p><p>In our example, the "
                     "common index is %1</p><p>and the following radicands will be "
                     "combined:</p>",
                     "NOTE: %1 represents the index of the radical.")
                      .arg(Picture(step, radical->lastChild));
    // The radicands are already joined under the new root, so they are read as the children of its
    // first child: for √(3*y) the list is 3,y.
    QStringList pictures;
    for (Node_Object *child = radical->firstChild ? radical->firstChild->firstChild : nullptr;
         child; child = child->next)
        pictures << Picture(step, child);
    step.html = text + QStringLiteral("<p>") + pictures.join(QStringLiteral(",")) +
                QStringLiteral("</p>") + kCenterEnd;
}

// Only the exponent is pictured, and it comes as an argument, so the target need not be searched
// for the power. For 2^x * 3^x the sentence names x.
void ExplanationMultiply::CombineEqualExponents(Explanation &step, Node_Object *exponent)
{
    step.html = kCenter +
                tr("<p>We need to multiply the <a href = \"#BASE\">bases</a> of these <a href = "
                   "\"#POWER\">powers</a></p><p>under one <a href = \"#EXPONENT\">exponent</a>."
                   "</p><p>This is possible, because all the exponents are equal.</p><p>In our "
                   "example, the common exponent is %1.</p>",
                   "NOTE: %1 represents the exponent.")
                    .arg(Picture(step, exponent)) +
                kCenterEnd;
}

void ExplanationMultiply::MultiplyFractions(Explanation &step, bool showRule,
                                            bool nonFractionFactors, bool twoFractions)
{
    // Written straight into the step's text, which nothing below reads.
    QString &text = ExplanationGeneral::NewText(&step, 1024);
    text += kCenter;
    // Without showRule the opening and its formulas are dropped, but the lists of factors below
    // are still written.
    if (showRule) {
        if (nonFractionFactors && twoFractions) {
            text += tr("<p>We need to perform a multiplication.</p><p>The following rules are "
                       "applied:</p><p>%1,</p><p>%2.</p>",
                       "NOTE: %1 is the expression 'A/B * C = (A*C)/B' and %2 is the expression "
                       "'A/B * C/D = (A*C)/(B*D)'.")
                        .arg(step.AddFormulaImage(QStringLiteral("A/B * C = (A*C)/B")),
                             step.AddFormulaImage(QStringLiteral("A/B * C/D = (A*C)/(B*D)")));
        } else if (nonFractionFactors || twoFractions) {
            // Exactly one of the two flags is set here, so twoFractions alone decides the formula.
            // With neither set, no rule is written even if showRule asks for it.
            const QString formula = twoFractions ? QStringLiteral("A/B * C/D = (A*C)/(B*D)")
                                                 : QStringLiteral("A/B * C = (A*C)/B");
            text += tr("<p>We need to perform a multiplication.</p>") +
                    ExplanationGeneral::RuleApplied(step.AddFormulaImage(formula));
        }
    }
    // The target is the finished fraction, so the lists show where each factor ended up: 2/3 * 5/7
    // has become (2*5)/(3*7), giving 2, 5 above and 3, 7 below. The first child is the numerator,
    // the last the denominator.
    Node_Object *fraction = step.target;
    Node_Object *numerator = fraction ? fraction->firstChild : nullptr;
    Node_Object *denominator = fraction ? fraction->lastChild : nullptr;
    text += tr("<p>In our example, the <a href = \"#FACTOR_NOUN\">factors</a></p><p>in the new "
               "<a href = \"#NUMERATOR\">numerator</a> are:</p>");
    text += FactorList(step, numerator, QStringLiteral(", "));
    // Placed right after the numerator's list because it explains entries there: in x * 2/3 the x
    // is listed beside the 2.
    if (nonFractionFactors)
        text += tr("<p>Notice that all non-fraction factors</p><p>are placed in the "
                   "numerator.</p>");
    // A denominator without children, such as 3, gets the singular sentence; a product such as 3*7
    // gets the plural one.
    if (denominator && !denominator->firstChild)
        text += tr("<p>The only factor in the new <a href = \"#DENOMINATOR\">denominator</a> "
                   "is:</p>");
    else
        text += tr("<p>The factors in the new <a href = \"#DENOMINATOR\">denominator</a> "
                   "are:</p>");
    text += FactorList(step, denominator, QStringLiteral(", "));
    text += kCenterEnd;
}

void ExplanationMultiply::OrganizeFactors(Explanation &step, bool numbersMoved, bool complexMoved,
                                          bool logsMoved, bool regrouped)
{
    // Held in a variable because it serves both as the whole short text and as one sentence of the
    // long one.
    const QString numbersFirst =
        tr("<p>Numerical <a href = \"#TERM\">terms</a> are commonly written first.</p>");
    // When numbers moved and nothing was regrouped, this sentence is the entire text: no groups
    // are listed, and complexMoved and logsMoved are not consulted.
    if (!regrouped && numbersMoved) {
        step.html = kCenter + numbersFirst + kCenterEnd;
        return;
    }
    QString text = kCenter + tr("<p>We need to organize this <a href = \"#TERM\">term</a></p>"
                                "<p>into groups of <a href = \"#LIKE_FACTORS\">like factors</a>,"
                                "</p><p>so we can combine them easier.</p>");
    // At most one reason is given, with complex terms ahead of numbers and numbers ahead of
    // functions. Two of the sentences are looked up in the context of ExplanationPlus, so their
    // translations belong there and not to this class.
    if (complexMoved)
        text += ExplanationPlus::tr(
            "<p>Complex <a href = \"#TERM\">terms</a> are commonly written last.</p>");
    else if (numbersMoved)
        text += numbersFirst;
    else if (logsMoved)
        text += ExplanationPlus::tr("<p><a href = \"#TERM\">Terms</a> containing functions are "
                                    "commonly written first.</p>");
    // The count only decides whether the heading and the list appear; it is not printed. Passing
    // true lets groups of plain numbers count as well, and the ListGroups call below must get the
    // same value to agree with it.
    const int groups = ExplanationPlus::CountGroups(step.target, true);
    if (groups > 0)
        text += tr("<p>The following are like factors:</p>");
    // Must come before ListGroups, which adds its paragraphs to step.html: assigning afterwards
    // would wipe the list. The groups therefore stand after the closing centre tag.
    step.html = text + kCenterEnd;
    if (groups > 0)
        ExplanationPlus::ListGroups(step, step.target, true);
}

// Groups are read from before and not from step.target, since combining turns several factors into
// one. For x^2 * x * y the list shows x^2 and x, which explains x^3 with the bare x counting as
// exponent 1; y is linked to no other factor and is left out.
void ExplanationMultiply::CombineLikeFactors(Explanation &step, Node_Object *before,
                                             bool numbersMultiplied)
{
    step.highlightMinus = true;
    QString text = kCenter + tr("<p>We need to combine <a href = \"#LIKE_FACTORS\">like "
                                "factors</a> in this <a href = \"#TERM\">term</a></p><p>by adding "
                                "up all the <a href = \"#EXPONENT\">exponents</a></p><p>and "
                                "copying the <a href = \"#BASE\">base</a>.</p><p>No exponent "
                                "implies the value of 1.</p>");
    if (numbersMultiplied)
        text += tr("<p>Numerical <a href = \"#FACTOR_NOUN\">factors</a> will be multiplied.</p>");
    // A null product counts as having no groups, which leaves the general text without heading or
    // list.
    const int groups = ExplanationPlus::CountGroups(before, true);
    if (groups > 0)
        text += tr("<p>The following are like factors:</p>");
    // As in OrganizeFactors, the text is stored first so that the list can be appended to it.
    step.html = text + kCenterEnd;
    if (groups > 0)
        ExplanationPlus::ListGroups(step, before, true);
}
