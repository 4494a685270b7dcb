// Trigonometric and logarithm rules, and the expansion pass of logarithms.
#pragma once

class NodeSimplifier;
class Node_Object;

// The staged machine of a logarithm. Returns the node that stands in its place.
Node_Object *SimplifyLog(NodeSimplifier &simplifier, Node_Object *node);
// The evaluation of a trigonometric function. Returns the node that stands in its place.
Node_Object *EvaluateTrigFunction(NodeSimplifier &simplifier, Node_Object *node);
// One step of the expansion pass of logarithms over the tree; changed is
// set when it rewrote something.
void ExpansionPass(NodeSimplifier &simplifier, Node_Object *&root, bool &changed);
