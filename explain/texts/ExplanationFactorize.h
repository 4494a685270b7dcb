// Step texts of polynomial factoring: prime factors, the greatest common factor, factoring by
// grouping, quadratic trinomials, powers and completing the square.
#pragma once

#include "app/Translators.h"

#include <QString>

#include <cstdint>
#include <vector>

class Explanation;
class Node_Object;

// A translation context with no instances; each builder writes the HTML of
// the step it is given.
class ExplanationFactorize
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationFactorize)

public:
    ExplanationFactorize() = delete;

    // primes: ascending, each as often as it divides value.
    static void PrimeFactorization(Explanation &step, const std::vector<std::uint64_t> &primes,
                                   std::uint64_t value);
    // The target is the new product: the GCF is every factor but the last.
    static void FactorOutGCF(Explanation &step);
    // Before a trinomial is factored: its terms put in descending degrees
    // (reordered), its leading term made positive (inverted).
    static void ArrangeTrinomial(Explanation &step, bool reordered, bool inverted);
    // The target is the trinomial A·(X)^2 + B·X + C whose square was made explicit.
    static void MakeSquareExplicit(Explanation &step);
    // middle was split into first and second.
    static void SplitMiddleTerm(Explanation &step, Node_Object *middle, Node_Object *first,
                                Node_Object *second);
    // copy is the binomial A^n ± B^n before it was factored.
    static void DifferenceOfPowers(Explanation &step, Node_Object *copy);
    // The target is the product a·(…) whose first factor a was factored out
    // of the terms of variable.
    static void CompleteSquareCoefficient(Explanation &step, const QString &variable);

    // --- Factoring by grouping ----------------------------------------------
    // The terms were rearranged so that the first two and the last two
    // factor, that the first three make a perfect square, or that the first
    // three and the last two (or three) factor.
    static void GroupingRearrangeTwoTwo(Explanation &step);
    static void GroupingRearrangePerfectSquare(Explanation &step);
    static void GroupingRearrangeThreeTwo(Explanation &step);
    static void GroupingRearrangeThreeThree(Explanation &step);
    static void GroupingRearrangeThreeTwoOne(Explanation &step);
    // The first two (three) and the last two terms were factored each on
    // their own; appended to the step's text.
    static void GroupingTwoAndTwo(Explanation &step);
    static void GroupingThreeAndTwo(Explanation &step);
    static void GroupingThreeAndThree(Explanation &step);
    // Six terms grouped 3 + 2 + 1; the first group is then factored with
    // texts of its own.
    static void GroupingThreeTwoOne(Explanation &step);
    // The next two terms of a 3 + 2 + 1 grouping share a factor that has
    // been taken out: the three parts read as a trinomial.
    static void GroupingThreeTwoOneTrinomial(Explanation &step);
    // The terms without the variable bracketed, so that the side is a
    // trinomial in the variable.
    static void GroupConstantTerms(Explanation &step);
    static void GroupLikeVariableTerms(Explanation &step);
    // Factor all: the target is the expression factored completely at once.
    static void FactoredCompletely(Explanation &step);
    // The target is the sum whose first term is the bracketed square of the
    // first three terms; appended.
    static void GroupingDifferenceOfSquares(Explanation &step);
    // The same when a GCF came out of the first three terms first: the
    // first term is the product GCF·(square); appended.
    static void GroupingDifferenceOfSquaresGCF(Explanation &step);
    // The target is the equation whose trinomial side is solved for x by the
    // quadratic formula; root is the first root (−B + √(B^2 − 4·A·C))/(2·A).
    static void QuadraticFormula(Explanation &step, Node_Object *x, Node_Object *root);
    // node stands where the binomial stood after its powers were made
    // explicit (explicit1, explicit2), its terms swapped (swap) or a minus
    // taken outside; difference tells a difference from a sum.
    static void PrepareDifferenceOfPowers(Explanation &step, Node_Object *node, bool explicit1,
                                          bool explicit2, bool swap, bool difference);

    // --- Squares and cubes of binomials, the square of a trinomial ----------
    // The target (a bracket looked through) holds the sum in expansion
    // order: three terms a square, four a cube, six the square of a
    // trinomial; any other count gets no text.
    static void ArrangeBinomialPower(Explanation &step);
    static void ArrangeTrinomialSquare(Explanation &step);
    // The target is the sum whose terms were written as A^2 + 2·A·B + B^2
    // (three terms) or the four terms of a cube, A and B the bases of its
    // first and last terms.
    static void MakeBinomialTermsExplicit(Explanation &step);
    // The target is (A + B)^n: n 2 or 3 names the rule; the example lines
    // follow for any n.
    static void BinomialPower(Explanation &step);
    // The target is (A + B + C)^2.
    static void TrinomialSquare(Explanation &step);
    // The target is the sum A^2 + 2·A·B + B^2 − 2·A·B made from A^2 + B^2.
    static void AddSubtractSquareCompletingTerm(Explanation &step);
    // The target is P + R + Q + T − T, R and T equal to A·B; appended.
    static void AddSubtractCompletingTerm(Explanation &step);
    // The target is P + R + T + Q − T.
    static void GroupPositiveLikeTerms(Explanation &step);
    // The target is P + 2·T + Q − T.
    static void CombineGroupedLikeTerms(Explanation &step);
};
