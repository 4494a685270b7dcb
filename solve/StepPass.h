// The step pass: one check, graphing, solving or simplifying step on a line, and the clean-up after
// it.
#pragma once

class Node_Object;
class StepContext;

// One pass over root (a line's root, or a subtree that stands for a whole
// expression) with the context's flags; returns what now stands for the
// tree. The context's changed flag tells whether the pass rewrote anything.
// The caller owns the tree before and after; rules replace and delete nodes
// inside it. The rules run the same pass privately (RunPrivatePass).
Node_Object *RunStepPass(StepContext &context, Node_Object *root);
