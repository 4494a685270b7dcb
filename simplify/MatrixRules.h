// Matrix arithmetic: the rules of matrices and their rows.
#pragma once

class NodeSimplifier;
class Node_Object;

// The rules of a matrix (type Matrix) or a matrix row (type MatrixRow);
// the node itself stays in its place.
void SimplifyMatrix(NodeSimplifier &simplifier, Node_Object *node);
