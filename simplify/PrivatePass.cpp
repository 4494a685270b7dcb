// The step pass as the rules run it privately; the pass itself lives above them, in the solver.
#include "simplify/PrivatePass.h"

#include <QtGlobal>

namespace {

// Constant-initialised, so the solver's installation at load time is never
// overwritten by this file's own start-up.
StepPassFunction installedPass = nullptr;

} // namespace

Node_Object *RunPrivatePass(StepContext &context, Node_Object *root)
{
    // Without the solver in the program no pass could run at all; a rule
    // that went on without one would rewrite nothing and say nothing.
    if (!installedPass)
        qFatal("the step pass is not installed");
    return installedPass(context, root);
}

void InstallStepPass(StepPassFunction pass)
{
    installedPass = pass;
}
