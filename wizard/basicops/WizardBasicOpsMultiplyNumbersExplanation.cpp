// The explanation texts of the multiplication wizard: its translation context and its builders.
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersExplanation.h"

WizardBasicOpsMultiplyNumbersExplanation::WizardBasicOpsMultiplyNumbersExplanation() = default;

WizardBasicOpsMultiplyNumbersExplanation::~WizardBasicOpsMultiplyNumbersExplanation() = default;

void WizardBasicOpsMultiplyNumbersExplanation::SetStepText(const BasicOpsSteps &,
                                                        BasicOpsSteps::const_iterator)
{
}

void WizardBasicOpsMultiplyNumbersExplanation::SetPrintedText(const BasicOpsSteps &, int) {}
