// The arithmetic twin of the n-th term topics: the n-th term of an arithmetic progression from a1,
// d and n.
#pragma once

#include "wizard/algebra/WizardProgressionNTerm.h"

// "Find the nth term of an arithmetic progression".
class WizardProgressionArithmeticNTerm
    : public ProgressionTwinOf<WizardProgressionNTerm, WizardProgressionNTerm::kArithmetic>
{
    Q_OBJECT
public:
    using ProgressionTwinOf::ProgressionTwinOf;
};
