// The power rules that rewrite the form of a power: negative bases, powers of products and
// quotients, nested powers, negative exponents and even powers of complex binomials.
#pragma once

class NodeSimplifier;
class Node_Object;

// Each rule takes the node by reference (the node in its place comes back
// through it) and clears changed first, setting it when it rewrote.

// (-A)^N → A^N for an even N, -(A^N) for an odd one, as a step; N a whole
// number, a product led by one, or p/q with whole p and odd q (other
// exponents give the base no real sign rule). An even root of a negative
// base is separated instead: (-A)^(1/2) → A^(1/2)·(-1)^(1/2), and the same
// for a radical of even index; the base -1 is left to the imaginary unit.
// Radicals take the odd-index sign rule as well. A power that takes a
// minus inside a product is bracketed.
void NegativeBaseRules(NodeSimplifier &simplifier, Node_Object *&node, bool &changed);
// (A·B)^C → A^C·B^C and (A/B)^C → A^C/B^C, as a step; C may be anything.
// Within a product the raised factors join it, and node is the last of them.
void PowerOfProductOrQuotient(NodeSimplifier &simplifier, Node_Object *&node, bool &changed);
// (A^D)^C → A^(D·C), and (root(R))^C → root(R^C) for a C without a minus,
// as a step; below High visibility the new exponent is simplified at once,
// so that (x^2)^3 shows x^6.
void PowerOfPower(NodeSimplifier &simplifier, Node_Object *&node, bool &changed);
// A^(-B) → 1/A^B where the power stands alone (a product, power or
// radical above it handles its own negative exponents; a matrix's -1 is
// its inverse).
void NegativeExponentStage(NodeSimplifier &simplifier, Node_Object *&node, bool &changed);
// (a + b·i)^(2N) → ((a + b·i)^2)^N for numbers a, b and a whole N; the
// square itself is left to ExpandComplexSquare, which runs next only for
// such a binomial.
void SplitEvenComplexPower(NodeSimplifier &simplifier, Node_Object *&node, bool &changed);
// (a + b·i)^2 multiplied out; below High visibility finished at once.
void ExpandComplexSquare(NodeSimplifier &simplifier, Node_Object *&node, bool &changed);

// A base about to be raised gets brackets when the power would read
// otherwise: a negative letter or number, or anything but a letter, a
// number or a bracket. node may be linked into a tree or stand alone; it
// receives the bracket.
void WrapBase(Node_Object *&node);
