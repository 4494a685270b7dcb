// The step pass as the rules run it privately; the pass itself lives above them, in the solver.
#pragma once

class Node_Object;
class StepContext;

// One step pass with context over root (as the solver's RunStepPass);
// returns what now stands for the tree, the context's changed flag tells
// whether the pass rewrote anything. The pass dispatches to the solver and
// the graphing, which sit above the rules: it is the one the context
// carries.
Node_Object *RunPrivatePass(StepContext &context, Node_Object *root);
