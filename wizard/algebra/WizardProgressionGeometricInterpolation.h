// The geometric twin of the interpolation topics: the n-th term of a geometric progression from two
// known terms.
#pragma once

#include "wizard/algebra/WizardProgressionInterpolation.h"

// "Find the nth term of a geometric progression using interpolation".
class WizardProgressionGeometricInterpolation
    : public ProgressionTwinOf<WizardProgressionInterpolation,
                               WizardProgressionInterpolation::kGeometric>
{
    Q_OBJECT
public:
    using ProgressionTwinOf::ProgressionTwinOf;
};
