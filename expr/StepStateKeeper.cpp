// Sets a problem's step state aside while a run works on the problem itself, and puts it back.
#include "expr/StepStateKeeper.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"

// These keepers hold a problem's result tree aside during a run and decide in their destructors
// which tree survives. Where Release exists, the first call to settle the matter disarms the
// keeper, so the destructor then changes nothing.
StepStateKeeper::StepStateKeeper(Data &problem, ResultForRun result)
    : problem(problem), kept(problem)
{
    problem.SetResultTree(nullptr, false);
    if (result == ResultForRun::Copy && kept.ResultTree()) {
        problem.SetResultTree(kept.ResultTree()->CloneSubtree(), false);
        Node_Object::ClearOwnerRecursive(problem.ResultTree());
    }
}

StepStateKeeper::~StepStateKeeper()
{
    Restore();
}

void StepStateKeeper::Restore()
{
    if (!armed)
        return;
    armed = false;
    problem.SetResultTree(nullptr, true);
    // The run's tree is dropped first because this assignment overwrites the pointer to it.
    static_cast<StepState &>(problem) = kept;
}

void StepStateKeeper::Release()
{
    if (!armed)
        return;
    armed = false;
    Node_Object::DeleteSubtree(kept.ResultTree());
}

ResultTreeKeeper::ResultTreeKeeper(StepState &problem)
    : problem(problem), kept(problem.ResultTree())
{
    problem.SetResultTree(nullptr, false);
}

ResultTreeKeeper::~ResultTreeKeeper()
{
    if (!armed)
        return;
    problem.SetResultTree(nullptr, true);
    problem.SetResultTree(kept, false);
}

void ResultTreeKeeper::Release()
{
    if (!armed)
        return;
    armed = false;
    // If the problem holds the kept tree again, deleting it would leave a dangling pointer.
    if (kept != problem.ResultTree())
        Node_Object::DeleteSubtree(kept);
}

SideRunKeeper::SideRunKeeper(Data &problem) : problem(problem), kept(problem.ResultTree()) {}

SideRunKeeper::~SideRunKeeper()
{
    // An equal pointer means the problem still holds its own tree, which goes back below.
    if (problem.ResultTree() != kept)
        Node_Object::DeleteSubtree(problem.ResultTree());
    problem.ResetState(false);
    problem.SetResultTree(kept, false);
}
