// Systems of linear equations: the entry from the solve step, the two-equation machine and the
// inconsistent and dependent ends.
#pragma once

#include "expr/RuleOutcome.h"
#include "solve/SolveScope.h"

#include <QString>

class Node_Object;
class StepContext;
struct SolverRecord;

// One step of the two-equation machine on the system; the system's stage
// counter is the state it resumes at in the next pass. Returns the message
// the machine stopped with.
RuleOutcome SolveTwoEquationSystem(Node_Object *&system, SolverRecord &record,
                                   const QString &names);
// A false constant equation makes every name a member of the empty set;
// otherwise identities go and every name that no equation isolates becomes
// a member of the real numbers. Result code NoSolution or EveryValueSolves.
void FinishSystem(Node_Object *&system, SolveScope &scope, StepContext *context, bool &changed);
// The answer of a dependent (EveryValueSolves) or inconsistent (NoSolution) two-equation system
// from a result code; check mode and result tree are cleared first and set
// again with the answer. Other codes change nothing more.
void FinishTwoEquationSystem(SolverRecord &record, SolveEnd code, const QString &names,
                             Node_Object *&system);
