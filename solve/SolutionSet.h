// The solution-set statement that ends solving a relation, and whether its values must be checked.
#pragma once

#include "expr/RuleOutcome.h"

#include <QString>

class Node_Object;
class Tree_Object;
class SolveScope;

// Writes the statement for a finished relation, or for a system of root
// lines of one name: x = v; x ∈ {v1, v2, ...}; x ∈ R when both sides are
// zero; x ∈ ∅ when no value solves it. The statement takes the relation's
// place (it comes back through relation) and becomes the problem's result
// tree; check mode is set. A relation that the check produced gets its
// verdict instead, and the check's verdict message is returned. A relation
// still holding the variable is refused: message 23 is returned, unless a
// message that names the reason is pending already: earlier is the
// message the solving step stopped with before the set (none: the
// problem's pending message stands). Where the radical's message no longer
// stands (the roots that were not real dropped), earlier is cleared and no
// message is pending.
RuleOutcome BuildSolutionSet(SolveScope &scope, const QString &names, Node_Object *&relation,
                             RuleOutcome &earlier);
// The problem's variable stands under a radical, in a denominator or in a
// logarithm's argument of its first line, so the statement may hold
// extraneous values.
bool NeedsSolutionCheck(SolveScope &scope, Node_Object *statement);
// The finished answer statement is one the solver checks itself before it
// becomes the result (it may hold extraneous values: NeedsSolutionCheck, an
// absolute value with the variable outside it too, or one whose cases leave
// another letter in the answer); never a system, nor the statements "every
// real number" and "no solution".
bool AnswerAwaitsItsCheck(SolveScope &scope, Node_Object *statement);
// The statement x ∈ R.
bool IsEveryRealAnswer(const Node_Object *node);
// A new statement x ∈ set for line, set naming the set symbol ("real" for
// every real number, "null" for none); the caller owns it.
Node_Object *NewSetStatement(const QString &name, const QString &set, Tree_Object *line);
// A statement that a solving step wrote in the relation's place ends the
// problem's solving when it stands alone in its line: it becomes the
// result tree and check mode is set. A line of a system waits for the rest.
void EndSolvingWith(SolveScope &scope, Node_Object *statement);
