// The manipulations of a relation or a system the user selected: the solver's steps taken one at a
// time by hand.
#pragma once

class Node_Object;
class StepContext;

// Each checks the shape of target (a relation, or a list whose first line
// is one, unless named otherwise), posts the catalogue message when it is
// wrong, runs the solver's step on the relation (the first line of a list)
// and returns whether the tree changed; target follows a replaced node. A
// solving step that stops with a message leaves it with the context, for
// the command to make pending (StepContext::ReportRefusal).
bool ManipulateSubtractCommon(StepContext &context, Node_Object *&target);
bool ManipulateMultiplyBDenom(StepContext &context, Node_Object *&target);
bool ManipulateDivideCommon(StepContext &context, Node_Object *&target);
bool ManipulateDivideByCoeff(StepContext &context, Node_Object *&target);
// code 27/29 works on the left side, 28/30 on the right.
bool ManipulateRemoveRadical(StepContext &context, Node_Object *&target, bool left);
bool ManipulateRemoveExponent(StepContext &context, Node_Object *&target, bool left);
// Moves the terms holding the variable (variable set) or free of it from
// one side (left set: the left) to the other.
bool ManipulateMoveTerms(StepContext &context, Node_Object *&target, bool left, bool variable);
bool ManipulateMakeBaseEqual(StepContext &context, Node_Object *&target);
bool ManipulateQuadraticForm(StepContext &context, Node_Object *&target);
bool ManipulateZeroProductTheorem(StepContext &context, Node_Object *&target);
// A list of equations only.
bool ManipulateCramersRule(StepContext &context, Node_Object *&target);
bool ManipulateSwitchSides(StepContext &context, Node_Object *&target);
// A list of two equations, for the last three.
bool ManipulateSwitchEquations(StepContext &context, Node_Object *&target);
bool ManipulateAddEquations(StepContext &context, Node_Object *&target);
bool ManipulateSubstituteVariable(StepContext &context, Node_Object *&target);
