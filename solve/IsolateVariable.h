// Simplifying the two sides of a relation while solving, and the forms that change the solving
// path.
#pragma once

#include <QString>

class Node_Object;
class SolveScope;
class StepContext;
enum class StepPurpose : int;

// SolveForVariable itself is a stage of the equation machine
// (solve/EquationStages.h).

// One visible simplification of the side in place, as part of its relation
// (the rules see the side's parents): sideChanged tells whether it changed.
// At coarse visibility levels the runs repeat until a step would show, and
// only the last run's steps are kept. rationalize: the runs' fractions lose
// the radicals of their denominators (StepContext::rationalize).
void SimplifySideInCopy(Node_Object *&side, SolveScope &scope, bool &sideChanged,
                        StepPurpose purpose, bool explain, bool numericEvaluation,
                        bool rationalize);
// One simplifier run on the subtree with a private context of the purpose
// and the rationalize flag given; brackets the layout needs put back and
// the subtree tidied afterwards.
void SimplifySubtreeNow(SolveScope &scope, bool &changed, StepPurpose purpose, bool explain,
                        bool numericEvaluation, bool rationalize, Node_Object *&subtree);
// Real arithmetic may evaluate the relation's sides as decimals: the left
// side is a literal or holds no variable, the right side holds none but
// holds a number, and no negative number stands under a radical.
bool NumericEvaluationApplies(SolveScope &scope, const Node_Object *relation);
bool NegativeNumberUnderRadical(const Node_Object *subtree);
// b^f = c with c free of the names becomes f = log_b(c), for the base e or
// a number base of which c is no whole power; true when it rewrote.
bool ExponentialToLogarithm(SolveScope &scope, Node_Object *&relation, const QString &names);
// False only when both are numbers, value is positive and a whole power
// b^n (n ≥ 1) of base. Bases between -1 and 1 give true at once.
bool IsNotIntegerPowerOf(const Node_Object *base, const Node_Object *value);
// b^f = b^g or b^f = b: both sides powers of one base, the exponent holding
// a name (false at the equal-bases stage itself).
bool IsEqualBasesExponential(SolveScope &scope, const Node_Object *relation, const QString &names);
// A fraction side over a zero other side loses its denominator; changed is
// set when it did. In an inequality the denominator's sign must be known:
// a negative one leaves its minus on the numerator.
void DropDenominatorOverZero(Node_Object *&side, SolveScope &scope, const QString &names,
                             bool &changed);
// Equations always; inequalities only without a variable in a denominator.
bool MayDropDenominator(const Node_Object *relation, SolveScope &scope, const QString &names);
// a is a product or power and b the number zero.
bool IsProductOrPowerOverZero(const Node_Object *a, const Node_Object *b);
// The non-zero side is no product, or more than one of its factors holds a name.
bool HasSeveralVariableFactors(const Node_Object *relation, const StepContext *context,
                               const QString &names);
// An even root of an even power of the variable (√(x²)) is marked to be
// kept, so the simplifier does not take it for x; found tells whether one was.
void KeepEvenRootOfEvenPower(SolveScope &scope, Node_Object *node, const QString &names,
                             bool &found);
