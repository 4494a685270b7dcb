// The explanation texts of the division wizard: its translation context and its builders.
#include "wizard/basicops/WizardBasicOpsDivideNumbersExplanation.h"

WizardBasicOpsDivideNumbersExplanation::WizardBasicOpsDivideNumbersExplanation() = default;

WizardBasicOpsDivideNumbersExplanation::~WizardBasicOpsDivideNumbersExplanation() = default;

void WizardBasicOpsDivideNumbersExplanation::SetStepText(const BasicOpsSteps &,
                                                        BasicOpsSteps::const_iterator)
{
}

void WizardBasicOpsDivideNumbersExplanation::SetPrintedText(const BasicOpsSteps &, int) {}
