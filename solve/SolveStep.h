// One solving step on a relation, a system or the problem's result tree.
#pragma once

class Node_Object;
class SolveScope;

// Hands the tree to the equation, inequality or system solver; root may be
// replaced; changed is set when the step rewrote the tree.
void SolveStep(SolveScope &scope, Node_Object *&root, bool &changed);
