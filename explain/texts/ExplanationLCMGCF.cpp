// Step texts of the least common multiple and the greatest common factor of listed expressions.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationLCMGCF.h"

#include "explain/Explanation.h"
#include "explain/glossary/DefinitionTexts.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

// Writes the explanation of a least common multiple or greatest common factor as one centred HTML
// block. Both texts first state the general rule, then pick the wording of the example from the
// shape of the step's target: a product has its factors listed, a lone factor is named by itself,
// and a greatest common factor of 1 gets its own sentence. The listed expressions are not read
// here, only the result. Text already in the step is replaced, and the block stays open until the
// last append.
const QString kCenterEnd = QStringLiteral("</center>");

// A null node and a negative one are turned down before Evaluate is reached, so -1 does not count.
bool IsPlusOne(Node_Object *node)
{
    return node && node->type == NodeType::Value && node->sign == '+' &&
           node->Evaluate(QString(), 0.0) == 1.0;
}

using StepNodes::Picture;

// " picture," for each factor, without the comma after the last one.
void AppendFactors(Explanation &step, Node_Object *product)
{
    // For the product 2^2 * 3 the loop appends " 2^2," and " 3,", and the chop leaves " 2^2, 3".
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next)
        step.html += QStringLiteral(" %1,").arg(step.AddNodeImage(factor));
    // The chop takes off the last character whatever it is, so the product must have at least one
    // factor. The paragraph closed next is the one the caller left open.
    step.html.chop(1);
    step.html += QStringLiteral("</p>");
}

} // namespace

void ExplanationLCMGCF::LeastCommonMultiple(Explanation &step)
{
    const QString acronym = DefinitionTexts::LcmAcronym();
    Node_Object *result = step.target;
    step.html = QStringLiteral("<center>") +
                tr("<p>The <a href = \"#LCD\">%1</a> is constructed by multiplying</p><p>all the "
                   "<a href = \"#FACTOR_NOUN\">factors</a> that appear in any of the given "
                   "<a href = \"#EXPRESSION\">expressions</a>,</p><p><a href = "
                   "\"#EXPONENTIATE\">exponentiated</a> to the largest <a href = \"#POWER\">"
                   "power</a>.</p>",
                   "NOTE: %1 is the 'Least Common Multiple' acronym. For example, the LCM of "
                   "2^2 * 3, 5 * 3^2 and 2^4 is 5 * 3^2 * 2^4: every factor that appears, "
                   "with its largest exponent.")
                    .arg(acronym);
    if (IsMultiply(result)) {
        step.html += tr("<p>In our example, all the factors are:");
        AppendFactors(step, result);
        // Both values go into a single arg call, which fills the places in one pass, so a percent
        // sign inside the picture's tag is not taken for a place marker.
        step.html += tr("<p>Therefore, the %1 is equal to %2.</p>",
                        "NOTE: %1 is the 'Least Common Multiple' acronym and %2 represents a "
                        "number.")
                         .arg(acronym, Picture(step, result));
    } else {
        // The result is mentioned twice and is pictured once for each mention. Separate statements
        // fix the order of the two calls, which C++ leaves open for the arguments of one call.
        const QString only = Picture(step, result);
        const QString again = Picture(step, result);
        step.html += tr("<p>In our example, the only factor is %1.</p><p>Therefore, the %2 is "
                        "equal to %3.</p>",
                        "NOTE: %1 and %3 represent numbers. %2 is the 'Least Common Multiple' "
                        "acronym.")
                         .arg(only, acronym, again);
    }
    step.html += kCenterEnd;
}

void ExplanationLCMGCF::GreatestCommonFactor(Explanation &step)
{
    Node_Object *result = step.target;
    step.html = QStringLiteral("<center>") +
                tr("<p>The <a href = \"#GCF\">GCF</a> is constructed by multiplying</p><p>all the "
                   "<a href = \"#FACTOR_NOUN\">factors</a> that are common to all the given "
                   "<a href = \"#EXPRESSION\">expressions</a>,</p><p><a href = "
                   "\"#EXPONENTIATE\">exponentiated</a> to the smallest <a href = \"#POWER\">"
                   "power</a>.</p>",
                   "NOTE: 'GCF' is the acronym for 'Greatest Common Factor'. For example, the "
                   "GCF of 2^3 * 3 and 2^5 * 5 is 2^3: the common factor 2 with its smallest "
                   "exponent.");
    if (IsMultiply(result)) {
        step.html += tr("<p>In our example, the following factors are common</p><p>to all the "
                        "given expressions:");
        AppendFactors(step, result);
        step.html +=
            tr("<p>Therefore, the GCF is equal to %1.</p>", "NOTE: %1 represents a number.")
                .arg(Picture(step, result));
    } else if (IsPlusOne(result)) {
        // This case must come before the single factor below, or 1 would be presented as a factor
        // the expressions share. It is the result for 4 and 9, for example.
        step.html += tr("<p>In our example, no factor is common to all the given expressions."
                        "<p>Therefore, the GCF is equal to %1.</p>",
                        "NOTE: %1 represents a number.")
                         .arg(Picture(step, result));
    } else {
        const QString only = Picture(step, result);
        const QString again = Picture(step, result);
        step.html += tr("<p>In our example, only the factor %1 is common to all the given "
                        "expressions.</p><p>Therefore, the GCF is equal to %2.</p>",
                        "NOTE: %1 and %2 represent numbers.")
                         .arg(only, again);
    }
    step.html += kCenterEnd;
}
