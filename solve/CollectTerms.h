// Collecting a relation's terms: variable terms on one side and constants on the other, and the
// solving path that follows.
#pragma once

#include <QString>

class Node_Object;
class SolveScope;
class StepContext;

// CollectTermsOnLeft itself is a stage of the equation machine
// (solve/EquationStages.h).

// The side simplified quietly until stable in Integer arithmetic; a
// number side next to a lone literal is worked once more to its value.
void SettleSide(SolveScope &scope, Node_Object *&side);
// Some ancestor of the node is a logarithm or a trigonometric function.
bool IsInsideLogOrTrig(const Node_Object *node);
// Some logarithm in the subtree holds one of the names.
bool LogHoldsName(const StepContext *context, const Node_Object *node, const QString &names);
// The outermost power or radical between the variable node and the
// relation above it; null when there is none.
Node_Object *OutermostPowerOrRadical(Node_Object *variable);
// Every occurrence of the names sits in one common form (x + 1 in
// (x + 1)² − 3(x + 1) = 4) that is a side, a term or a factor of a term;
// true also for at most one occurrence.
bool HasCommonVariableForm(SolveScope &scope, Node_Object *relation, const QString &names);
// Three or more terms in all, and the variables under radicals do not all
// stand under the same outer exponent or index.
bool RadicalsDiffer(SolveScope &scope, Node_Object *relation, const QString &names);
