// Step texts of absolute values: the modulus of a complex number, the definition, the cases of an
// equation.
#pragma once

#include "app/Translators.h"

class Explanation;

// A translation context with no instances; each builder reads the values
// of its example from the step's target.
class ExplanationAbsoluteValue
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationAbsoluteValue)

public:
    ExplanationAbsoluteValue() = delete;

    // The target is the new radical sqrt(A^2 + B^2).
    static void ComplexModulus(Explanation &step);
    // |r·i^q| = |r|: the target is |r|, or the number 1 for |i^q|; ofPower:
    // |(b·i)^q| = |b|^q, the target |b|^q.
    static void ModulusOfPowerOfImaginaryUnit(Explanation &step, bool ofPower = false);
    static void Definition(Explanation &step);
    // The target's first child is the first case equation a = b.
    static void TwoCases(Explanation &step);
    static void FourCases(Explanation &step);
};
