// What turns two operand texts into the steps of one column operation, and the alignment the
// column operations share.
#pragma once

#include "wizard/basicops/BasicOpsStep.h"

#include <QString>

// Each operation has one solver, made by its wizard's InitSteps and asked
// once per problem; it keeps no state between problems.
class WizardBasicOpsSolver
{
public:
    WizardBasicOpsSolver() = default;
    WizardBasicOpsSolver(const WizardBasicOpsSolver &) = delete;
    WizardBasicOpsSolver &operator=(const WizardBasicOpsSolver &) = delete;
    virtual ~WizardBasicOpsSolver();

    // Appends the operation's steps for two operand texts that passed the
    // wizard's validation (digits with at most one point, either may be
    // long: nothing is computed with doubles). Answers 0.
    virtual int Solve(const QString &first, const QString &second, BasicOpsSteps &steps) = 0;

    // Writes two numbers one under the other, column by column: the one
    // with fewer cells before the point gets fillers in front; when only
    // one has fraction digits the other gets a point; the one with fewer
    // fraction digits gets zeros appended. Afterwards both have the same
    // number of cells and their points (if any) in the same place; answers
    // whether there are fraction digits. 5.2 and 13.75 become _5.20 and
    // 13.75; 7 and 2.5 become 7.0 and 2.5.
    static bool AlignOperands(DigitList &a, DigitList &b);
};
