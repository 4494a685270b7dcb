// The solving steps that the equation stage machine runs, one declaration per step, grouped by
// family.
#pragma once

#include "expr/RuleOutcome.h"

#include <QString>

class Node_Object;
class SolveScope;

// Every step receives the solve scope, the relation (a handler may put
// another node in its place, for instance a system of two cases), the
// solve-for names and the changed flag, which it sets when it rewrote the
// relation. A step may write the relation's stage counter to steer the
// machine: without a change the machine goes on at the written stage plus
// one in the same call; with a change the next pass starts at the written
// stage.

// --- Isolating the variable ------------------------------------------------
// Simplifies the sides; the rules for quadratic trinomials choose the
// problem's quadratic method here.
void SolveForVariable(SolveScope &scope, Node_Object *&relation, const QString &names,
                      bool &changed);

// --- Equal terms and denominators ------------------------------------------
void RemoveEqualTerms(SolveScope &scope, Node_Object *&relation, const QString &names,
                      bool &changed);
// Returns the refusal of both sides raised, where a power side is raised
// first, as ExponentiateBothSides does.
RuleOutcome ClearDenominators(SolveScope &scope, Node_Object *&relation, const QString &names);

// --- Collecting terms and the linear steps ---------------------------------
void CollectTermsOnLeft(SolveScope &scope, Node_Object *&relation, const QString &names,
                        bool &changed);
// Both sides are multiples and powers of one bracketed sum of the variable's
// powers, and numbers ((x^2 + x)^2 = 4(x^2 + x)): the right side is moved
// to the left before the sides are simplified, which would multiply the
// bracket out.
void MoveSharedBracketLeft(SolveScope &scope, Node_Object *&relation, const QString &names,
                           bool &changed);
void VariableToLeftSide(SolveScope &scope, Node_Object *&relation, const QString &names,
                        bool &changed);
void FactorLinearLeftSide(SolveScope &scope, Node_Object *&relation, const QString &names,
                          bool &changed);
void DropNegativeSignLeft(SolveScope &scope, Node_Object *&relation, const QString &names,
                          bool &changed);
void DivideByCoefficient(SolveScope &scope, Node_Object *&relation, const QString &names,
                         bool &changed);

// --- Zero products ------------------------------------------------------------
// The zero product theorem; returns the message it refuses with (a
// product at most zero whose even powers the test intervals cannot read).
RuleOutcome SolveNonlinearInequality(SolveScope &scope, Node_Object *&relation,
                                     const QString &names);

// --- Exponential and radical equations -----------------------------------------
// Both sides raised to undo the power or radical over the variable;
// returns the message it refuses with (a root whose values cannot be
// written, or a raised side past reach), which the stage machine returns
// as its own.
RuleOutcome ExponentiateBothSides(SolveScope &scope, Node_Object *&relation, const QString &names);
// A side that is a whole power of a sum holding the variable, against a
// side without it, has its root taken before the sides are simplified;
// returns the refusal of the raised sides as ExponentiateBothSides does.
RuleOutcome RootOfPowerSide(SolveScope &scope, Node_Object *&relation, const QString &names);
void FactorBothSides(SolveScope &scope, Node_Object *&relation, const QString &names,
                     bool &changed);
void DivideByCommonFactor(SolveScope &scope, Node_Object *&relation, const QString &names,
                          bool &changed);
void MakeBasesEqual(SolveScope &scope, Node_Object *&relation, const QString &names, bool &changed);
void EquateExponents(SolveScope &scope, Node_Object *&relation, const QString &names,
                     bool &changed);
void SubtractRightSide(SolveScope &scope, Node_Object *&relation, const QString &names,
                       bool &changed);

// --- Absolute-value and logarithmic equations -------------------------------------
void MoveNumbersRightStep(SolveScope &scope, Node_Object *&relation, const QString &names,
                          bool &changed);
// The absolute-value steps return the message they refuse with, which the
// stage machine returns as its own.
RuleOutcome IsolateAbsoluteValue(SolveScope &scope, Node_Object *&relation, const QString &names);
void SwitchSidesStep(SolveScope &scope, Node_Object *&relation, const QString &names,
                     bool &changed);
RuleOutcome SolveAbsoluteValue(SolveScope &scope, Node_Object *&relation, const QString &names);
void GatherLogTerms(SolveScope &scope, Node_Object *&relation, const QString &names, bool &changed);
void LogToExponentialForm(SolveScope &scope, Node_Object *&relation, const QString &names,
                          bool &changed);
// The problem's first line is an equation with an absolute value that
// holds the solve-for names, and the names occur outside the bars too once
// every such absolute value is removed: its candidate solutions must be
// checked.
bool IsSingleAbsEquation(SolveScope &scope);
// The problem's first line is an equation with an absolute value that
// holds the solve-for names, and the answer statement holds another letter:
// a case A = B of |A| = B holds only where B is not negative, which a
// letter in B leaves open, so the candidate solutions must be checked.
bool AbsCasesHoldOtherLetter(SolveScope &scope, const Node_Object *statement);

// --- Inequalities and systems ------------------------------------------------------
// One step of an inequality or a system of them; returns the message a
// refusal stops with (and no change).
RuleOutcome SolveInequality(SolveScope &scope, Node_Object *&root, const QString &name);
// threeEquations starts false and is the system machine's own. Returns the
// message a system step stops with (a method that cannot go on, a zero
// determinant beside the change it wrote).
RuleOutcome SolveSystem(SolveScope &scope, bool &threeEquations, const QString &names,
                        Node_Object *&root);
