// Step texts of the equation solver: moving terms, dividing, switching sides, the non-linear steps.
#pragma once

#include "app/Translators.h"

class Explanation;
class Node_Object;

// A translation context with no instances.
class ExplanationEquation
{
    QUELVAR_DECLARE_TR_FUNCTIONS(ExplanationEquation)

public:
    ExplanationEquation() = delete;

    // The step's target is the relation; on an inequality the denominator's
    // sign is known (negativeDenominator: the numerator's sign changes).
    static void DropDenominator(Explanation &step, bool negativeDenominator = false);
    // A relation without a variable, its sides simplified, holds or not.
    static void StatementVerdict(Explanation &step, bool holds);

    // moved is the sum of the moved terms, each with its changed sign: the
    // first fromLeft from the left side, the others from the right side.
    // The wording follows the target relation (an equation or not).
    static void MoveTerms(Explanation &step, Node_Object *moved, int total, int fromLeft,
                          bool nonLinear, bool radical, bool elimination, bool graphable);
    // count equal terms removed; the caller lists them with TermPicture.
    static void RemoveEqualTerms(Explanation &step, int count);
    static void TermPicture(Explanation &step, Node_Object *term);
    static void ClearDenominators(Explanation &step, Node_Object *lcd);
    static void SwitchSides(Explanation &step);
    // The wording follows relation; the step's target is its left side.
    static void FactorLeftSide(Explanation &step, Node_Object *relation);
    // A negative coefficient of an inequality adds the notice that the
    // sign has changed.
    static void DivideByCoefficient(Explanation &step, Node_Object *coefficient);
    static void MakeVariablePositive(Explanation &step);
    // The target is the system of factor equations (or the relation).
    static void ZeroProductTheorem(Explanation &step, bool inequality);
    static void ExponentiateByReciprocal(Explanation &step, Node_Object *exponent,
                                         bool twoSolutions, bool zeroBase);
    // The exponents are the target relation's two sides.
    // basesDiffer: a^f = b^f with a ≠ b, which becomes f = 0.
    static void EquateExponents(Explanation &step, bool basesDiffer = false);
    static void DropNegativeSign(Explanation &step);
    // The sides of an exponential equation written as powers of one base
    // (2^x = 1 → 2^x = 2^0).
    static void BasesMadeEqual(Explanation &step);
    // The powers of an exponential equation gathered by their bases
    // (A·B = C·D → A/C = D/B).
    static void PowersRegrouped(Explanation &step);
    // A relation without the variable brought to left − right = 0.
    static void RightSideSubtracted(Explanation &step);
    // Both sides multiplied (or divided) by factor, at the user's choice.
    static void BothSidesScaled(Explanation &step, Node_Object *factor, bool multiply);
};
