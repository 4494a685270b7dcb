// The explanation texts of the division wizard: its translation context and its builders.
#pragma once

#include "wizard/basicops/WizardBasicOpsExplanation.h"

// The division wizard writes its texts here; until it does, both builders
// leave the text as it was.
class WizardBasicOpsDivideNumbersExplanation : public WizardBasicOpsExplanation
{
    Q_OBJECT
public:
    WizardBasicOpsDivideNumbersExplanation();
    ~WizardBasicOpsDivideNumbersExplanation() override;

    // The popup text of one step of the list.
    void SetStepText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step);
    // The printed opening (which 1) or final (which 2) paragraph.
    void SetPrintedText(const BasicOpsSteps &steps, int which);
};
