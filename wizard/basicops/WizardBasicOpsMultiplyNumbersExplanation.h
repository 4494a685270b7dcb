// The explanation texts of the multiplication wizard: the popup text of each step and the printed
// opening and final paragraphs.
#pragma once

#include "wizard/basicops/WizardBasicOpsExplanation.h"

// Reads the steps of WizardBasicOpsMultiplyNumbersSolver (its header says
// which record field holds what).
class WizardBasicOpsMultiplyNumbersExplanation : public WizardBasicOpsExplanation
{
    Q_OBJECT
public:
    WizardBasicOpsMultiplyNumbersExplanation();
    ~WizardBasicOpsMultiplyNumbersExplanation() override;

    // The popup text of one step of the list: the opening, a digit of a
    // partial product (its factors, the carry it received and the one it
    // passes on), the start of the sum, a column of the sum (its digits,
    // the carry, where the digits go), the product's point (the decimal
    // places of both operands) or the final step. Other kinds leave the
    // text as it was.
    void SetStepText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step);
    // The printed opening (which 1, from the list's first step) or final
    // (which 2) paragraph; other values leave the text as it was.
    void SetPrintedText(const BasicOpsSteps &steps, int which);

private:
    QString Opening(const BasicOpsStep &first) const;
    QString Final() const;
    QString DigitText(const BasicOpsStep &step) const;
    QString ColumnText(const BasicOpsSteps &steps, const BasicOpsStep &step) const;
    QString PointText(const BasicOpsStep &step) const;
};
