// The step pass as the rules run it privately; the pass itself lives above them, in the solver.
#include "simplify/PrivatePass.h"

#include "simplify/StepContext.h"

#include <QtGlobal>

Node_Object *RunPrivatePass(StepContext &context, Node_Object *root)
{
    // A context built without the solver's pass cannot run one; a rule
    // that went on without it would rewrite nothing and say nothing.
    if (!context.stepPass)
        qFatal("a private pass ran on a step context that carries no step pass");
    return context.stepPass(context, root);
}
