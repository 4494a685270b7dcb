// The graphing process as the step pass sees it: a variable scope around one graphing step.
#include "graph/GraphStepRunner.h"

#include "graph/GraphKind.h"
#include "graph/GraphStep.h"
#include "graph/GraphVariables.h"
#include "graph/VariableScope.h"
#include "simplify/StepContext.h"

// Each entry wraps the step context in a VariableScope that ends on return, so the runner itself
// holds no state between calls.
RuleOutcome GraphStepRunner::GraphingStep(StepContext &context, Node_Object *&root)
{
    VariableScope scope(&context);
    return GraphStep(scope, root);
}

bool GraphStepRunner::Classify(StepContext &context, Node_Object *node, int &kind)
{
    VariableScope scope(&context);
    // With no names or more than two, AssignGraphVariables leaves both names as they are, here
    // empty.
    scope.vertical.clear();
    scope.horizontal.clear();
    AssignGraphVariables(scope, node);
    return ClassifyGraphKind(scope, node, kind);
}

int GraphStepRunner::AssignVariables(StepContext &context, Node_Object *node)
{
    VariableScope scope(&context);
    scope.vertical.clear();
    scope.horizontal.clear();
    return AssignGraphVariables(scope, node);
}
