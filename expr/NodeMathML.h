// MathML pieces shared by the node classes.
#pragma once

#include <QString>

class Node_Object;

// The minus operator written in front of a node whose sign is '-': the
// prefix form when the node stands first among its siblings. Empty for '+'.
QString MathMLMinus(const Node_Object *node);

// Whether the node is written as an operator of its own (membership, union,
// the separating comma): a product puts no invisible times beside it.
bool IsMathMLOperator(const Node_Object *node);

// Appends the MathML of first and each node after it, each between open
// and close.
void WriteEachMathML(QString &out, Node_Object *first, QLatin1String open, QLatin1String close);
