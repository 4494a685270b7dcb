// The graphing process as the step pass sees it: a variable scope around one graphing step.
#include "graph/GraphStepRunner.h"

#include "graph/GraphStep.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"

void GraphStepRunner::Step(StepContext &context, Node_Object *&root)
{
    VariableScope scope(&context);
    GraphStep(scope, root, context.changed);
}
