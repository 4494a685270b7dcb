// Step texts of the least common multiple and the greatest common factor of listed expressions.
#pragma once

#include "app/Translators.h"

class Explanation;

// A translation context with no instances; the target of the step is the
// result, a product of factors or a single factor.
class ExplanationLCMGCF
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationLCMGCF)

public:
    ExplanationLCMGCF() = delete;

    static void LeastCommonMultiple(Explanation &step);
    static void GreatestCommonFactor(Explanation &step);
};
