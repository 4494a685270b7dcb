// Step texts of expansion: a product arranged, two factors multiplied out, a binomial raised to a
// power, a base repeated as a factor, a difference of squares.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationExpand.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGeneral.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <algorithm>

namespace {

// Builds the texts for expansion steps, from arranging a product to multiplying it out or applying
// a power rule. Short texts are assigned to step.html in one go. Longer ones begin with the rule
// and are then extended by ExplanationGeneral helpers, so the order of the calls is the order of
// the sentences on screen. Where factors are shown, they are found by their position in the
// expression tree, which must therefore have the shape each function expects.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

// Number of terms an operand brings to a product: a sum counts its children, anything else counts
// as one. So a + b + c gives 3 and 5*x gives 1.
int TermCount(const Node_Object *node)
{
    // The cast is there only because Inside takes a non-const pointer; the node is just read here.
    node = StepNodes::Inside(const_cast<Node_Object *>(node));
    return IsPlus(node) ? node->childCount : 1;
}

} // namespace

void ExplanationExpand::ArrangeForExpansion(Explanation &step)
{
    // The factor named in the text is simply the target's first child. Nothing tests that it is
    // the non-expandable one, so the target must already be in its arranged order.
    Node_Object *first = step.target ? StepNodes::Inside(step.target->firstChild) : nullptr;
    step.html = kCenter +
                tr("<p>We need to arrange this <a href = \"#TERM\">term</a> for expansion.</p>"
                   "<p>Commonly, the non-expandable <a href = \"#FACTOR_NOUN\">factor</a> is "
                   "written first.</p><p>In our example, the factor is %1.</p>")
                    .arg(StepNodes::Picture(step, first)) +
                kCenterEnd;
}

// The two flags come from the caller and do different work: firstWasSum selects the rule, the
// count and the way the products are listed, while moreFactors changes only the opening sentence.
void ExplanationExpand::MultiplyExpressions(Explanation &step, Node_Object *first,
                                            Node_Object *second, bool firstWasSum, bool moreFactors)
{
    QString opening;
    if (firstWasSum && moreFactors)
        opening = tr("<p>We need to start <a href = \"#EXPAND\">expanding</a> this <a href = "
                     "\"#TERM\">term</a></p><p>by multiplying its first two <a href = "
                     "\"#FACTOR_NOUN\">factors</a> (two <a href = \"#EXPRESSION\">expressions</a>)."
                     "</p>");
    else if (firstWasSum)
        opening = tr("<p>We need to <a href = \"#EXPAND\">expand</a> this <a href = "
                     "\"#TERM\">term</a></p><p>by multiplying two <a href = "
                     "\"#EXPRESSION\">expressions</a>.</p>");
    else if (moreFactors)
        opening = tr("<p>We need to start <a href= \"#EXPAND\">expanding</a> this <a href = "
                     "\"#TERM\">term</a></p><p>by multiplying its first two <a href = "
                     "\"#FACTOR_NOUN\">factors</a></p><p>(a term and an <a href = "
                     "\"#EXPRESSION\">expression</a>).</p>");
    else
        opening = tr("<p>We need to <a href = \"#EXPAND\">expand</a> this <a href = "
                     "\"#TERM\">term</a></p><p>by multiplying a term and an <a href = "
                     "\"#EXPRESSION\">expression</a>.</p>");
    const QString rule =
        step.AddFormulaImage(firstWasSum ? QStringLiteral("(A + B)*(C + D) = A*C + A*D + B*C + B*D")
                                         : QStringLiteral("A*(B + C) = A*B + A*C"));
    // The count and the loops below must see the same operands, or the announced number of terms
    // would differ from the lines listed. If firstWasSum is set but f is a single term, TermCount
    // gives 1 for it and the else branch lists one line for each term of s, so the two still
    // agree.
    Node_Object *f = StepNodes::Inside(first);
    Node_Object *s = StepNodes::Inside(second);
    // The size grows by 160 for each product: six products ask for 1024 + 960 = 1984. The clamp
    // limits only this size, to at most 41984; the number shown and the lines written still follow
    // the real count.
    const int products = firstWasSum ? TermCount(f) * TermCount(s) : TermCount(s);
    // A line for each product follows.
    QString &html = ExplanationGeneral::NewText(&step, 1024 + 160 * std::clamp(products, 0, 256));
    html += kCenter;
    html += opening;
    ExplanationGeneral::AppendArg(
        html,
        tr("<p>The following <a href = \"#PRODUCT\">product</a> distributive property "
           "will be used:</p><p>%1.</p>",
           "NOTE: %1 is an expression."),
        rule);
    // The centred block closes here, so the count and the product lines stay outside it; the lines
    // get their offset from kIndent instead.
    html += kCenterEnd;
    ExplanationGeneral::AppendArg(html,
                                  tr("<p>In our example, the resulting expression</p><p>will "
                                     "consist of %1 terms:</p>"),
                                  products);
    // One counter runs through both loops, so numbering does not restart for each term of the
    // first sum. (a + b)*(c + d) lists a and c, a and d, b and c, b and d as 1 to 4, the same
    // order as in the rule shown above.
    int k = 0;
    if (firstWasSum && IsPlus(f)) {
        for (Node_Object *a = f->firstChild; a; a = a->next) {
            // A second factor that is not a sum is visited once, as a whole. Its next pointer must
            // not be followed, since that would lead to a sibling in the surrounding tree rather
            // than to another term.
            for (Node_Object *b = IsPlus(s) ? s->firstChild : s; b;
                 b = IsPlus(s) ? b->next : nullptr)
                ProductOfParts(step, ++k, a, b);
        }
    } else {
        for (Node_Object *b = IsPlus(s) ? s->firstChild : s; b; b = IsPlus(s) ? b->next : nullptr)
            ProductOfParts(step, ++k, f, b);
    }
}

