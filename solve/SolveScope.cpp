// The record that a check or solving step receives: its context, the system solver's chosen
// variable and a result code.
#include "solve/SolveScope.h"

#include "expr/Data.h"
#include "simplify/StepContext.h"

SolveScope::SolveScope(StepContext *context)
    : context(context), chosenVariable(context->problem->ChosenVariable())
{
}

SolveScope::~SolveScope()
{
    context->problem->ChooseVariable(chosenVariable);
}
