// Holds the two graph variables and a node simplifier for a piece of graphing or solving work.
#include "graph/VariableScope.h"

#include "expr/Data.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/StepContext.h"

VariableScope::VariableScope(StepContext *context)
    : context(context), simplifier(std::make_unique<NodeSimplifier>(context)),
      vertical(context->problem->VariableName1()), horizontal(context->problem->VariableName2())
{
}

VariableScope::~VariableScope()
{
    context->problem->SetVariableName(vertical, 1);
    context->problem->SetVariableName(horizontal, 2);
}

void VariableScope::ClearSavedNames()
{
    vertical.clear();
    horizontal.clear();
}
