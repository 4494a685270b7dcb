// The radical rules: the staged machine of a radical (type Root).
#pragma once

class NodeSimplifier;
class Node_Object;

// The staged machine of a radical. Returns the node that stands in its place.
Node_Object *SimplifyRadical(NodeSimplifier &simplifier, Node_Object *node);

// A visible index 2 is hidden, as a step.
void HideIndexTwo(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed);
