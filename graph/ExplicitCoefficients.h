// Explicit coefficients of a line or parabola y = (m·x + b)/D, and their reduction.
#pragma once

class Node_Object;
class VariableScope;

// y = (m·x + b)/D → y = (m/D)·x + b/D, with the step that names the
// coefficient and the constant term; the state advances when it rewrites.
void ExplicitCoefficientsStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// The coefficient and the constant term of y = R reduced, or evaluated in
// Real arithmetic; c·y = number starts the process again.
void SimplifyCoefficientsStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// One reduction or evaluation of the node in the slot (seen through one
// bracket); coefficient says it multiplies a variable term.
void SimplifyCoefficient(VariableScope &scope, Node_Object *&slot, bool &changed, bool coefficient);
// The numbers of a fraction's parts (or of any other node) evaluated one
// level, a denominator 1 dropped; with removeUnitFactor a coefficient 1
// that nothing changed leaves its product. slot follows the node in its place.
void EvaluateCoefficient(VariableScope &scope, Node_Object *&slot, bool &changed,
                         bool removeUnitFactor);
// A negative first factor of a product hands its sign to the product.
void LiftNegativeSign(Node_Object *node);
// A fraction of two whole numbers with a common factor, or over 1.
bool IsReducibleFraction(const Node_Object *node);
// A number, or a fraction of two numbers that cannot be reduced.
bool IsReducedNumber(VariableScope &scope, const Node_Object *node);
