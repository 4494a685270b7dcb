// The rule object of fractions and divisions, and the staged machines of the two node types.
#pragma once

#include "simplify/FactoringRules.h"

class Node_Object;
class StepContext;

// Holds the pass's context and a factoring rule object of its own for the
// fraction rules.
class FractionRules
{
public:
    // Inline: a rule set is made for every pass and every private one.
    explicit FractionRules(StepContext *context) : context(context), factoringRules(context) {}

    StepContext *context; // not owned; may be null outside a pass
    FactoringRules factoringRules;
};

// The staged machine of a fraction (type Dive); returns the node in its place.
Node_Object *SimplifyFraction(FractionRules &rules, Node_Object *node);
// The staged rules of a division (type Divide); returns the node in its place.
Node_Object *SimplifyDivide(FractionRules &rules, Node_Object *node);

// A/0 → message 43 (tree unchanged); A/1 → A; 0/A → 0. fraction follows
// the node in its place.
void SimplifyTrivialFraction(FractionRules &rules, Node_Object *&fraction, bool &changed);
// (−A)/B → −(A/B), A/(−B) → −(A/B), (−A)/(−B) → A/B; a sum whose terms are
// all negative counts as negative.
void FractionSigns(FractionRules &rules, Node_Object *&fraction, bool &changed);
// (A/B)/C or A/(C/D) → A ÷ B, the division node; at visibility None, Low
// and Medium at once the product of the next rule, in the same step.
void ComplexFractionToDivision(FractionRules &rules, Node_Object *&fraction, bool &changed);
// (A/B) ÷ (C/D) → (A/B)·(D/C); a bracket's own minus stays with its operand.
void DivisionToMultiplication(FractionRules &rules, Node_Object *&division, bool &changed);
// a·X/b → (a/b)·X when a or b is a decimal.
void DivideDecimalCoefficient(FractionRules &rules, Node_Object *&fraction, bool &changed);
// (g·a)/(g·b) → a/b for the greatest common divisor g of the whole numbers
// leading the numerator and the denominator.
void ReduceFraction(FractionRules &rules, Node_Object *&fraction, bool &changed);
