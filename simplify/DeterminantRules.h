// The determinant of a matrix, by its staged steps.
#pragma once

class NodeSimplifier;
class Node_Object;

// The steps of a determinant. Returns the node that stands in its place.
Node_Object *SimplifyDeterminant(NodeSimplifier &simplifier, Node_Object *node);

// The sum of the signed products element · minor along the top row of a
// square determinant of size 3 or more, zero elements included; the
// determinant itself is left as it is. The minors are determinants again.
Node_Object *ExpandDeterminantByTopRow(const Node_Object *determinant);
