// Keeps the state of a problem that a private run may change, and puts it back at its end.
#include "graph/ProblemStateKeeper.h"

#include "expr/Data.h"

ProblemStateKeeper::ProblemStateKeeper(Data *problem)
    : problem(problem), result(problem->resultTree), checkMode(problem->checkMode),
      pendingMessage(problem->pendingMessage), explanationAnchor(problem->explanationAnchor),
      chosenVariable(problem->chosenVariable), solveFor(problem->solveFor),
      variableName1(problem->variableName1), variableName2(problem->variableName2)
{
    problem->resultTree = nullptr;
}

ProblemStateKeeper::~ProblemStateKeeper()
{
    problem->SetResultTree(result, true);
    problem->checkMode = checkMode;
    problem->pendingMessage = pendingMessage;
    problem->explanationAnchor = explanationAnchor;
    problem->chosenVariable = chosenVariable;
    problem->solveFor = solveFor;
    problem->variableName1 = variableName1;
    problem->variableName2 = variableName2;
}
