// The power rules: the staged machine of a power (type Power), its special cases and numeric
// powers.
#pragma once

#include "simplify/PowerForms.h"

class NodeSimplifier;
class Node_Object;

// The staged machine of a power. Returns the node that stands in its place.
Node_Object *SimplifyPower(NodeSimplifier &simplifier, Node_Object *node);

// Stage 0 of the power machine (and of the radical machine, where the
// radicand stands for the base and the index for the exponent):
// 0^A = 0, 1^A = 1, A^0 = 1, A^1 = A, then numbers evaluated where they
// may be. node follows the replacement; changed is set when the pass must
// end (a rewrite, or a refusal left as the problem's pending message).
void PowerSpecialCases(NodeSimplifier &simplifier, Node_Object *&node, bool &changed);

// The numeric evaluation of a power where it stands: held back in a tidy
// pass, where the sum's factoring stage is due, and for radicals; a number
// base that cannot be evaluated is offered to prime factorisation.
void EvaluatePowerInContext(Node_Object *&node, NodeSimplifier &simplifier, Node_Object *base,
                            bool &changed);
// A power of numbers may be evaluated where it stands (not as a base, not
// in most places of a fraction, not facing a power across an equation).
bool MayEvaluatePower(const Node_Object *power);
// The power is a term (possibly in brackets) of a sum that is a term of a
// sum that is a part of a fraction holding a radical.
bool IsTermOfRadicalFraction(const Node_Object *power);
// a^b → the number, for numbers a and b with the sign '+', as a step.
// Results needing exponent form are posted as overflow in Integer
// arithmetic and written as m·10^e in Real arithmetic. Returns the node
// in the power's place (the power itself when nothing was done).
Node_Object *EvaluatePower(Node_Object *node, bool &changed, NodeSimplifier &simplifier);
// EvaluatePower on every child in turn; changed reports the last child only.
Node_Object *EvaluatePowersOfChildren(Node_Object *node, bool &changed, NodeSimplifier &simplifier);
