// The n-th term topics: the term a_n of an arithmetic or geometric progression from a1, d and n.
#pragma once

#include "wizard/algebra/WizardProgressionTerm.h"

class InputBox;
class ProgressionRecord;

// What the two n-th term twins share: three boxes (a1, d, n), the first
// line a_n = a1 + (n - 1)·d or a_n = a1·d^(n - 1) with the values put in,
// simplified one shown line a command until it is final, and the values
// saved and printed. The twins differ in their titles, prompts, checks and
// solver record; each is its record (ProgressionTwin).
class WizardProgressionNTerm : public WizardProgressionTerm
{
    Q_OBJECT
public:
    // The twins' records.
    static const ProgressionTwin kArithmetic;
    static const ProgressionTwin kGeometric;

    WizardProgressionNTerm(WizardType topic, Paper *page, Data *problem,
                           const ProgressionTwin &twin);
    ~WizardProgressionNTerm() override;

    // The arithmetic twin refuses empty boxes and an n that is no natural
    // number; the geometric one also d = 0 and a term too large for a
    // number.
    bool ValidateInputs() override;
    void PaintPrompt(QPainter *painter, int y) override;
    void PaintInputLabels(QPainter *painter, int y) override;
    void PrintValues(QPainter *painter, int pageWidth, int y) override;
    Tree_Object *NextSolverLine(Paper *page, Data *problem) override;
    void ReadInputs() override;
    // The next shown line; the final line finishes the solution.
    void SolveNextStep() override;
    // The first line from the three values (the caller keeps them): the
    // formula with copies of the values, a negative d in brackets, its
    // explanation attached. The line is the record's.
    Tree_Object *BuildFormulaLine(ProgressionRecord *record, Node_Object *a1, Node_Object *d,
                                  Node_Object *n);

    // The boxes, in the form's order.
    InputBox *a1Box = nullptr;
    InputBox *dBox = nullptr;
    InputBox *nBox = nullptr;

protected:
    // The index n holds no '.', '-' or '/'.
    bool NaturalIndex() const;
};
