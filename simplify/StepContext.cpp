// The context of one simplify-or-solve pass: its problem and the flags the rules read and set.
#include "simplify/StepContext.h"

StepContext::StepContext(Data *problem, bool graph, bool numeric)
    : problem(problem), graph(graph), numeric(numeric)
{
}

bool StepContext::SuspendExplain()
{
    const bool saved = explain;
    explain = false;
    return saved;
}

void StepContext::ResumeExplain(bool saved)
{
    if (saved)
        explain = true;
}
