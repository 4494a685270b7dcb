// The check of a finished solution by substitution.
#pragma once

#include "expr/RuleOutcome.h"

#include <QString>

class Explanation;
class Node_Object;
class SolveScope;
class StepContext;

// One step of checking the solution set kept as the problem's result tree
// against the problem; the outcome tells whether the step wrote to the
// line (the pass's flag says so as well) and carries the message a result
// that cannot be checked stops with.
RuleOutcome CheckSolutionSet(SolveScope &scope, Node_Object *&root);
// The verdict on a line that the check substituted and the solver has
// reduced to a relation without the variable: holds tells whether it is
// true; onlyWhereItHolds tells that it holds for some values of the other
// letters only, the line being the value's condition. changed is set when
// the step wrote to the line, statementBuilt when it wrote a solution
// statement.
void ReportCheckVerdict(SolveScope &scope, Node_Object *&root, bool holds, bool &changed,
                        bool &statementBuilt, bool onlyWhereItHolds = false);
// A line that the check substituted has no value where the problem has
// none: a denominator is zero, or a logarithm's argument zero or negative.
// The value is then not a solution: the line gets the verdict at once,
// with the reason, instead of being simplified into a division by zero.
// True when it gave the verdict, which writes the answer in the line's
// place: the line has changed.
bool RejectValueOutsideDomain(SolveScope &scope, Node_Object *&root);
// Whether problem has no value where its variable name is the real number
// value: a denominator is zero, or a logarithm's argument zero or negative.
bool ValueOutsideDomain(const Node_Object *problem, const Node_Object *value, const QString &name);
// A line of a check under way that has come to two different numbers
// (1 = -1) shows them at every level at which the check shows, and says
// first that the value is rejected and why: the next pass only gives the
// verdict.
void ShowSidesNotEqual(StepContext &context, Node_Object *root);
// The step that says why the check rejected a value (RejectValueOutsideDomain,
// ShowSidesNotEqual).
bool IsRejectionReason(const Explanation &step);
// Which of the candidate intervals, counted from 0, the check of an
// inequality tests: the leftmost one that holds values where the
// problem's even roots are real.
int TestedIntervalIndex(const Node_Object *candidates, const Node_Object *problem,
                        const QString &name);
