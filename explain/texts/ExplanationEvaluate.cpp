// Step texts of numbers evaluated: a quotient divided out, a power raised, a zero without its sign.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationEvaluate.h"

#include "explain/Explanation.h"

namespace {

// Writes the sentences shown for steps in which numbers are evaluated. Each function stands on its
// own and assigns step.html whole, so text set earlier on the step is replaced, and the caller
// gets its result through the step alone. Quotients and minus zero also set highlightMinus.
const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");

} // namespace

// Both numbers arrive as finished text and go into the sentence unchanged, so sign and format are
// up to the caller.
void ExplanationEvaluate::QuotientEvaluated(Explanation &step, const QString &numerator,
                                            const QString &denominator)
{
    step.highlightMinus = true;
    // One arg call with both texts fills %1 and %2 in a single pass, so a percent sign and digit
    // inside the numerator text would not be taken for a place marker.
    step.html = kCenter +
                tr("<p>In this <a href = \"#FRACTION\">fraction</a>, the <a href = "
                   "\"#NUMERATOR\">numerator</a> %1</p><p>has been divided by the <a href = "
                   "\"#DENOMINATOR\">denominator</a> %2.</p>",
                   "NOTE:%1 represents 'a' and %2 'b' in the following equation 'a/b'")
                    .arg(numerator, denominator) +
                kCenterEnd;
}

void ExplanationEvaluate::PowerEvaluated(Explanation &step, const QString &base,
                                         const QString &exponent)
{
    // For 2^3 the base text 2 fills %1 and the exponent text 3 fills %2; the computed value 8 is
    // not mentioned.
    step.html = kCenter +
                tr("<p>The base %1 has been <a href = \"#EXPONENTIATE\">exponentiated</a></p><p>by "
                   "the <a href = \"#EXPONENT\">exponent</a> %2.</p>",
                   "NOTE:%1 represents 'a' and %2 'b' in the following equation 'a^b'")
                    .arg(base, exponent) +
                kCenterEnd;
}

void ExplanationEvaluate::NegativeZero(Explanation &step)
{
    step.highlightMinus = true;
    // The formula is fixed, so no number is passed in.
    step.html = kCenter +
                tr("<p>Zero is neither positive nor negative,</p><p>so its minus sign is "
                   "dropped: %1.</p>",
                   "NOTE: %1 represents the following equation '-0 = 0'")
                    .arg(step.AddFormulaImage(QStringLiteral("-0 = 0"))) +
                kCenterEnd;
}

void ExplanationEvaluate::ValuesSubstituted(Explanation &step)
{
    step.html =
        kCenter +
        tr("<p>In order to evaluate this <a href = \"#EXPRESSION\">expression</a>,</p><p>each "
           "<a href = \"#VARIABLE\">variable</a> is replaced by the value it is given.</p>") +
        kCenterEnd;
}

void ExplanationEvaluate::ExpressionEvaluated(Explanation &step)
{
    step.html = kCenter +
                tr("<p>This numerical <a href = \"#EXPRESSION\">expression</a> has been "
                   "evaluated.</p>") +
                kCenterEnd;
}
