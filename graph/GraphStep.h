// The single entry of the graphing process: one rewriting step towards the graphable form of a
// line.
#pragma once

class Node_Object;
class VariableScope;

// One step of the graphing process on root (which the step may replace);
// changed is set when it rewrote the tree. A refusal leaves its message
// pending on the problem, clears the pass's graph flag and changes nothing.
void GraphStep(VariableScope &scope, Node_Object *&root, bool &changed);

// Solving the relation (a private copy of it) to its end gives a function
// graph y = f(x).
bool WouldSolveToFunction(VariableScope &scope, Node_Object *relation);
// A system whose every line is a relation; any other node: an equation.
bool IsRelationSystem(const Node_Object *node);
// Not a relation, or a relation between two numbers: message 125, graph
// flag cleared; returns refused.
bool RefuseNonRelation(VariableScope &scope, const Node_Object *node, bool &refused);
// A monomial, a leaf, anything but a sum, or a sum whose terms' degrees
// strictly fall from first to last.
bool IsDescendingPolynomial(const Node_Object *node);
// y = P / Q with P and Q standard polynomials in descending order.
bool IsStandardRationalFunction(const Node_Object *node);
