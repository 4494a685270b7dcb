// One solving step on a relation, a system or the problem's result tree.
#include "solve/SolveStep.h"

void SolveStep(SolveScope &, Node_Object *&, bool &)
{
    // The solver's dispatch comes with the solver; until then a relation
    // takes no step.
}
