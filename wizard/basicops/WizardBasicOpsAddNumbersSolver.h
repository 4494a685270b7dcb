// The steps of a written column addition.
#pragma once

#include "wizard/basicops/WizardBasicOpsSolver.h"

// The opening step (kind 1) with the aligned operands; one step per digit
// column from the right (kind 3 right of the point, 4 left of it; sub-kind
// 5, or 6 when it carries), each carrying column followed by its repeat
// (sub-kind 7) that writes the carry; the leftmost column keeps its whole
// sum (10 to 19 fills two result cells); the final step (kind 2) with the
// whole result. The digits are added as digits, so operands of any length
// add exactly.
class WizardBasicOpsAddNumbersSolver : public WizardBasicOpsSolver
{
public:
    WizardBasicOpsAddNumbersSolver();
    ~WizardBasicOpsAddNumbersSolver() override;

    int Solve(const QString &first, const QString &second, BasicOpsSteps &steps) override;
};
