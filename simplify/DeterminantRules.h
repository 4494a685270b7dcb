// The determinant of a matrix, by its staged steps.
#pragma once

class NodeSimplifier;
class Node_Object;

// The steps of a determinant. Returns the node that stands in its place.
Node_Object *SimplifyDeterminant(NodeSimplifier &simplifier, Node_Object *node);
