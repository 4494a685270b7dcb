// The graphing state machine of one relation: its state lives in the relation node, so each call
// resumes where the last one stopped.
#pragma once

#include "expr/RuleOutcome.h"

class Node_Object;
class StepContext;
class VariableScope;

// The state that splits y = (m·x + b)/D into its explicit coefficients: the
// line path goes on from here once the vertical variable stands alone.
constexpr int kExplicitCoefficientsState = 6;

// Leaves graph work: clears the context's graph flag, and returns the stop
// with the message.
RuleOutcome LeaveGraphingWith(StepContext *context, int message);

// Runs the relation's states from its stage until one step rewrites it
// (the outcome's change), the graphable form is reached (the relation's
// done flag) or a state fails (failed; message 124 returned when explanations are on and
// the problem has one line). A rewriting step leaves the state where it
// was, so the next call tries it again. Returns the message the relation
// is refused with.
RuleOutcome RunGraphingStates(VariableScope &scope, Node_Object *&relation, bool &failed);
