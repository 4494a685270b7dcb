// The inverse of a matrix by row operations.
#pragma once

#include "expr/RuleOutcome.h"

class Data;
class NodeSimplifier;
class Node_Object;
class StepContext;

// The steps of an inverse matrix [A | I]: one row operation per pass until
// the left half is the identity, then the right half. Returns the node that
// stands in its place.
Node_Object *SimplifyMatrixInverse(NodeSimplifier &simplifier, Node_Object *node);

// A^-1 (power is that power, its base a matrix): the first form of the
// inverse, or a stop with its message; for a singular matrix that message
// is kOfferDeterminant, on which the page offers to compute the
// determinant.
[[nodiscard]] RuleOutcome StartMatrixInverse(NodeSimplifier &simplifier, Node_Object *&power);
// The determinant (a new tree of no line) of the matrix whose inverse the
// line's root asks for; null when the root is no power of a matrix.
Node_Object *InverseDeterminant(const Node_Object *root);

// Whether node is a square matrix whose determinant, computed silently by
// the ordinary determinant steps, is 0.
bool HasZeroDeterminant(StepContext &context, const Node_Object *node);

// The first form of the inverse of the square matrix A (a new node): [a^-1]
// for 1 by 1, (1/(a·d − b·c))·[d −b; −c a] for 2 by 2, [A | I] otherwise.
// A's entries (1 by 1) or rows (3 by 3 and larger) move into it.
Node_Object *BuildInverseStart(Node_Object *matrix);

// The check line A·A^-1 after an inversion: the matrix of the first line's
// A^-1 times the last line's matrix, appended as the current line.
void AppendInverseCheckLine(Data &problem);
