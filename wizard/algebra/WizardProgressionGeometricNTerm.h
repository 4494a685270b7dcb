// The geometric twin of the n-th term topics: the n-th term of a geometric progression from a1, d
// and n.
#pragma once

#include "wizard/algebra/WizardProgressionNTerm.h"

// "Find the nth term of a geometric progression".
class WizardProgressionGeometricNTerm
    : public ProgressionTwinOf<WizardProgressionNTerm, WizardProgressionNTerm::kGeometric>
{
    Q_OBJECT
public:
    using ProgressionTwinOf::ProgressionTwinOf;
};
