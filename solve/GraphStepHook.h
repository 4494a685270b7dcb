// The graphing step of a pass in graph mode: the graphing work lives above the solver, and the
// problem carries the one its page hands it.
#pragma once

#include "expr/Data.h"
#include "expr/RuleOutcome.h"
#include "simplify/StepContext.h"

class Node_Object;

// Reached through the problem of the pass (Data::graphing); a problem
// without one graphs nothing.
class GraphStepHook
{
public:
    virtual ~GraphStepHook();
    // One graphing step on root with the pass's context; root may be
    // replaced. The outcome tells whether the step changed the tree and
    // carries the message it stopped with, which the step pass makes the
    // problem's pending message.
    virtual RuleOutcome GraphingStep(StepContext &context, Node_Object *&root) = 0;
    // Whether node stands in a graphable form, and its graph kind: the
    // graph variables are assigned afresh from node, and the problem keeps
    // them.
    virtual bool Classify(StepContext &context, Node_Object *node, int &kind);
    // Assigns the graph variables afresh from node (the problem keeps them
    // and their count) and returns the number of distinct variables.
    virtual int AssignVariables(StepContext &context, Node_Object *node);
};
