// Leaf, bracket, absolute-value and mixed-number rules, and the silent clean-up of trivial parts.
#pragma once

class NodeSimplifier;
class Node_Object;

// The staged machine of a number. Returns the node that stands in its place.
Node_Object *SimplifyValue(NodeSimplifier &simplifier, Node_Object *node);
// The rules of a bracket. Returns the node that stands in its place.
Node_Object *SimplifyParenthesis(NodeSimplifier &simplifier, Node_Object *node);
// The rules of an absolute value. Returns the node that stands in its place.
Node_Object *SimplifyAbs(NodeSimplifier &simplifier, Node_Object *node);
// The rules of a mixed number. Returns the node that stands in its place.
Node_Object *SimplifyMixed(NodeSimplifier &simplifier, Node_Object *node);
// The constants e and pi as decimals where the settings ask for it;
// otherwise the literal is done.
Node_Object *ReplaceE(NodeSimplifier &simplifier, Node_Object *node);
Node_Object *ReplacePi(NodeSimplifier &simplifier, Node_Object *node);
// The silent clean-up: trivial factors, zero terms and unit powers go.
void RemoveTrivialities(NodeSimplifier &simplifier, Node_Object *&root);
