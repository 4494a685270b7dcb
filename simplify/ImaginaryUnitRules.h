// The imaginary unit in powers and radicals: even roots of -1 and powers of i.
#pragma once

class NodeSimplifier;
class Node_Object;

// What a power or radical is to the imaginary unit.
enum class ImaginaryPowerKind {
    None = 0,
    SquareRootOfMinusOne = 1, // root(-1), (-1)^(p/2) with an odd p
    EvenRootOfMinusOne = 2,   // root[2N](-1), (-1)^(p/(2N)) with an odd p, N > 1
    PowerOfImaginaryUnit = 3, // i^n, n a whole number
};

// A bracketed -1 as a power's base counts as -1; a power of i needs a
// whole exponent (i^2.5 is left alone rather than truncated).
ImaginaryPowerKind ClassifyImaginaryPower(const Node_Object *node);
// Rewrites a node that ClassifyImaginaryPower names, as a step: root(-1) and
// (-1)^(1/2) → i, (-1)^(p/2) → i^p for another odd p, root[2N](-1) →
// root[N](i), (-1)^(p/(2N)) → i^(p/N), i^n → 1, i, (-1) or (-i) by n
// modulo 4. Nothing in a tidy pass. node receives the result.
void ImaginaryUnitRule(NodeSimplifier &simplifier, Node_Object *&node, bool &changed);
