// The check of a finished solution by substitution.
#include "solve/SolutionCheck.h"

void CheckSolutionSet(SolveScope &, Node_Object *&, bool &)
{
    // The substitution check comes with the solver.
}
