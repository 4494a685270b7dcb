// The step pass as the rules run it privately; the pass itself lives above them, in the solver.
#include "simplify/PrivatePass.h"

#include "expr/Data.h"
#include "simplify/StepChecks.h"
#include "simplify/StepContext.h"

#include <QtGlobal>

Node_Object *RunPrivatePass(StepContext &context, Node_Object *root)
{
    // A context built without the solver's pass cannot run one; a rule
    // that went on without it would rewrite nothing and say nothing.
    if (!context.stepPass)
        qFatal("a private pass ran on a step context that carries no step pass");
    // A rule that simplifies its part anew by passes whose rules come back
    // to it in the same way would recurse until the stack is gone: past the
    // nesting bound the pass is refused, and so is every private pass of
    // the run after it, which then unwinds at once.
    if (context.RunTooDeep()) {
        context.changed = false;
        return root;
    }
    if (context.nesting > StepChecks::NestingBound(context.problem->checks)) {
        context.StopRunTooDeep();
        StepChecks::ReportTooDeep(context.problem->checks, root);
        context.changed = false;
        return root;
    }
    return context.stepPass(context, root);
}
