// Evaluates the right side of a relation, over a private copy of its expression tree.
#include "graph/NodeEvaluator.h"

#include "expr/Node_Object.h"

#include <cmath>

NodeEvaluator::NodeEvaluator(Node_Object *relationCopy, const QString &variable)
    : relation(relationCopy), variable(variable)
{
    // The copy must not point back into a line that may be deleted first.
    if (relation)
        Node_Object::ClearOwnerRecursive(relation);
}

NodeEvaluator::~NodeEvaluator()
{
    if (relation)
        Node_Object::DeleteSubtree(relation);
}

bool NodeEvaluator::Evaluate(double x, double &y)
{
    if (!relation || !relation->lastChild)
        return false;
    y = relation->lastChild->EvaluateSigned(variable, x);
    return !std::isnan(y);
}