// Appends one line to step.html, so the text must have been started before the call. The number k
// counts from 1, as it is turned into an ordinal phrase.
void ExplanationExpand::ProductOfParts(Explanation &step, int k, Node_Object *a, Node_Object *b)
{
    // The second factor's picture is made first: the shown texts number
    // their pictures in that order.
    const QString second = StepNodes::Picture(step, b);
    const QString first = StepNodes::Picture(step, a);
    const QString ordinal = kIndent + ExplanationGeneral::OrdinalTerm(k);
    // The place of each value in this list decides its marker, not the order in which the pictures
    // were made: a fills %2 and b fills %3.
    ExplanationGeneral::AppendArgs(
        step.html,
        tr("<p>%1 is a product of %2 and %3.</p>",
           "NOTE: %1 is a phrase like 'the first term', that is translated in context "
           "'ExplanationGeneral'. %2 and %3 are expression containing the factors to be "
           "multiplied."),
        {ordinal, first, second});
}

void ExplanationExpand::BinomialPower(Explanation &step, Node_Object *a, Node_Object *b, int n)
{
    QString sentence;
    QString formula;
    // Squares and cubes have their formula written out in full; any other n gets the general
    // expansion with N, whose value is then listed in the example lines.
    if (n == 2) {
        sentence = tr("<p>We need to <a href = \"#SQUARE\">square</a> a <a href = "
                      "\"#BINOMIAL\">binomial</a>.</p>");
        formula = QStringLiteral("A^2 + 2*A*B + B^2 = (A + B)^2");
    } else if (n == 3) {
        sentence = tr("<p>We need to <a href = \"#CUBE\">cube</a> a <a href = "
                      "\"#BINOMIAL\">binomial</a>.</p>");
        formula = QStringLiteral("(A + B)^3 = A^3 + 3*A^2*B + 3*A*B^2 + B^3");
    } else {
        sentence = tr("<p>We need to <a href = \"#EXPONENT\">exponentiate</a> the <a href = "
                      "\"#BINOMIAL\">binomial</a>.</p>");
        // The part with R is the term at place R. With N = 4 and R = 3 the numerator runs from 4
        // down to N-R+2 = 3, the divisor is 2!, and the term is 12/2 = 6 times A^2*B^2.
        formula = QStringLiteral(
            "(A + B)^N = A^N + N*A^(N-1)*B + N*(N-1)/'2!'*A^(N-2)*B^2 + '...'*'...'*'...' + "
            "N*(N-1)*(N-2)*'...'*'...'*'...'*(N-R+2)/((R-1)*'!') *A^(N-R+1)*B^(R-1) + "
            "'...'*'...'*'...' + B^N");
    }
    // The example lines follow.
    ExplanationGeneral::NewText(&step) +=
        kCenter + sentence + ExplanationGeneral::RuleApplied(step.AddFormulaImage(formula)) +
        kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    // The helper takes nodes, so the exponent is parsed into a small tree of its own. This
    // function owns that tree and frees it after the last use; a and b stay with the caller and
    // must not be deleted here.
    Node_Object *number = step.ParseFormula(QString::number(n));
    ExplanationGeneral::IsEqualTo3(&step, QStringLiteral("A"), a, QStringLiteral("B"), b,
                                   QStringLiteral("N"), number);
    Node_Object::DeleteSubtree(number);
}

