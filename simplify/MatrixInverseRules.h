// The inverse of a matrix by row operations.
#pragma once

class NodeSimplifier;
class Node_Object;

// The steps of an inverse matrix. Returns the node that stands in its place.
Node_Object *SimplifyMatrixInverse(NodeSimplifier &simplifier, Node_Object *node);
