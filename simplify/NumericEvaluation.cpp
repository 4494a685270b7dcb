// Numeric evaluation in Real arithmetic: operations on numbers become one number.
#include "simplify/NumericEvaluation.h"

#include "expr/Node_Object.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StepContext.h"

Node_Object *EvaluateNumeric(NodeSimplifier &simplifier, Node_Object *node)
{
    // No evaluator changes anything yet: every node is left done, as the
    // evaluators leave a node that is not all numbers.
    simplifier.context->changed = false;
    node->done = AllChildrenDone(node);
    return node;
}
