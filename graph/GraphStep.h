// The single entry of the graphing process: one rewriting step towards the graphable form of a line.
#pragma once

class Node_Object;
class VariableScope;

// One step of the graphing process on root (which the step may replace);
// changed is set when it rewrote the tree.
void GraphStep(VariableScope &scope, Node_Object *&root, bool &changed);
