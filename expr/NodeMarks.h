// The meanings of a node's mark: a sum's factoring state, and the marks rules leave for later
// rules.
#pragma once

// A node's mark. On a sum being factored it is the factoring state: the
// method the dispatcher runs next, in the dispatcher's order (the numbers
// are that order, and the group loops compare states by it). Other nodes
// carry a mark one rule family leaves for a later rule.
enum class NodeMark : int {
    // Every node's mark after construction.
    Plain = 1,

    // --- The factoring states of a sum ---
    // Prime factors of the integers, where they let a common factor show.
    FirstFactoring = 1,
    // a·g + b·g → g·(a + b).
    CommonFactor = 2,
    // A^n ± B^n: powers written out, the positive term first.
    PreparePowerDifference = 3,
    // A^n − B^n → (A − B)·(A^(n−1) + … + B^(n−1)), and sums of odd powers.
    FactorPowerDifference = 4,
    // The square or cube of a binomial written in expansion order.
    ArrangeSquareOrCube = 5,
    // A^2 + 2·A·B + B^2 with A and B explicit.
    WriteSquareTermsExplicitly = 6,
    // A^2 + 2·A·B + B^2 → (A + B)^2, and the cube.
    FactorBinomialPower = 7,
    // Three terms in the order A·R^2 + B·R + C, the leading term positive.
    ArrangeQuadraticTrinomial = 8,
    // A·(R)^2 + B·R + C with the square written out.
    MakeTrinomialSquareExplicit = 9,
    // B·R split into P·R + M·R, or the roots by the quadratic formula.
    FactorQuadraticTrinomial = 10,
    // Four terms put in an order that groups 2+2 or 3+1.
    RearrangeTwoTwo = 11,
    // (a·x + a·y) + (b·x + b·y) → a·(x + y) + b·(x + y).
    FactorTwoTwo = 12,
    // (A^2 + 2·A·B + B^2) − C^2 → (A + B)^2 − C^2.
    FactorSquarePlusOne = 13,
    // The groups are factored: the common factor comes next.
    Grouped = 14,
    // Five terms put in an order that groups 3+2.
    RearrangeThreeTwo = 15,
    // (A^2 + 2·A·B + B^2) + (c·A + c·B) → (A + B)^2 + c·(A + B).
    FactorThreeTwo = 16,
    // Six terms tried as the square of a trinomial.
    TryTrinomialSquare = 18,
    // A^2 + B^2 + C^2 + 2·A·B + 2·B·C + 2·A·C → (A + B + C)^2.
    FactorTrinomialSquare = 19,
    // Six terms put in an order that groups 3+3.
    RearrangeThreeThree = 20,
    // (a·x + a·y + a·z) + (b·x + b·y + b·z) → a·(x + y + z) + b·(x + y + z).
    FactorThreeThree = 21,
    // The groups are factored, as Grouped; no method leads here, but the
    // dispatcher and the factoring tests still read it.
    GroupedAlike = 22,
    // Six terms put in an order that groups 3+2+1.
    RearrangeThreeTwoOne = 23,
    // (A^2 + 2·A·B + B^2) + (c·A + c·B) + d, the first two groups factored.
    FactorThreeTwoOne = 24,
    // A^2 + B^2 → A^2 + 2·A·B + B^2 − 2·A·B, 2·A·B a perfect square.
    CompleteSumOfSquares = 25,
    // A^2 + A·B + B^2 → A^2 + A·B + B^2 + A·B − A·B, A·B a perfect square.
    CompleteTrinomialSquare = 26,
    // P + R + Q + T − T → P + R + T + Q − T.
    MovePositiveLikeTerm = 27,
    // P + R + T + Q − T → P + 2·T + Q − T.
    CombineCompletingTerms = 28,
    // (a·R^2 + b·R) + c: the coefficient out, then the square completed.
    CompleteSquareInTrinomial = 29,
    // The completed square folded.
    FoldCompletedSquare = 30,
    // a·x^2 + b·x + c + d → a·x^2 + b·x + (c + d), a trinomial to factor.
    TryConstantGroup = 31,
    // No method is left: the sum is factored as far as it goes.
    NoFactoringLeft = 32,

    // --- Marks other rules leave ---
    // A product a rule built to be shown as it stands (the a·d of a
    // determinant): the clean-up of the pass that built it keeps its factors
    // 1, and the product rules remove them later with a step of their own.
    // The clean-up puts the node's mark back to Plain.
    ShowAsBuilt = 45,
    // A node the rules leave unchanged.
    Keep = 101,
    // A radicand factor whose exponent is a whole multiple of the index, set
    // by the radical rules until the factor is grouped.
    RemovableRadicand = 102,
};

// The factoring state that follows state: a method that has done its part
// hands the sum on to the next method.
constexpr NodeMark NextFactoringState(NodeMark state)
{
    return static_cast<NodeMark>(static_cast<int>(state) + 1);
}
