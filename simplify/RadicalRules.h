// The radical rules: the staged machine of a radical (type Root).
#pragma once

class NodeSimplifier;
class Node_Object;

// The staged machine of a radical. Returns the node that stands in its place.
Node_Object *SimplifyRadical(NodeSimplifier &simplifier, Node_Object *node);
