// The single entry of the graphing process: one rewriting step towards the graphable form of a
// line.
#pragma once

#include "expr/RuleOutcome.h"

class Node_Object;
class VariableScope;

// One step of the graphing process on root (which the step may replace);
// the outcome tells whether it rewrote the tree (and the pass's change flag
// keeps that mark beside its earlier ones). A refusal returns its message,
// clears the pass's graph flag and changes nothing; a line the step solves
// returns the solving step's outcome; a system returns its own refusal, or
// else the message of the last of its lines that stopped. The caller makes
// the message the problem's pending message.
RuleOutcome GraphStep(VariableScope &scope, Node_Object *&root);

// Solving the relation (a private copy of it) to its end gives a function
// graph y = f(x).
bool WouldSolveToFunction(VariableScope &scope, Node_Object *relation);
// A system whose every line is a relation; any other node: an equation.
bool IsRelationSystem(const Node_Object *node);
// Not a relation, or a relation between two numbers: returns message 125
// and clears the graph flag.
RuleOutcome RefuseNonRelation(VariableScope &scope, const Node_Object *node);
// A monomial, a leaf, anything but a sum, or a sum whose terms' degrees
// strictly fall from first to last.
bool IsDescendingPolynomial(const Node_Object *node);
// y = P / Q with P and Q standard polynomials in descending order.
bool IsStandardRationalFunction(const Node_Object *node);
