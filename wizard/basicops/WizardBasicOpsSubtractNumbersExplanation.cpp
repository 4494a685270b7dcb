// The explanation texts of the subtraction wizard: its translation context and its builders.
#include "wizard/basicops/WizardBasicOpsSubtractNumbersExplanation.h"

WizardBasicOpsSubtractNumbersExplanation::WizardBasicOpsSubtractNumbersExplanation() = default;

WizardBasicOpsSubtractNumbersExplanation::~WizardBasicOpsSubtractNumbersExplanation() = default;

void WizardBasicOpsSubtractNumbersExplanation::SetStepText(const BasicOpsSteps &,
                                                        BasicOpsSteps::const_iterator)
{
}

void WizardBasicOpsSubtractNumbersExplanation::SetPrintedText(const BasicOpsSteps &, int) {}
