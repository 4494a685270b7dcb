// The sum rules: the staged machine of a sum (type Plus).
#pragma once

class NodeSimplifier;
class Node_Object;

// The staged machine of a sum. Returns the node that stands in its place.
Node_Object *SimplifySum(NodeSimplifier &simplifier, Node_Object *node);
