// The small questions the system solvers decide on (explicit, coupled and constant equations,
// coefficients) and the variable replacement they share.
#pragma once

#include "solve/SolveScope.h"

#include <QString>

class Data;
class Node_Object;
class StepContext;
struct SolverRecord;

// Name i of a comma-separated solve-for list (from 0; -1 the last name; an
// index past the end gives the empty text).
QString NameAt(const QString &names, int index);

// The system holds at most limit different variable names.
bool VariablesWithinLimit(const Node_Object *system, int limit);
// The side is a plus-signed variable of the list; name receives it (empty
// when the side is no listed variable).
bool ExplicitVariableOf(const Node_Object *side, const QString &names, QString &name);
// One side is such a variable and the other side does not hold it; onLeft
// tells which side, the left side being tried first.
bool IsExplicitEquation(const SolverRecord &record, const QString &names, Node_Object *equation,
                        bool &onLeft, QString &name);
// The first or the last equation of the system is explicit.
bool HasExplicitEquation(const SolverRecord &record, const QString &names, Node_Object *system);
// Of the pairs (first or last equation, name 0 or 1) more than two have the
// name occurring in the equation.
bool EquationsCoupled(const StepContext *context, Node_Object *system, const QString &names);
// The one listed name that occurs in the subtree, else the empty text.
QString SingleVariableOf(const Node_Object *subtree, const QString &names);
// Every literal called name below slot becomes a copy of replacement; a
// literal standing alone in slot is deleted and slot takes replacement
// itself. A replaced literal's sign combines with the copy's (a copy that is
// 0 stays '+'). The done flag of the node in slot is cleared.
void ReplaceVariableBy(Node_Object *&slot, Node_Object *&replacement, const QString &name);
// Stage counter 0 on the node and every node below it.
void ResetStageCounters(Node_Object *node);
// For an equation without listed names whose sides are leaves: EveryValueSolves
// when the sides are equal, NoSolution when they differ; Solving for anything
// else.
SolveEnd ConstantEquationCode(const StepContext *context, const Node_Object *equation,
                              const QString &names);
// With both sides done: EveryValueSolves for equal sides, NoSolution for
// different ones; otherwise SidesNotSimplified, and message 25 is posted.
SolveEnd ConstantSidesCode(Data *problem, const Node_Object *equation);
// The numeric coefficient of a term: a product led by a number gives that
// number with the product's sign, a number its signed value, anything else
// +1 or -1 by its sign; a missing term -1.
double TermCoefficient(const Node_Object *term);
// The value of a term's first child: its signed value when it is a number,
// else +1 or -1 by its sign.
double FirstFactorValue(const Node_Object *term);
// How well two elimination factors suit: 3 when both have a whole part of
// size 1, else the number of those that have (0 or 1).
int FactorPairScore(double a, double b);
