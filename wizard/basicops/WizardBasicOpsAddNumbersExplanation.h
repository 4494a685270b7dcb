// The explanation texts of the addition wizard: the popup text of each step and the printed
// opening and final paragraphs.
#pragma once

#include "wizard/basicops/WizardBasicOpsExplanation.h"

class WizardBasicOpsAddNumbersExplanation : public WizardBasicOpsExplanation
{
    Q_OBJECT
public:
    WizardBasicOpsAddNumbersExplanation();
    ~WizardBasicOpsAddNumbersExplanation() override;

    // The popup text of one step of the list: the opening (kind 1), a
    // column (3 or 4: its place, the sum of its digits and carry, where
    // the result digit and the carry go) or the final step (2). Other
    // kinds leave the text as it was.
    void SetStepText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step);
    // The printed opening (which 1) or final (which 2) paragraph; other
    // values leave the text as it was.
    void SetPrintedText(const BasicOpsSteps &steps, int which);

private:
    // "In order to add ..": the operands of the list's first step.
    QString Opening(const BasicOpsSteps &steps) const;
    // The text of a column step.
    QString ColumnText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step) const;
    // "5 + 7 = 12" in red, or the one digit there is; an operand counts
    // when it has a digit of its own in the column (no filler, no zero the
    // alignment appended).
    QString Terms(const BasicOpsStep &step, int sum, bool firstShown, bool secondShown) const;
    // Where the result digit (and the carry, or the second digit of the
    // leftmost sum) go.
    QString Placing(const BasicOpsStep &step, int kind, int n, bool pointFlag) const;
};
