// Quadratic trinomials A·R^2 + B·R + C: arranged, the square made explicit, and factored by
// splitting the middle term or solved by the quadratic formula.
#pragma once

#include <QString>

class FactoringRules;
class Node_Object;

// Factoring state 8: the three terms put in the order square, middle,
// constant and the leading term made positive, as one step. Leaves 9
// (reordered, square not explicit, or completing the square), 10 (ready),
// 11 (not three terms), 26 (no order), 32 (quadratic solving switched off
// by the package, with the pending message 256). A trinomial that fits no
// order while the problem factors switches the problem to the quadratic
// formula once and is tried again.
void ArrangeQuadraticTrinomial(FactoringRules &rules, Node_Object *&sum, bool &changed);
// Factoring state 9: A·(R)^2 + B·R + C with the square written out (for
// completing the square, (A·(R)^2 + B·R) + C), a step when it had to be.
// Leaves 10, 29 (completing the square), 11 or 26.
void MakeTrinomialSquareExplicit(FactoringRules &rules, Node_Object *&sum, bool &changed);
// Factoring state 10: B·R split into P·R + M·R (P + M = B, P·M = A·C, both
// whole expressions) for grouping (state 11); or, for the left side of an
// equation whose right side is 0 solved by the quadratic formula, the
// equation replaced by the two roots R_1 = …, R_2 = …. Split numbers that
// are not whole end factoring (32).
void FactorQuadraticTrinomial(FactoringRules &rules, Node_Object *&sum, bool &changed);

// The parts a match read off a trinomial A·R^2 + B·R + C, as copies the
// parts own: the coefficients A and B (B with the sign that makes B·R the
// middle term) and R with the sign '+'.
struct TrinomialParts
{
    TrinomialParts() = default;
    TrinomialParts(const TrinomialParts &) = delete;
    TrinomialParts &operator=(const TrinomialParts &) = delete;
    ~TrinomialParts();
    Node_Object *a = nullptr;
    Node_Object *b = nullptr;
    Node_Object *r = nullptr;
};

// Tests the three-term sum in order (digits: positions of the square,
// middle and constant terms), after the square and middle terms of that
// order are normalized in place (NormalizeTrinomialTerm; the rewrite stays
// whether or not the order matches). found: the terms form A·R^2 + B·R + C (with
// requireFactorable, one whose discriminant is a perfect square, and in an
// equation with numbers A and B). discriminant receives a new node (the
// root of the discriminant when factorable, else B^2 − 4·A·C) or null.
// With index 0 and a state of 9 or more a found sum is rebuilt as
// A·(R)^2 + B·R + C (grouped for completing the square) and sum follows.
// R is never a number alone, and holds the variable solved for wherever
// the sum does. parts, when given, receives copies of A, B and R.
void MatchQuadraticTrinomial(FactoringRules &rules, Node_Object *&sum, Node_Object *&discriminant,
                             const QString &order, bool requireFactorable, bool &found,
                             bool &needsExplicit, int index, TrinomialParts *parts = nullptr);
// A term of a trinomial with its numeric exponent parts split off, so that
// a square or a middle term shows: a power A^(n + x) becomes A^n·A^x (A^n
// evaluated); a product has each factor split so, is flattened, and its
// numbers multiplied into one leading number. term follows the
// replacement; true when it rewrote.
bool NormalizeTrinomialTerm(FactoringRules &rules, Node_Object *&term);
// The node is a side of an equation solved by the quadratic formula.
bool UsesQuadraticFormula(FactoringRules &rules, const Node_Object *node);
// The node is a side of an equation solved by completing the square.
bool UsesCompletingSquare(FactoringRules &rules, const Node_Object *node);
// A whole expression: letters, whole numbers, and sums, products, brackets
// and powers of them; no fractions or radicals.
bool IsIntegralExpression(const Node_Object *node);
