// The power rules: the staged machine of a power (type Power).
#pragma once

class NodeSimplifier;
class Node_Object;

// The staged machine of a power. Returns the node that stands in its place.
Node_Object *SimplifyPower(NodeSimplifier &simplifier, Node_Object *node);
