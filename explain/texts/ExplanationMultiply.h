// Step texts of the product rules: factors organised into groups of like factors, like factors
// combined, numbers multiplied, unit factors dropped, brackets removed, radicals combined,
// fractions multiplied.
#pragma once

#include "app/Translators.h"

class Explanation;
class Node_Object;

// A translation context with no instances; each builder writes the HTML of
// the step it is given, reading its example from the step's target.
class ExplanationMultiply
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationMultiply)

public:
    ExplanationMultiply() = delete;

    static void NumericalFactorsMultiplied(Explanation &step);
    // count factors 1 removed; zeroCase: a factor 0 made the term 0.
    static void RemoveUnitFactors(Explanation &step, int count, bool zeroCase);
    // negativeFactors: how many factors gave their sign to the term.
    static void RemoveParentheses(Explanation &step, int negativeFactors);
    // The target is the new radical (or a product ending in it).
    static void CombineRadicals(Explanation &step, bool differentIndexes);
    // Powers of numbers to one exponent multiplied under it: the target is
    // the new power (or a product holding it), exponent the common one.
    static void CombineEqualExponents(Explanation &step, Node_Object *exponent);
    // The target is the new fraction; showRule opens with the rules used.
    static void MultiplyFractions(Explanation &step, bool showRule, bool nonFractionFactors,
                                  bool twoFractions);
    // The target is the organised product.
    static void OrganizeFactors(Explanation &step, bool numbersMoved, bool complexMoved,
                                bool logsMoved, bool regrouped);
    // before is the product as it was, its groups still linked.
    static void CombineLikeFactors(Explanation &step, Node_Object *before, bool numbersMultiplied);
};
