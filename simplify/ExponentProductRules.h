// Products multiplied out where that finishes them: a product standing as an exponent, and products
// of sums that hold radicals or the imaginary unit.
#pragma once

class NodeSimplifier;
class Node_Object;

// a^(b·(c + d)) → a^(b·c + b·d) for a product of a leaf and a sum that is
// an exponent, unless the power is a side of an exponential equation
// (where the exponent's factors are wanted whole).
void DistributeExponentProduct(NodeSimplifier &simplifier, Node_Object *&product, bool &changed);
// (1 + √2)·(1 − √2) multiplied out: two sums holding radicals, a sum and
// another factor holding one, or a sum in a product with the imaginary unit.
void ExpandRadicalProducts(NodeSimplifier &simplifier, Node_Object *&product, bool &changed);
