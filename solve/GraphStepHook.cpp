// The graphing step of a pass in graph mode: the graphing work lives above the solver and installs
// itself here.
#include "solve/GraphStepHook.h"

namespace {
GraphStepHook *installedHook = nullptr;
} // namespace

GraphStepHook::~GraphStepHook()
{
    if (installedHook == this)
        installedHook = nullptr;
}

bool GraphStepHook::Classify(StepContext &, Node_Object *, int &kind)
{
    kind = 0;
    return false;
}

int GraphStepHook::AssignVariables(StepContext &, Node_Object *)
{
    return 0;
}

GraphStepHook *GraphStepHook::Installed()
{
    return installedHook;
}

void GraphStepHook::Install(GraphStepHook *hook)
{
    installedHook = hook;
}
