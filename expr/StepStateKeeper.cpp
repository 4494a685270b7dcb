// Sets a problem's step state aside while a run works on the problem itself, and puts it back.
#include "expr/StepStateKeeper.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"

StepStateKeeper::StepStateKeeper(Data &problem, ResultForRun result)
    : problem(problem), kept(problem)
{
    problem.resultTree = nullptr;
    if (result == ResultForRun::Copy && kept.resultTree) {
        problem.resultTree = kept.resultTree->CloneSubtree();
        Node_Object::ClearOwnerRecursive(problem.resultTree);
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
    static_cast<StepState &>(problem) = kept;
}

void StepStateKeeper::Release()
{
    if (!armed)
        return;
    armed = false;
    Node_Object::DeleteSubtree(kept.resultTree);
}

ResultTreeKeeper::ResultTreeKeeper(Data &problem) : problem(problem), kept(problem.resultTree)
{
    problem.resultTree = nullptr;
}

ResultTreeKeeper::~ResultTreeKeeper()
{
    if (!armed)
        return;
    problem.SetResultTree(nullptr, true);
    problem.resultTree = kept;
}

void ResultTreeKeeper::Release()
{
    if (!armed)
        return;
    armed = false;
    if (kept != problem.resultTree)
        Node_Object::DeleteSubtree(kept);
}

SideRunKeeper::SideRunKeeper(Data &problem) : problem(problem), kept(problem.resultTree) {}

SideRunKeeper::~SideRunKeeper()
{
    if (problem.resultTree != kept)
        Node_Object::DeleteSubtree(problem.resultTree);
    problem.ResetState(false);
    problem.resultTree = kept;
}
