// Resetting and taking over the step state of a problem.
#include "expr/StepState.h"

#include "expr/Node_Object.h"

// Even a full reset leaves some fields as they are, among them runFailed, solveForAsked,
// variableCount, simpleRelation and the run's view level, notation and arithmetic.
void StepState::ResetState(bool full)
{
    pendingMessage = kNoMessage;
    explanationAnchor = -1;
    chosenVariable = -1;
    solutionSplit = false;
    nonRealSolutions = false;
    expansionStarted = false;
    expansionDone = false;
    factoringPending = false;
    factored = false;
    expanded = false;
    messagesSuppressed = false;
    checkMode = false;
    inverse = false;
    checkDone = false;
    inverseMatrixResult = false;
    noSumFactoring = false;
    noNumericEvaluation = false;
    manipulated = false;
    checkCounter = 0;
    // Callers that still need the tree keep the pointer across the reset
    // and put it back.
    resultTree = nullptr;
    if (full) {
        intervalSolution = false;
        alternatives = false;
        lcmMode = false;
        gcfMode = false;
        graphMode = false;
        solveFor.clear();
        variableName1.clear();
        variableName2.clear();
        runQuadraticMethod = -1;
    }
}

void StepState::CopyStepState(const StepState &other)
{
    // The whole-record assignment below also overwrites resultTree with other's pointer; without
    // this saved copy two problems would hold one tree and this problem's own would be lost.
    Node_Object *const ownResult = resultTree;
    *this = other;
    resultTree = ownResult;
    // RestoreStepState relies on this order: it sets the saved message only after this call has
    // cleared it.
    pendingMessage = kNoMessage;
}

void StepState::SetSolveFor(const QString &text)
{
    solveFor = text;
}

void StepState::SetVariableName(const QString &name, int which)
{
    if (which == 1)
        variableName1 = name;
    else
        variableName2 = name;
}

void StepState::SetResultTree(Node_Object *tree, bool deleteOld)
{
    // Passing the tree already held deletes nothing, so the pointer stored below stays valid.
    // Without deleteOld the old tree is merely dropped, and a caller that needs it must hold its
    // pointer.
    if (deleteOld && resultTree && resultTree != tree) {
        Node_Object::Unlink(resultTree, false);
        Node_Object::DeleteSubtree(resultTree);
    }
    resultTree = tree;
}
