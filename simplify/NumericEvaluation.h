// Numeric evaluation in Real arithmetic: operations on numbers become one number.
#pragma once

class NodeSimplifier;
class Node_Object;

// The numeric rules of the node's type; a node with nothing to evaluate is
// done. Returns the node that stands in its place.
Node_Object *EvaluateNumeric(NodeSimplifier &simplifier, Node_Object *node);
