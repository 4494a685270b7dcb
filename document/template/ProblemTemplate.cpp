// One problem template in memory.
#include "document/template/ProblemTemplate.h"

#include "expr/Node_Object.h"

// Holds one template and deletes its expression tree when replaced or destroyed.
ProblemTemplate::ProblemTemplate() = default;

ProblemTemplate::~ProblemTemplate()
{
    Node_Object::DeleteSubtree(expression);
}

void ProblemTemplate::SetExpression(Node_Object *tree)
{
    // Setting the held tree again must not delete it first.
    if (tree == expression)
        return;
    Node_Object::DeleteSubtree(expression);
    expression = tree;
}
