// The explanation texts of the subtraction wizard: its translation context and its builders.
#pragma once

#include "wizard/basicops/WizardBasicOpsExplanation.h"

// The texts of each step kind of the subtraction's solver: the set-up (1),
// the rewriting of a − b as −(b − a) (8), a column (9, 10), the start of a
// borrow (11) and a borrow that goes on through a 0 (12), and the result
// (2); the three steps of one borrow share its text.
class WizardBasicOpsSubtractNumbersExplanation : public WizardBasicOpsExplanation
{
    Q_OBJECT
public:
    WizardBasicOpsSubtractNumbersExplanation();
    ~WizardBasicOpsSubtractNumbersExplanation() override;

    // The popup text of one step of the list; other kinds leave the text
    // as it was.
    void SetStepText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step);
    // The printed opening (which 1, from the list's first step) or final
    // (which 2, from its last step) paragraph; other values leave the
    // text as it was.
    void SetPrintedText(const BasicOpsSteps &steps, int which);

private:
    // "In order to subtract a − b when a is smaller than b ..", with the
    // rows of the exchanging step and the closing of its bracket.
    QString Identity(const BasicOpsStep &step, const QString &closing) const;
    // "In order to subtract the given numbers ..", with the step's rows.
    QString SetUpText(const BasicOpsStep &step) const;
    // How the subtraction proceeds, and where its result stands.
    QString ProcessText() const;
    QString ColumnText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step) const;
    QString FirstBorrowText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step) const;
    QString FurtherBorrowText(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step) const;
    // "We finally write the result ..", with the note on the minus sign of
    // an exchanged subtraction whose bracket ends with closing.
    QString FinalText(const BasicOpsStep &step, const QString &closing) const;
};

// The name of a column ('D' a decimal place, else a whole-number one) and
// the count of a digit in it ("4 tens"); pointFlag: past the ninth
// whole-number column, say "before decimal point".
QString BasicOpsColumnPhrase(char marker, int n, bool pointFlag);
QString BasicOpsCountPhrase(char marker, int n, int digit, bool pointFlag);

// The subtraction wizard's text of one step into the explanation.
void SubtractionStepText(WizardBasicOpsSubtractNumbersExplanation *explanation,
                         const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step);
