// The sum rules: the staged machine of a sum (type Plus).
#pragma once

class NodeSimplifier;
class Node_Object;

// The staged machine of a sum. Returns the node that stands in its place.
Node_Object *SimplifySum(NodeSimplifier &simplifier, Node_Object *node);
// a + b → their sum, for the first run of adjacent numbers of the sum, as a
// step; the node in the sum's place comes back through the reference.
void AddNumericalTerms(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed);
