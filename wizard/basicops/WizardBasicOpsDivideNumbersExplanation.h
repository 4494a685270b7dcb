// The explanation texts of the division wizard: the popup text of each step and the printed
// opening and final paragraphs.
#pragma once

#include "wizard/basicops/WizardBasicOpsExplanation.h"

// The texts read the records of the division's solver (see
// WizardBasicOpsDivideNumbersSolver.h) and, for a quotient digit, a
// product or a difference, the digits that selecting the step put into its
// lastCells: runs of digits separated by point cells (a quotient digit:
// the divisor, the partial dividend; a product: the quotient digit, the
// divisor, the partial dividend; a difference: the product, the partial
// dividend, the difference). Numbers are red and bold; %n counts stay
// plain, as the translation's plural form writes them.
class WizardBasicOpsDivideNumbersExplanation : public WizardBasicOpsExplanation
{
    Q_OBJECT
public:
    WizardBasicOpsDivideNumbersExplanation();
    ~WizardBasicOpsDivideNumbersExplanation() override;

    // The popup text of one step of the list: the opening with the way the
    // divisor became a whole number, a quotient digit (with the choice of
    // the first digits) or the quotient's point, a product, a difference,
    // a digit brought down, a zero appended, the result. The rule under a
    // product is never explained; it and foreign kinds leave the text as
    // it was.
    void SetStepText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step);
    // The printed opening (which 1) or final (which 2) paragraph; other
    // values leave the text as it was.
    void SetPrintedText(const BasicOpsSteps &steps, int which);

private:
    QString OpeningText(const BasicOpsStep &opening) const;
    QString QuotientDigitText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step) const;
    QString ProductText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step) const;
    QString NewNumberText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step) const;
};
