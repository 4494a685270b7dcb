// Tree tests that the simplifier asks before it factors a sum or reduces a fraction.
#pragma once

class FactoringRules;
class Node_Object;

// The two parts of a fraction (or the two sides of a relation) share no
// factor but 1. False when they can be reduced or nothing can be searched.
bool FractionIsReduced(const Node_Object *x, FactoringRules &rules);
// The same question of a detached tree that nobody else holds: it is asked
// in place, without a copy, and deleted (null gives false).
bool ScratchFractionIsReduced(Node_Object *scratch, FactoringRules &rules);

// The node's parent or grandparent is a relation at one of the solver
// stages 14, 20 or 41.
bool UnderRelationAtStage(const Node_Object *n);

// Whether the sum rule should factor the sum n where it stands; also sets
// the rule object's mode (1 when the sum holds a radical, else 32).
bool SumNeedsFactoring(Node_Object *n, FactoringRules &rules);

// A bracketed sum standing as a term of a relation's side whose sum is the
// base of a squared bracket there too: the (x^2 + x) of
// (x^2 + x)^2 + (x^2 + x) - 6 = 0, which the side's trinomial factoring
// reads as its middle term, keeps its bracket.
bool IsRepeatedBracketTerm(const Node_Object *term);
