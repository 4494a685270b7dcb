// Whether a line, or every line of a system, is in a finished form; and the removal of finished
// lines before graphing.
#pragma once

#include <QString>

class Node_Object;

// The last child is a constant and the first a bare literal; the node's own
// type is not examined (x = 5, x < 5 and x >= 1/2 all pass).
bool IsLiteralEqualsConstant(const Node_Object *node, bool numbersOnly);
// The second child is the element-of literal: x ∈ S.
bool IsMembershipLine(Node_Object *node);
// A line that answers the problem; for a system, one element-of line or
// every line a variable equal to a constant.
bool IsFinalAnswer(Node_Object *node, bool numbersOnly);
// A system of at least one line, every line a variable equal to a constant.
bool AllLinesSolved(const Node_Object *node, bool numbersOnly);
// Two equations giving two different variables constant values.
bool IsTwoEquationSystemSolved(const Node_Object *node, bool numbersOnly);
// An equation between two equal constants: 3 = 3.
bool IsTrueConstantEquation(const Node_Object *node, bool numbersOnly);
// Two different constants on the two sides: 0 = 5.
bool IsFalseConstantRelation(const Node_Object *node, bool numbersOnly);
// The line is an inequality: an inequality relation, or a system holding one.
bool ContainsInequality(const Node_Object *node);
// a R (x R b): the shape of a double inequality.
bool IsChainedInequality(const Node_Object *node);
// False for a double inequality between numbers that no value satisfies,
// and for a relation between two numbers; true for everything else.
bool IsConsistentDoubleInequality(Node_Object *node);
// Removes true constant equations and element-of lines from a system,
// keeping at least one line; a system left with one line becomes that line.
void DropTrivialLines(Node_Object *&root);
