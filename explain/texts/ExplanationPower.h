// Step texts of the power rules: special cases and the evaluation of numeric powers.
#pragma once

#include "app/Translators.h"

class Explanation;
class Node_Object;

// A translation context with no instances. Nodes passed in stay the
// caller's; the pictures are typeset copies.
class ExplanationPower
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationPower)

public:
    ExplanationPower() = delete;

    // 0^A = 0; exponent is the A of the example.
    static void ZeroBase(Explanation &step, Node_Object *exponent);
    // 1^A = 1 or A^0 = 1 (the root of 1 for a radical); value is the A of
    // the example: the exponent for a base of 1, the base otherwise.
    static void ZeroExponentOrOneBase(Explanation &step, bool oneBase, bool zeroExponent,
                                      Node_Object *value, bool radical);
    // A^1 = A; the target is the former base.
    static void ExponentOne(Explanation &step);
    // |A|^(2N) = A^(2N).
    static void EvenPowerOfAbsoluteValue(Explanation &step);
    // (-A)^N with a whole N: the target is the power with its base made
    // positive.
    static void NegativeBase(Explanation &step, bool even);
    // (A^B)^C = A^(B*C); a, b and c as they stand in the new power.
    static void PowerOfPower(Explanation &step, Node_Object *a, Node_Object *b, Node_Object *c);
    // power is a copy of the power before its evaluation.
    static void EvaluatePower(Explanation &step, Node_Object *power);
    // (-A)^N = A^N * (-1)^N; power is a copy of the power before the rewrite.
    static void SeparateComplexFactor(Explanation &step, Node_Object *power);
    // (A*B)^C = A^C * B^C; copies of the base product and the exponent.
    static void DistributeOverProduct(Explanation &step, Node_Object *base, Node_Object *exponent);
    // (A/B)^C = A^C/B^C; copies of the base fraction and the exponent.
    static void DistributeOverFraction(Explanation &step, Node_Object *base, Node_Object *exponent);
    // A^(-B) = 1/A^B; the target is the new fraction.
    static void NegativeExponent(Explanation &step);
    // A^(x-y) = A^x/A^y; the target is the new fraction.
    static void NegativeExponentPart(Explanation &step);
    // A^(x+y) = A^x * A^y; the target is the new product of two powers.
    static void ExponentSumToProduct(Explanation &step);
    // (A + B)^(2*N) = ((A + B)^2)^N; power is the new power.
    static void EvenPowerOfBinomial(Explanation &step, Node_Object *power);
    // The base -1 under an even root (kind 1 or 2), or a power of the
    // imaginary unit (kind 3); n is the old exponent's denominator, or the
    // exponent itself.
    static void MinusOneRoot(Explanation &step, int kind, int n);
};
