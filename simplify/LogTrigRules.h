// Trigonometric and logarithm rules, and the expansion pass of logarithms.
#pragma once

class NodeSimplifier;
class Node_Object;

// Rounds half away from zero to eight decimal places; magnitudes below
// 9e-07 give 0.
double RoundToEightDecimals(double x);
// The literal constants e and pi (pi is the symbol font's 'p').
bool IsConstantE(const Node_Object *node);
bool IsConstantPi(const Node_Object *node);

// The staged machine of a logarithm. Returns the node that stands in its place.
Node_Object *SimplifyLog(NodeSimplifier &simplifier, Node_Object *node);
// The evaluation of a trigonometric function of a number, in the problem's
// angle unit. Returns the node that stands in its place.
Node_Object *EvaluateTrigFunction(NodeSimplifier &simplifier, Node_Object *node);
// b^(log_b(x)) → x, the power stage that undoes a logarithm; a product
// base is first evaluated when that makes it the logarithm's base.
void PowerOfLogBase(NodeSimplifier &simplifier, Node_Object *&power, bool &changed);

// The expansion rules of a logarithm, each a step; the node in the
// logarithm's place comes back through the reference.
// log_b(T1·T2·...) → log_b(T1) + log_b(T2) + ...
void LogProductRule(NodeSimplifier &simplifier, Node_Object *&log, bool &changed);
// log_b(T1/T2) → log_b(T1) − log_b(T2)
void LogQuotientRule(NodeSimplifier &simplifier, Node_Object *&log, bool &changed);
// log_b(a^n) → n·log_b(a)
void LogPowerRule(NodeSimplifier &simplifier, Node_Object *&log, bool &changed);
// log_b(root n of a) → (1/n)·log_b(a)
void LogOfRoot(NodeSimplifier &simplifier, Node_Object *&log, bool &changed);

// One step of the expansion pass of logarithms over the tree; changed is
// set when it rewrote something.
void ExpansionPass(NodeSimplifier &simplifier, Node_Object *&root, bool &changed);
