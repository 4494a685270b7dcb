// The parts of a fraction factored so that common factors show, and their numbers evaluated again
// where the fraction needs a finished value.
#pragma once

class FractionRules;
class Node_Object;

// A number, or a product led by one.
bool HasNumericCoefficient(const Node_Object *node);
// No child (seen through a bracket) is a sum.
bool HasNoSumFactor(const Node_Object *node);
// The fraction is a side of a relation facing a power or a fraction of powers.
bool IsExponentialEquationSide(const Node_Object *fraction);
// Both parts are whole numbers written with their digits alone that share no
// divisor but 1 (3/4): no search for a common factor can find one.
bool IsCoprimeWholeFraction(const Node_Object *fraction);
// With the numbers of its parts in their primes (on a copy), the parts share
// no factor but 1.
bool IsInLowestTerms(FractionRules &rules, const Node_Object *fraction);
// Whether the fraction's parts are to be factored where it stands: a
// monomial part is factored only when something can be reduced, or where
// a common denominator or an exponent comparison needs the factors.
bool MayFactorParts(FractionRules &rules, const Node_Object *fraction);
// The numbers of a part (the part itself, or a product's factors) written
// in their primes; changed is or-ed.
void FactorNumbersOfPart(FractionRules &rules, Node_Object *&part, bool &changed);
// Stage 3: the numbers of both parts in their primes, unless equal numbers
// face each other (they are divided out directly).
void FactorPartNumbers(FractionRules &rules, Node_Object *&fraction, bool &changed);
// Stage 5: one factoring step on the numerator and (without a radical) the
// denominator.
void FactorFractionParts(FractionRules &rules, Node_Object *&fraction, bool &changed);
// Whether the node's numbers are to be evaluated where it stands: any node
// but a fraction; a fraction alone, in a matrix row, as an exponent or
// index, complex, facing a leaf across a relation, or in a function's
// argument. Other fractions have their parts marked done.
bool ShouldEvaluateParts(FractionRules &rules, Node_Object *node);
// Stage 7: the deepest level of numbers below the node evaluated, one level
// per call.
void EvaluateFractionParts(FractionRules &rules, Node_Object *&node, bool &changed);
