// The inequality solver: its stage machine and steps, absolute-value and double inequalities, and
// the test intervals of non-linear inequalities.
#pragma once

#include "expr/RuleOutcome.h"

#include <QString>

#include <vector>

class Node_Object;
class SolveScope;

// The entry, SolveInequality, is with the equation stages
// (solve/EquationStages.h). The steps below take the stage signature: the
// solve scope, the relation (a step may put another node in its place),
// the solve-for name and the changed flag, set when the step rewrote.

// --- The stage machine and its steps -----------------------------------------
// One step of a single inequality; the relation's stage counter (0 to 99)
// says which comes next, and a stop stage or 100 marks it done. Returns
// whether it rewrote the relation and the last message a stage stopped
// with (the machine goes on past such a stage).
RuleOutcome InequalityStageMachine(SolveScope &scope, Node_Object *&relation, const QString &name);
// Linear: the variable terms go left and the constants right. Non-linear or
// with the variable in a denominator: every term to one side. Refuses
// exponential (21) and radical (22) inequalities with their messages,
// returned; sends absolute values and logarithms to their stages.
RuleOutcome CollectInequalityTerms(SolveScope &scope, Node_Object *&relation, const QString &name);
// The one absolute value alone on its side (terms moved across); returns
// the message it refuses with.
RuleOutcome IsolateAbsInInequality(SolveScope &scope, Node_Object *&relation, const QString &name);
// |A| R B answered (no solution, every number, A = 0) or split into the two
// inequalities A R' -B and A R B; returns the message it refuses with (the
// cases of A = 0 that the equation solver refuses).
RuleOutcome AbsoluteValueInequality(SolveScope &scope, Node_Object *&relation, const QString &name);
// a R f R b with f no bare variable becomes the system a R f, f R b.
void SplitDoubleInequality(SolveScope &scope, Node_Object *&relation, const QString &name,
                           bool &changed);
// a <= x <= b with a and b the same up to rounding becomes x = a.
void ReduceDoubleToEquality(SolveScope &scope, Node_Object *&relation, const QString &name,
                            bool &changed);

// --- Questions ---------------------------------------------------------------
// number R (x R number) with x a literal of sign '+'.
bool IsNumericDoubleInequality(const Node_Object *relation);
// A line of a system whose variable is not plain and that adds nothing to
// the other lines: a power or radical on the left, or a sum of positive
// terms that starts with an even power of the name.
bool IsRedundantCondition(const Node_Object *line, const Node_Object *system, const QString &name);
bool StartsWithEvenPower(const Node_Object *side, const QString &name);
// name^n with n a number whose whole part is even.
bool IsEvenPowerOfName(const Node_Object *node, const QString &name);
// The tree holds a variable other than name (constants and set symbols
// are no variables).
bool ContainsSymbolNamed(const Node_Object *tree, const QString &name);
// The inequality solver's absolute values are switched on for this package.
bool AbsoluteValueInequalitiesEnabled();

// --- Test intervals and finished answers ---------------------------------------
// The last stage of every inequality: finished answers written as sets or
// intervals, the candidate intervals made from the zeros of the factors,
// the verdict of the test value kept as alternate intervals. Returns the
// message the inequality is refused with, if it is. earlier: the message
// the step stopped with before the intervals (none: the problem's pending
// message stands), which their refusals read as the one pending.
RuleOutcome SolveInequalityByIntervals(SolveScope &scope, const QString &name, Node_Object *&tree,
                                       const RuleOutcome &earlier);
// The lines of the system in ascending order of their right sides' values;
// changed is always set.
void SortSolutionsByValue(Node_Object *system, bool &changed);
// A relation of two numbers (the test value substituted into the problem)
// judged: the leftmost candidate interval is valid or not (107, 108), and
// the candidates it keeps take the relation's place. Returns message 42
// when the problem has no candidates.
RuleOutcome TestIntervalVerdict(SolveScope &scope, Node_Object *&relation);
// The candidate intervals of the result tree, every other one, starting
// with the first when verdict is set, else with the second; message 42
// returned when the problem has no candidates.
RuleOutcome KeepAlternateIntervals(SolveScope &scope, Node_Object *&relation, bool verdict);
// The answer in interval notation, as a step.
void WriteAnswerInIntervals(SolveScope &scope, Node_Object *&tree, bool &changed);
// The lines of a solved double inequality's system intersected into one
// interval set.
void CombineSimultaneousInequalities(SolveScope &scope, Node_Object *&system, const QString &name,
                                     bool &changed);
// x^n R 0 answered directly; any other relation is refused: the message
// returned is 28, or 257 after 256, or none when a message is pending
// already (pending: the message the step leaves pending so far).
RuleOutcome SolveEvenOddPower(SolveScope &scope, const QString &name, Node_Object *&relation,
                              int pending);
// The left side is name^n (n a number of sign '+'), another literal (for
// >= and < only), or a bracket in which name occurs plainly.
bool IsPowerOfVariable(SolveScope &scope, const Node_Object *relation, const QString &name);
// A number whose value is whole and even (2.0 too).
bool IsEvenWholeNumber(const Node_Object *number);

// --- Factors of a non-linear inequality -------------------------------------------
// Per factor: whether its zeros carry a greater relation, whether they are
// part of the answer (a non-strict relation, never for a denominator
// factor), and whether the factor is a part of the inequality.
struct FactorFlags
{
    std::vector<bool> greater;
    std::vector<bool> orEqual;
    std::vector<bool> part;
};
// numerators: how many of the factors came from a numerator; -1 when the
// side was no fraction.
void MarkFactorRelations(const std::vector<Node_Object *> &factors, int type, FactorFlags &flags,
                         int numerators);
// Every equation of the system (or the single equation) gets its factor's
// relation as its tag type and the inequality-part mark.
void TagFactorEquations(Node_Object *system, const FactorFlags &flags);
// A node that stands for the zeros of a factor's equation carries the
// equation's tag: its relation (when the node is an equation itself) and
// its inequality-part mark.
void CopyFactorTag(const Node_Object *equation, Node_Object *node);
// No factor of a product (or the power itself) is an even power holding
// one of the names.
bool HasNoEvenVariablePower(SolveScope &scope, const Node_Object *node, const QString &names);
