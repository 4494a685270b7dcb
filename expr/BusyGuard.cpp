// Keeps a problem's page busy for a stretch of work and gives it back the busy flag it had.
#include "expr/BusyGuard.h"

#include "expr/Data.h"

BusyGuard::BusyGuard(Data &problem, bool raise) : problem(problem), saved(problem.IsPaperBusy())
{
    if (raise)
        Raise();
}

BusyGuard::~BusyGuard()
{
    Restore();
}

void BusyGuard::Raise()
{
    problem.SetPaperBusy(true);
    armed = true;
}

void BusyGuard::Restore()
{
    if (!armed)
        return;
    problem.SetPaperBusy(saved);
    armed = false;
}

bool BusyGuard::Saved() const
{
    return saved;
}
