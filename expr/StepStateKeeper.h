// Sets a problem's step state aside while a run works on the problem itself, and puts it back.
#pragma once

#include "expr/StepState.h"

class Data;

// Made on the stack around a run that must work on the problem itself (a
// wizard's step, a graph window's private solving) yet leave no trace. The
// whole record is kept, so what the run changes of it goes, whatever it is;
// the result tree the problem had comes back, and one the run made is
// deleted. A trial that needs no more than the problem's state runs on
// Data::ScratchCopy instead.
class StepStateKeeper
{
public:
    // What the run sees of the problem's result tree.
    enum class ResultForRun { None, Copy };

    StepStateKeeper(Data &problem, ResultForRun result);
    // Restores, unless Restore or Release came first.
    ~StepStateKeeper();
    StepStateKeeper(const StepStateKeeper &) = delete;
    StepStateKeeper &operator=(const StepStateKeeper &) = delete;

    // The kept state goes back now; the result tree the run left is deleted.
    void Restore();
    // What the run left stays; the kept result tree, never the run's, is
    // deleted.
    void Release();
    // The state as it was when the keeper was made.
    const StepState &Kept() const { return kept; }

private:
    Data &problem;
    StepState kept;
    bool armed = true;
};
