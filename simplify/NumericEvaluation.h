// Numeric evaluation in Real arithmetic: operations on numbers become one number.
#pragma once

#include <QString>

class NodeSimplifier;
class Node_Object;
class Tree_Object;

// The numeric rules of the node's type; a node with nothing to evaluate is
// done. Returns the node that stands in its place.
Node_Object *EvaluateNumeric(NodeSimplifier &simplifier, Node_Object *node);

// Each evaluator: operands that are all numbers become one number, as a
// step; otherwise the node is done. Returns the node in its place. A zero
// denominator leaves the quotient done, refused with kDivisionByZero (handed
// to the context, StepContext::Refuse).
Node_Object *EvaluateSum(NodeSimplifier &simplifier, Node_Object *sum);
Node_Object *EvaluateProduct(NodeSimplifier &simplifier, Node_Object *product);
Node_Object *EvaluateQuotient(NodeSimplifier &simplifier, Node_Object *fraction);
Node_Object *EvaluatePowerRoot(NodeSimplifier &simplifier, Node_Object *node);

// The tree of a number text in exponent form ("-1.5e+12"): mantissa·10^e,
// or 10^e for the mantissa 1, its sign the text's; new, unlinked, for line.
Node_Object *NumberFromScientific(const QString &text, Tree_Object *line);
double MultiplyNumbers(double a, double b);
// Every child is a number.
bool AllChildrenAreNumbers(const Node_Object *node);
