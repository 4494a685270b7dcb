// The steps that the system machines, Cramer's rule and the system manipulations share: tidying,
// grouping, ordering, eliminating, adding and solving equations of a system.
#pragma once

#include "expr/RuleOutcome.h"

#include <QString>

class Data;
class Node_Object;
class StepContext;
class Tree_Object;
struct SolverRecord;

// The equation after the first; null for a system of one.
Node_Object *SecondEquation(Node_Object *system);
// A system step changes a solved system: the solution is no longer final.
void ClearCheckMode(Data *problem);

// Every step takes the solver record, the system (a line list of equations;
// a step that replaces it hands the new one back), the changed flag and the
// solve-for names. A step that changes the line records its explanation on
// the system and moves the system's stage counter as the machines expect.

// One pass on every product term of each equation's sum side.
void SimplifyCoefficientProducts(SolverRecord &record, Node_Object *&system, bool &changed,
                                 const QString &names);
// One tidying step per equation; the result code tells a constant equation
// (EveryValueSolves true, NoSolution false). Returns the refusal of an
// equation's sides raised where its denominators are cleared, which the
// system machine returns as its state's.
RuleOutcome TidyEquationsStep(SolverRecord &record, Node_Object *&system, const QString &names);
// Variable terms to the left side, constants to the right, in every equation.
void GroupTermsStep(SolverRecord &record, Node_Object *&system, bool &changed,
                    const QString &names);
// The first equation's two first terms change places when only one of the
// two equations starts with name 0.
void MatchTermOrderStep(SolverRecord &record, Node_Object *&system, bool &changed,
                        const QString &names);
// Both equations multiplied so that one variable's coefficients cancel when
// added; refused (MethodCannotGoOn, and message 34 returned unless the paper is
// busy) unless a left side is a sum and every product side ends in a
// variable.
RuleOutcome EliminationStep(SolverRecord &record, Node_Object *&system, const QString &names);
// The target equation becomes L + L' = R + R' with the added equation's
// sides (copies) after its own; returns the new equation in its place.
Node_Object *AddEquationInto(Node_Object *target, const Node_Object *added);
// The last equation becomes the sum of itself and the first one.
void AddEquationsStep(SolverRecord &record, Node_Object *&system, bool &changed,
                      const QString &names);
// Simplifies the added equation, ends a constant one, and chooses the
// variable the substitution states go on with.
void SolveAddedEquationStep(SolverRecord &record, Node_Object *&system, bool &changed,
                            const QString &names);
// Left sides that are one term get the missing variable as a zero term, so
// that both read A*x + B*y. Reports no change.
void CompleteLeftSidesStep(SolverRecord &record, Node_Object *&system, bool &changed,
                           const QString &names);
// Cramer's rule for two equations: the system becomes the two quotients of
// determinants; a zero determinant leaves MethodCannotGoOn and returns message 32
// beside the change.
RuleOutcome CramerTwoStep(SolverRecord &record, Node_Object *&system, const QString &names);
// Every equation solved for its own variable, one step each; returns the
// last message an equation's machine stopped with.
RuleOutcome SolveEachEquationStep(SolverRecord &record, Node_Object *&system, const QString &names);

// The equation multiplied on both sides by k, inside the caller's rewrite.
void MultiplyEquationBy(SolverRecord &record, Node_Object *&equation, double k);
// The least common multiple of two coefficients (a when b is a or -a).
double LcmOfCoefficients(double a, double b);
// fM multiplies M's equation and fT T's equation so that the terms M and
// T cancel when the equations are added.
void EliminationFactors(const Node_Object *t, const Node_Object *m, double &fM, double &fT);
// Of the first terms and of the last terms of two sum sides, the pair that
// is cheaper to eliminate: factor1 for the first equation, factor2 for
// the second, name the variable eliminated.
void ChooseEliminationVariable(const Node_Object *leftSide1, const Node_Object *leftSide2,
                               double &factor1, double &factor2, QString &name);
// A left side of one term (single) against another left side: the
// other's term with the same variable (its first term when that holds it,
// else its last) cancels single; name is single's variable.
void FactorsForSingleTerm(const StepContext *context, Node_Object *single, Node_Object *other,
                          double &fSingle, double &fOther, QString &name);
// The method is Cramer's Rule, or the record asks for Cramer's rule anyway.
bool IsCramerMode(const SolverRecord &record);
// 0·name, the term that completes a left side without the variable.
Node_Object *ZeroTerm(const QString &name, Tree_Object *line);
// The variable of a term: the term itself, or a product's last factor.
QString EliminationVariableName(const Node_Object *term);
