// The single entry of the graphing process: one rewriting step towards the graphable form of a line.
#include "graph/GraphStep.h"

#include "expr/Data.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"

void GraphStep(VariableScope &scope, Node_Object *&, bool &changed)
{
    changed = false;
    // A line that waits for its check is not graphed; the graphing states
    // come with the graphing process.
    if (scope.context->problem->checkMode)
        return;
}
