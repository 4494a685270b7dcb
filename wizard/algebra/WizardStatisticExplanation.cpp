// The explanation step of the statistics wizards: the base of their topic texts, and the paragraph
// of a value that was simplified.
#include "wizard/algebra/WizardStatisticExplanation.h"

WizardStatisticExplanation::WizardStatisticExplanation(Node_Object *target) : Explanation(target) {}

WizardStatisticExplanation::~WizardStatisticExplanation() = default;

void WizardStatisticExplanation::SetValueSimplifiedText(Node_Object *from, Node_Object *to)
{
    const QString toPicture = AddNodeImage(to);
    const QString fromPicture = AddNodeImage(from);
    html = tr("<center><p>The value %1 has been simplified to value %2.</p></center>")
               .arg(fromPicture, toPicture);
}
