// Step texts of the fraction rules: trivial fractions, signs, complex fractions, division and
// reduction.
#pragma once

#include "app/Translators.h"

class Explanation;
class Node_Object;

// A translation context with no instances; each builder writes the HTML of
// the step it is given.
class ExplanationFraction
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationFraction)

public:
    ExplanationFraction() = delete;

    // kind 1: the denominator was 1; kind 2: the numerator was 0.
    static void TrivialFraction(Explanation &step, int kind);
    // The signs before the rule.
    static void CombineSigns(Explanation &step, bool numeratorNegative, bool denominatorNegative,
                             bool fractionNegative);
    // The target is the new division.
    static void ComplexFractionToDivision(Explanation &step);
    // The target is the product of the dividend and the reciprocal.
    static void DivideByReciprocal(Explanation &step);
    static void ReduceToLowestTerms(Explanation &step, Node_Object *commonFactor);
    // The target is the fraction before numerator and denominator were
    // multiplied by multiplier; kind is the denominator kind (0 a radical
    // factor, 1 and 3 square-root sums, 2 cube-root sums, 5 the imaginary
    // unit, 6 and 7 complex sums).
    static void RealDenominator(Explanation &step, Node_Object *multiplier, int kind);
    // (A + B*i)/C = A/C + (B/C)*i; the two new fractions.
    static void ComplexStandardForm(Explanation &step, Node_Object *realPart,
                                    Node_Object *imaginaryPart);
};
