// One solving step on a relation, a system or the problem's result tree, and its dispatch to the
// solvers.
#pragma once

#include <QString>

class Node_Object;
class SolveScope;

// Hands the tree to the equation, inequality or system solver; root may be
// replaced; changed is set when the step rewrote the tree. A refusal leaves
// a pending message on the problem and changes nothing.
void SolveStep(SolveScope &scope, Node_Object *&root, bool &changed);

// What a system in several names allows: message and result code for too
// many equations, absolute values, matrices, non-linear places and mixed
// lines. plain, hasEquation and hasInequality describe its lines.
void CanSolveFor(SolveScope &scope, Node_Object *system, const QString &names, bool &plain,
                 bool &hasEquation, bool &hasInequality);

// The equation machine on a relation, or on each unfinished line of a
// system of one name; with buildStatement the solution statement follows
// once nothing changes. A pending check of the solver's own answer runs
// first.
void SolveEquationOrSystem(SolveScope &scope, Node_Object *&root, const QString &names,
                           bool &changed, bool buildStatement);

// A matrix stands somewhere in the subtree.
bool ContainsMatrix(const Node_Object *node);
