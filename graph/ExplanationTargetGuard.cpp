// Keeps the problem's explanation anchor across a piece of work that may move it.
#include "graph/ExplanationTargetGuard.h"

#include "document/Data.h"
#include "solve/StepContext.h"

ExplanationTargetGuard::ExplanationTargetGuard(const StepContext *context) : context(context)
{
    if (context && context->problem)
        savedAnchor = context->problem->explanationAnchor;
}

ExplanationTargetGuard::~ExplanationTargetGuard()
{
    if (context && context->problem)
        context->problem->explanationAnchor = savedAnchor;
}
