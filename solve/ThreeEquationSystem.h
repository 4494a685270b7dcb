// The three-equation machine: ordering, substitution and elimination steps on a system of three
// linear equations.
#pragma once

#include "expr/RuleOutcome.h"

#include <QString>

class Node_Object;
struct SolverRecord;

// One step of the three-equation machine; the system's stage counter is the
// state it resumes at in the next pass. Returns the message the machine
// stopped with.
RuleOutcome SolveThreeEquationSystem(Node_Object *&system, SolverRecord &record,
                                     const QString &names);
