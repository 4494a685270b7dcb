// Which step of a column table the explanation popup shows, and which of the table's cells belong
// to it.
#pragma once

#include "wizard/StepMarksFor.h"
#include "wizard/basicops/BasicOpsStep.h"

// The marks of a column-arithmetic step.
class StepMarks : public StepMarksFor<StepIterator>
{
public:
    using StepMarksFor<StepIterator>::StepMarksFor;
};
