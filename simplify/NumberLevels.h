// Numbers evaluated one level deep: the stage that the sum, product, fraction and radical machines
// share.
#pragma once

class NodeSimplifier;
class Node_Object;

// a·b for '*', a + b for '+', 0 for any other operator.
double NumberOperation(char op, double a, double b);
// The unsigned value of second is greater than that of first: a number's
// value, a fraction of numbers its quotient; for second anything else its
// signed coefficient.
bool CompareMagnitude(const Node_Object *first, const Node_Object *second);

// The shared stage: the numbers of the node evaluated one level (a radical
// line root: its radicand; otherwise the radicands of its radical
// children). The node's first child is marked done.
void EvaluateNumbersStage(NodeSimplifier &simplifier, Node_Object *&node, bool &changed);
// Sum: adjacent numbers added; product: leading numbers multiplied. The
// node in the place comes back through the reference.
void EvaluateNumbersOneLevel(NodeSimplifier &simplifier, Node_Object *&node, bool &changed);
// Children first; a node whose children changed nothing is evaluated one
// level and tidied. changed collects every change.
void EvaluateNumbersRecursive(NodeSimplifier &simplifier, Node_Object *&node, bool &changed);
// The numbers of a fraction's parts (or of any other node) evaluated one
// level, a denominator 1 dropped; with removeUnitFactor a coefficient 1
// that nothing changed leaves its product. slot follows the node in its place.
void EvaluateCoefficientNumbers(NodeSimplifier &simplifier, Node_Object *&slot, bool &changed,
                                bool removeUnitFactor);
