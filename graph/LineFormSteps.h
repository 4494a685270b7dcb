// The first graphing states: all terms to the left, the solver's simplifying, collecting and
// dividing steps.
#pragma once

class Node_Object;
class VariableScope;

// Each step rewrites the relation in place (a new relation may take its
// place) and records its own explanation; changed tells whether it did.

// Every term of the right side moves to the left (the right side becomes
// 0); with the horizontal variable under a radical and more terms on the
// right, the left side's terms move right instead.
void MoveAllTermsLeftStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// One step of the solver's simplifying of the sides, for the horizontal variable.
void SolveForHorizontalStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// The same step right after the terms moved across: the line where they
// cancel (0 on one side) shows wherever the move shows.
void SimplifyMovedSidesStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// The terms of the vertical (else the horizontal) variable collected on the
// left; a third variable fails; a variable under a power, radical, exponent
// or denominator sends the relation to the conic states.
void CollectTermsStep(VariableScope &scope, Node_Object *&relation, bool &changed, bool &failed);
// Both sides divided by the coefficient of the vertical (else the
// horizontal) variable; after a division the state advances to the
// explicit coefficients.
void DivideByCoefficientStep(VariableScope &scope, Node_Object *&relation, bool &changed);
// A linear left side (of the horizontal, else the vertical variable)
// divided by its coefficient on both sides; the state always advances.
void DivideLinearTermStep(VariableScope &scope, Node_Object *&relation, bool &changed);