void ExplanationExpand::RepeatBase(Explanation &step, int n)
{
    // lupdate reads a note only when it is a literal in the call: the
    // sentences of the table are filed without one, so they are asked for
    // without one, and the last sentence carries its note as a literal.
    const char *sentences[] = {
        QT_TR_NOOP("<p>In our example,</p><p>%1 base %2 will be repeated as a factor once.</p>"),
        QT_TR_NOOP("<p>In our example,</p><p>%1 base %2 will be repeated as a factor twice.</p>"),
        QT_TR_NOOP(
            "<p>In our example,</p><p>%1 base %2 will be repeated as a factor three times.</p>"),
        QT_TR_NOOP(
            "<p>In our example,</p><p>%1 base %2 will be repeated as a factor four times.</p>"),
        QT_TR_NOOP(
            "<p>In our example,</p><p>%1 base %2 will be repeated as a factor five times.</p>"),
        QT_TR_NOOP(
            "<p>In our example,</p><p>%1 base %2 will be repeated as a factor six times.</p>"),
        QT_TR_NOOP(
            "<p>In our example,</p><p>%1 base %2 will be repeated as a factor seven times.</p>"),
        QT_TR_NOOP(
            "<p>In our example,</p><p>%1 base %2 will be repeated as a factor eight times.</p>"),
        QT_TR_NOOP(
            "<p>In our example,</p><p>%1 base %2 will be repeated as a factor nine times.</p>")};
    // The base is the first child of the target power. Without a target a null node is passed on
    // to Picture.
    const QString base = StepNodes::Picture(step, step.target ? step.target->firstChild : nullptr);
    QString sentence;
    // The range test also guards the table index: n = 4 takes sentences[3], while 12 or 0 falls to
    // the general sentence, which shows the number in digits.
    if (n >= 1 && n <= 9)
        sentence = tr(sentences[n - 1]).arg(kIndent, base);
    else
        sentence = tr("<p>In our example,</p><p>%1 base %2 will be repeated as a factor %3 "
                      "times.</p>",
                      "NOTE: %1 is an empty space, do not remove it. %2 is an expression "
                      "representing the base term.")
                       .arg(kIndent, base, QString::number(n));
    step.html = kCenter +
                tr("<p>We need to <a href = \"#EXPAND\">expand</a> a <a href = "
                   "\"#FACTOR_NOUN\">factor</a></p><p>in which the <a href = \"#BASE\">base</a> "
                   "is an <a href = \"#EXPRESSION\">expression</a></p><p>with more than two <a "
                   "href = \"#TERM\">terms</a>.</p><p>First, we write the base as a factor</p>"
                   "<p>as many times as its <a href = \"#EXPONENT\">exponents</a>.</p>") +
                sentence + kCenterEnd;
}

void ExplanationExpand::DifferenceOfSquaresProduct(Explanation &step, Node_Object *result)
{
    // This assignment replaces the whole text, so it has to come before the helpers below, which
    // add the example to it.
    step.html = kCenter +
                tr("<p>In order to multiply these <a href = \"#POLYNOMIAL\">polynomials</a> "
                   "faster,</p><p>we can apply the difference of two <a href = "
                   "\"#SQUARE\">squares</a> rule:</p><p>%1.</p>",
                   "NOTE: %1 represents the following identity 'A^2 - B^2 = (A - B)*(A + B)'")
                    .arg(step.AddFormulaImage(QStringLiteral("A^2 + -B^2 = (A + -B)*(A + B)"))) +
                kCenterEnd;
    ExplanationGeneral::InOurExample(&step);
    // Each base is read as the first child of a square: the first term of result gives A and the
    // last gives B. For x^2 - y^2 that is x and y, so result must be the difference of squares,
    // not the product of the two binomials. A missing result or term leaves a null node.
    Node_Object *a = result && result->firstChild ? result->firstChild->firstChild : nullptr;
    Node_Object *b = result && result->lastChild ? result->lastChild->firstChild : nullptr;
    ExplanationGeneral::IsEqualTo2(&step, QStringLiteral("A"), a, QStringLiteral("B"), b);
}
