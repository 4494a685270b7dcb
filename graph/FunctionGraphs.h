// Function graphs of trigonometric and logarithmic functions, strips of double inequalities, and
// the solver passes that bring relations into those shapes.
#pragma once

#include "expr/RuleOutcome.h"

class Node_Object;
class VariableScope;

// y = f(x) with a trigonometric function of x and no other variable; failed
// is set when a trigonometric function holds another variable.
bool IsTrigFunctionGraph(VariableScope &scope, Node_Object *relation, bool &failed);
// The same with logarithms.
bool IsLogFunctionGraph(VariableScope &scope, Node_Object *relation, bool &failed);
// Depth first: a trigonometric function whose argument holds no variable
// but the horizontal one; one that holds another sets failed and ends the search.
bool FindTrigOfHorizontal(VariableScope &scope, const Node_Object *node, bool &failed);
bool FindLogOfHorizontal(VariableScope &scope, const Node_Object *node, bool &failed);

// a < x < b (11) or a < y < b (12) between numbers with b above a, in
// either direction.
bool IsDoubleInequalityStrip(Node_Object *relation, VariableScope &scope, int &kind);

// Marks an even root of an even power of the horizontal variable to be
// kept: solving must not take √(x²) for x, the graph has both branches.
void KeepEvenRootsOfHorizontal(VariableScope &scope, Node_Object *relation);

// One solver pass on the relation for its vertical variable (state 45); the
// graph state survives the pass.
void SolveForVerticalStep(VariableScope &scope, Node_Object *&root, bool &changed);
// The same for the other variable than the one the problem solves for (state 47).
void SolveForOtherStep(VariableScope &scope, Node_Object *&root, bool &changed);
// A trigonometric function graph solved for its vertical variable; fails on
// a third variable (state 44).
void TrigSolveStep(Node_Object *&root, VariableScope &scope, bool &changed, bool &failed);
// A logarithmic function graph solved for the other variable; fails on a
// third variable or without names (state 46).
void LogSolveStep(Node_Object *&root, VariableScope &scope, bool &changed, bool &failed);
// One solving step of a double inequality in interval notation, the
// problem's notation, result tree and check mode kept; nothing once it is a
// strip. Returns the solving step's outcome, whose message the caller makes
// the problem's pending message.
RuleOutcome SolveInequalityStep(VariableScope &scope, Node_Object *&root);
