// The explanations of the pre-algebra wizard's first lines: the ratio, the proportion and the
// percentage.
#include "wizard/prealgebra/WizardPreAlgebraExplanation.h"

namespace {

// Writes the paragraphs that explain the first line of a ratio, a proportion or a percentage
// problem. The wizard creates one of these objects on the root of the new line, calls its SetText
// and then adds it to the line's explanations. The ratio and proportion texts are fixed, while the
// percentage text is chosen by the empty box and shows pictures of the two given values. Each
// SetText stores a centred paragraph in html.
const QString kHundred = QStringLiteral("<b>100</b>");

QString Centered(const QString &paragraph)
{
    return QStringLiteral("<center>") + paragraph + QStringLiteral("</center>");
}

} // namespace

WizardPreAlgebraRatioExplanation::WizardPreAlgebraRatioExplanation(Node_Object *target)
    : Explanation(target)
{
}

WizardPreAlgebraRatioExplanation::~WizardPreAlgebraRatioExplanation() = default;

void WizardPreAlgebraRatioExplanation::SetText()
{
    // The fraction link is part of the translatable text, so a translation has to keep its href
    // target unchanged.
    html = Centered(tr("<p>In order to calculate a ratio</p><p>we will first convert the entered "
                       "values</p><p>into a <a href = \"#FRACTION\">fraction</a></p><p>by "
                       "replacing the division sign by a fraction line.</p>"));
}

WizardPreAlgebraProportionExplanation::WizardPreAlgebraProportionExplanation(Node_Object *target)
    : Explanation(target)
{
}

WizardPreAlgebraProportionExplanation::~WizardPreAlgebraProportionExplanation() = default;

void WizardPreAlgebraProportionExplanation::SetText()
{
    // The x named here is the letter BuildProportion puts in for the first empty box and the one
    // SimplifyStep solves for; the three must agree.
    html = Centered(tr("<p>In order to make a valid proportion,</p><p>we need to replace the "
                       "unknown value with a <a href = \"#VARIABLE\">variable</a> %1</p><p>and "
                       "then <a href = \"#SOLVE\">solve</a> for it.</p>",
                       "NOTE: %1 is the variable name ('x').")
                        .arg(QStringLiteral("<b>x</b>")));
}

WizardPreAlgebraPercentageExplanation::WizardPreAlgebraPercentageExplanation(Node_Object *target)
    : Explanation(target)
{
}

WizardPreAlgebraPercentageExplanation::~WizardPreAlgebraPercentageExplanation() = default;

// The nodes are needed only during the call: AddPercentageExplanation deletes both afterwards, so
// no pointer to them may be kept here.
void WizardPreAlgebraPercentageExplanation::SetText(Node_Object *first, Node_Object *second,
                                                    int caseNumber)
{
    // One picture is made of each value, and the first two cases use its text twice, in the
    // question and in the instruction.
    const QString one = AddNodeImage(first);
    const QString two = AddNodeImage(second);
    switch (caseNumber) {
    // The question names the base before the result, hence the order two, one; the division then
    // runs the other way. With r = 10 and b = 50 it asks what percent of 50 is 10, and 10 / 50 *
    // 100 gives 20.
    case 1:
        // first is the result r, second the base b.
        html = Centered(tr("<p>In order to find out what percent of %1 is %2,</p><p>we need to "
                           "divide %3 by %4 and multiply the result by %5.</p>",
                           "NOTE: %1 and %2 are values between 0 and 100. %3 is equal to %1 and "
                           "%4 is equal to $2. %5 is 100.")
                            .arg(two, one, one, two, kHundred));
        break;
    // Here the result comes first in both sentences, so the pair is passed in the same order
    // twice, matching the line (r / p) * 100.
    case 2:
        // first is the result r, second the percentage p.
        html = Centered(tr("<p>%1 represents some percentage of %2, which we need to find.</p>"
                           "<p>In order to do this, we need to divide %3 by %4 and multiply the "
                           "result by %5.</p>",
                           "NOTE: %1 is any real value, %2 is an whole number between 0 and 100, "
                           "the percentage that %1 is of the value to find. For example, with 10 "
                           "and 50: 10 represents 50 percent of some value; dividing 10 by 50 "
                           "and multiplying by 100 gives it (20). %3 is equal to %1, %4 is equal "
                           "to %2 and %5 is 100.")
                            .arg(one, two, one, two, kHundred));
        break;
    // With p = 20 and b = 50 the line is (20 * 50) / 100, which gives 10. Each value is named just
    // once, so three arguments are enough.
    case 3:
        // first is the percentage p, second the base b.
        html = Centered(tr("<p>In order to find out what is %1 percent of %2,</p><p>we need to "
                           "multiply the two numbers and divide the result by %3.</p>",
                           "NOTE: %1 and %2 are values less than or equal to 100 and grater than "
                           "or equal to 0, and %3 is 100.")
                            .arg(one, two, kHundred));
        break;
    // Any other case number leaves html as it was.
    default:
        break;
    }
}
