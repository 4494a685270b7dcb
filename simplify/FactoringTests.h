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
