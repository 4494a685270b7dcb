// The equation stage machine: one relation moved one step closer to its solution.
#pragma once

#include "expr/RuleOutcome.h"

#include <QString>

class Node_Object;
class SolveScope;

// The stage counter of the relation says which solving step comes next; a
// call stops at the first step that changes the relation, and the next
// pass resumes at that same stage. Stages at or above limit do not run and
// a relation that reaches it is done. The relation's done flag tells the
// caller that the machine has finished with it. Returns whether the call
// rewrote the relation, and the last message a stage stopped with (the
// machine goes on past such a stage); the pass's change flag keeps its
// earlier marks beside the call's.
RuleOutcome SolveEquation(SolveScope &scope, Node_Object *&relation, const QString &names,
                          int limit);

// An equation c·(p)^2 = d: the left side a constant times the square of a
// sum of two terms (or a product such as 2x), each of degree at most one;
// the right side a constant.
bool IsSquareForm(const Node_Object *relation, bool numbersOnly);
// Both sides are zero, or both are numbers that differ in value or sign.
bool IsTrivialNumericRelation(const Node_Object *relation);
// One side is zero and no term of the other holds a name.
bool IsConstantEqualsZero(SolveScope &scope, Node_Object *relation, const QString &names);
