// Keeps the problem's explanation anchor across a piece of work that may move it.
#include "simplify/ExplanationTargetGuard.h"

#include "expr/Data.h"
#include "simplify/StepContext.h"

ExplanationTargetGuard::ExplanationTargetGuard(const StepContext *context) : context(context)
{
    if (context && context->problem)
        savedAnchor = context->problem->ExplanationAnchor();
}

ExplanationTargetGuard::~ExplanationTargetGuard()
{
    if (context && context->problem)
        context->problem->AnchorExplanation(savedAnchor);
}
