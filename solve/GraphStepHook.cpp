// The graphing step of a pass in graph mode: the graphing work lives above the solver, and the
// problem carries the one its page hands it.
#include "solve/GraphStepHook.h"

GraphStepHook::~GraphStepHook() = default;

bool GraphStepHook::Classify(StepContext &, Node_Object *, int &kind)
{
    kind = 0;
    return false;
}

int GraphStepHook::AssignVariables(StepContext &, Node_Object *)
{
    return 0;
}
