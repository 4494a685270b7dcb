// The radical rules: the staged machine of a radical (type Root), which takes factors out of a
// radical, reduces index and exponents, joins nested radicals and writes radicals of powers as
// powers.
#pragma once

#include <QStringList>

class NodeSimplifier;
class Node_Object;

// The staged machine of a radical. Returns the node that stands in its place.
Node_Object *SimplifyRadical(NodeSimplifier &simplifier, Node_Object *node);

// The base cannot be negative as the radical rules read it: letters are
// taken positive (those in solvedFor have no sign to take), and a sum with
// a term whose sign is '-', 8x - 9, may change its sign.
bool ReadAsNonNegative(const Node_Object *node, const QStringList &solvedFor);

// Complex numbers are off and the tree holds an even root of a negative
// number (√(-3)), which no rule can write as a real number.
bool HoldsNonRealRadical(Node_Object *tree);

// term/index would reduce to a whole expression, or to a fraction whose
// numerator is larger than its denominator: the factor raised to term
// holds something that leaves the radical. Numbers, and products led by a
// number, are read; any other term does not count.
bool IsWholeMultipleOfIndex(const Node_Object *term, const Node_Object *index);

// factor, a bracket among the factors of a radicand, holds powers each of
// which leaves the radical whole, and no other factor of the radicand leaves
// any of itself: the bracket is already the group of removable factors that
// GroupRemovableFactors would make (√((2^2·3^2)·x)), and the radical is
// distributed over it as it stands.
bool IsRemovableGroup(const Node_Object *factor);

// a and b, like factors of a product under a radical of a whole index n, are
// A^(k·n) and A^r with 0 < r < n (A alone for r = 1): joined as A^(k·n + r)
// they would only be split apart by the radical once more, √(a^2·a) →
// √(a^3) → √(a^2·a), so the radical takes A^(k·n) out as they stand.
bool RadicalSplitsApartAgain(const Node_Object *product, const Node_Object *a,
                             const Node_Object *b);

// The stage rules: the radical by reference (the node in its place comes
// back through it) and the changed flag, set when the rule rewrote.
// A^(B+C) → A^B·A^C under the radical, where a term of the exponent leaves it.
void SplitRadicandExponents(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed);
// A^e → A^(e-r)·A^r, r the remainder of e by the index; factors whose
// exponent the index divides are marked to leave the radical.
void SplitRemovableFactors(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed);
// The marked factors grouped first: root(A·B·C) → root((A·C)·B). When none
// or all are marked, the distribution's stage is skipped.
void GroupRemovableFactors(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed);
// root(A·B) → root(A)·root(B); root(A/B) → root(A)/root(B).
void DistributeRadical(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed);
// root[4](x^2·y^6) → root[4/2](x^(2/2)·y^(6/2)): index and whole exponents
// over their greatest common divisor; later passes reduce the fractions.
void ReduceIndexByGCF(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed);
// root[C](root[B](A)) → root[C·B](A).
void CombineIndexes(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed);
// root[N](A^B) → (A^B)^(1/N), except under a fraction bar.
void RootOfPowerToExponent(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed);
// A radical of whole numbers (a product or power of them) whose value is a
// perfect power of the index becomes its root; a power of numbers none of
// whose primes could leave it is evaluated under the radical.
void EvaluateRadicalOfNumbers(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed);
// A visible index 2 is hidden.
// √(a + b√c) → √d ± √e (halves written √(2n)/2) when a² − b²c is a
// perfect square: a value put back into a radical equation comes to such
// radicands, and denested they leave sums of like radicals.
void DenestSquareRoot(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed);
void HideIndexTwo(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed);
