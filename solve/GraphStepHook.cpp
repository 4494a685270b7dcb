// The graphing step of a pass in graph mode: the graphing work lives above the solver and installs itself here.
#include "solve/GraphStepHook.h"

namespace {
GraphStepHook *installedHook = nullptr;
} // namespace

GraphStepHook::~GraphStepHook()
{
    if (installedHook == this)
        installedHook = nullptr;
}

GraphStepHook *GraphStepHook::Installed()
{
    return installedHook;
}

void GraphStepHook::Install(GraphStepHook *hook)
{
    installedHook = hook;
}
