// Negative exponents made positive: a power with a negative exponent, or an exponent with negative
// terms, written as a fraction.
#pragma once

class NodeSimplifier;
class Node_Object;

// A^(-B) → 1/A^B, and A^(x - y) → A^x/A^y (A^(-x - y) → 1/A^(x + y)), as
// a step; a bracketed exponent is looked into. Nothing while the
// context's purpose keeps negative exponents. power receives the
// fraction.
void NegativeExponentRule(NodeSimplifier &simplifier, Node_Object *&power, bool &changed);
// 1/A^B in the place of A^(-B), B taking the sign '+'; the fraction takes
// the power's sign. power receives the fraction. The caller records the step.
void ReciprocalOfPower(Node_Object *&power);
// The product stage: NegativeExponentRule on every power factor, whatever
// the context's purpose.
void MakeExponentsPositive(NodeSimplifier &simplifier, Node_Object *&product, bool &changed);
