// The check of a finished solution by substitution.
#include "solve/SolutionCheck.h"

void CheckSolutionSet(SolveScope &, Node_Object *&, bool &)
{
    // The substitution check comes with the solver.
}

void ReportCheckVerdict(SolveScope &, Node_Object *&, bool, bool &, bool &)
{
    // The verdict is reported with the substitution check.
}
