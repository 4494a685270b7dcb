// Rationalising denominators and the standard complex form of a fraction.
#pragma once

class FractionRules;
class Node_Object;

// What a denominator needs to be made rational or real.
enum class DenominatorKind {
    RadicalFactor = 0, // a radical, or a product with one: the completing radical
    SquareRootSum = 1, // a + b with square roots: the conjugate
    CubeRootSum = 2,   // a + b with cube roots: a^2 - a·b + b^2
    ThreeTermSum = 3,  // a + b + c with square roots: (a + b) - c
    ImaginaryUnit = 5, // i, or a product with an imaginary factor: i
    ComplexSum = 6,    // a + b·i: the conjugate
    ComplexFactor = 7, // a product with a complex factor: that factor's conjugate
    Other = 8,         // nothing to do
};

DenominatorKind ClassifyDenominator(const Node_Object *denominator);
// The index all radical terms of the sum share; 0 when they differ or
// there are none.
double CommonRootIndex(const Node_Object *sum);
// Stage 9: a fraction that stands alone or as a side of a relation has
// numerator and denominator multiplied by what makes the denominator
// rational or real, as a step. Unchanged, the fraction's counter moves past
// the next stage.
void RationalizeDenominator(FractionRules &rules, Node_Object *&fraction, bool &changed);
// Stage 10: a denominator (a + b)·(a - b) → a^2 - b^2, or
// (a + b)·(a^2 - a·b + b^2) → a^3 + b^3 (and (a - b)·(a^2 + a·b + b^2)
// → a^3 - b^3), as a step, only when the second bracketed sum is the
// conjugate or the completion of the first; other denominator products
// (and a numerator product) get one pass of the product rules instead.
void ConjugateProductToPowers(FractionRules &rules, Node_Object *&fraction, bool &changed);
// Stage 11: (A + B·i)/C → A/C + (B/C)·i for a fraction that stands alone
// or as a side of a relation, with exactly one imaginary numerator term.
void SplitComplexFraction(FractionRules &rules, Node_Object *&fraction, bool &changed);
