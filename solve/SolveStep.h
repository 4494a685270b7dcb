// One solving step on a relation, a system or the problem's result tree, and its dispatch to the
// solvers.
#pragma once

#include "expr/RuleOutcome.h"

#include <QString>

class Node_Object;
class SolveScope;

// The steps below mark the change they make on the pass's own flag (the
// context's, which the rewrites they record set as well); the outcome they
// return tells whether they rewrote the tree and carries the message a
// refusal of theirs stops with, which the step pass makes the problem's
// pending message.

// Hands the tree to the equation, inequality or system solver; root may be
// replaced. A refusal returns its message and changes nothing.
RuleOutcome SolveStep(SolveScope &scope, Node_Object *&root);

// What a system in several names allows: message and result code for too
// many equations, absolute values, matrices, non-linear places and mixed
// lines. plain, hasEquation and hasInequality describe its lines. The
// outcome never reports a change.
RuleOutcome CanSolveFor(SolveScope &scope, Node_Object *system, const QString &names, bool &plain,
                        bool &hasEquation, bool &hasInequality);

// The equation machine on a relation, or on each unfinished line of a
// system of one name; with buildStatement the solution statement follows
// once nothing changes. A pending check of the solver's own answer runs
// first.
RuleOutcome SolveEquationOrSystem(SolveScope &scope, Node_Object *&root, const QString &names,
                                  bool buildStatement);

// A matrix stands somewhere in the subtree.
bool ContainsMatrix(const Node_Object *node);
