// A guard for private work on copies: explanations off and the pass's change report kept while it
// lives.
#include "simplify/QuietWork.h"

#include "simplify/StepContext.h"

QuietWork::QuietWork(StepContext &context)
    : context(context), explain(context.SuspendExplain()), changed(context.changed)
{
}

QuietWork::~QuietWork()
{
    context.ResumeExplain(explain);
    context.changed = changed;
}
