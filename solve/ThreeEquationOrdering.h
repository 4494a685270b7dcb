// Ordering and pair-elimination steps for systems of three equations: variable and term order, the
// equations with fewest variables first, the order chosen from the variable counts, and scaling and
// adding pairs.
#pragma once

#include <QString>

class Node_Object;
struct SolverRecord;

// The names in the order of their first occurrence become the problem's
// solve-for list (and names); the terms of each sum side follow that
// order. In Cramer mode every left side is completed to A*x + B*y + C*z and
// the machine continues with Cramer's rule in the same pass.
void VariableOrderStep(SolverRecord &record, Node_Object *&system, bool &changed, QString &names);
// The equations sorted by how many names they hold, fewest first; equal
// counts keep their order.
void FewestVariablesFirstStep(SolverRecord &record, Node_Object *&system, bool &changed,
                              const QString &names);
// Under Elimination: an order chosen from the variable-count pattern, and
// the state the machine continues at.
void ReorderByVariableCountsStep(SolverRecord &record, Node_Object *&system, bool &changed,
                                 const QString &names);
// a and b multiplied so that one variable cancels when they are added.
void ScaleEquationPairStep(SolverRecord &record, Node_Object *&system, Node_Object *&a,
                           Node_Object *&b, bool &changed, const QString &names);
// a becomes the sum of a and b; b stays.
void AddEquationPairStep(SolverRecord &record, Node_Object *&system, Node_Object *&a,
                         Node_Object *&b, bool &changed, const QString &names);
void SolveThirdForFirstVariableStep(SolverRecord &record, Node_Object *&system, bool &changed,
                                    const QString &names);
void SwapSecondAndThirdStep(SolverRecord &record, Node_Object *&system, bool &changed,
                            const QString &names);

// The terms of a left side in the order of names 0, 1, 2; in Cramer mode a
// missing variable gets a zero term and a single term becomes a sum.
void OrderLeftSideTerms(SolverRecord &record, const QString &names, Node_Object *&side);
// How many of names 0, 1 and 2 occur in each equation, in order.
void CountVariablesPerEquation(Node_Object *system, const SolverRecord &record, int (&counts)[3],
                               const QString &names);
// Exactly one of names 0, 1 and 2 occurs in the node; index names it.
bool SingleVariableIndex(const SolverRecord &record, const Node_Object *node, const QString &names,
                         int &index);
// The term of a side that is the variable or ends in it, else the first.
Node_Object *FindTermWithVariable(Node_Object *side, const QString &name);
