// Step texts of expansion: a product arranged, two factors multiplied out, a binomial raised to a
// power, a base repeated as a factor, a difference of squares.
#pragma once

#include "app/Translators.h"

class Explanation;
class Node_Object;

// A translation context with no instances; each builder writes the HTML of
// the step it is given and never changes the caller's tree.
class ExplanationExpand
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationExpand)

public:
    ExplanationExpand() = delete;

    // The target is the arranged product.
    static void ArrangeForExpansion(Explanation &step);
    // first times the sum second; firstWasSum: first was a bracketed sum.
    // moreFactors: the product holds further factors besides the two.
    static void MultiplyExpressions(Explanation &step, Node_Object *first, Node_Object *second,
                                    bool firstWasSum, bool moreFactors);
    // "the k-th term is a product of a and b".
    static void ProductOfParts(Explanation &step, int k, Node_Object *a, Node_Object *b);
    // (A + B)^n with copies of A and B.
    static void BinomialPower(Explanation &step, Node_Object *a, Node_Object *b, int n);
    // The target is the new product of n copies of the base.
    static void RepeatBase(Explanation &step, int n);
    // result is A^2 - B^2.
    static void DifferenceOfSquaresProduct(Explanation &step, Node_Object *result);
};
