// The arithmetic twin of the interpolation topics: the n-th term of an arithmetic progression from
// two known terms.
#pragma once

#include "wizard/algebra/WizardProgressionInterpolation.h"

// "Find the nth term of an arithmetic progression using interpolation".
class WizardProgressionArithmeticInterpolation
    : public ProgressionTwinOf<WizardProgressionInterpolation,
                               WizardProgressionInterpolation::kArithmetic>
{
    Q_OBJECT
public:
    using ProgressionTwinOf::ProgressionTwinOf;
};
