// The one-word questions about a node's type and category, and the walk down an operator chain, that the editing and solving code use everywhere.
#pragma once

#include <QString>

class Node_Object;

// Every question is false for a missing node, so a caller can ask about a
// parent, a neighbour or a child without testing it first.
bool IsType(const Node_Object *node, int type);
bool IsLeaf(const Node_Object *node);
bool IsStacked(const Node_Object *node);
bool IsBox(const Node_Object *node);
// A stacked or a box structure: a node with parts of its own.
bool IsComposite(const Node_Object *node);
bool IsOperator(const Node_Object *node);
bool IsRelation(const Node_Object *node);
bool IsOperatorOrRelation(const Node_Object *node);
bool IsParenthesis(const Node_Object *node);
bool IsDive(const Node_Object *node);
bool IsMultiply(const Node_Object *node);
bool IsPlus(const Node_Object *node);
bool IsValue(const Node_Object *node);
bool IsPower(const Node_Object *node);
bool IsLiteral(const Node_Object *node);
bool IsLog(const Node_Object *node);
// <, >, <= or >= (not the not-equal relation).
bool IsInequalityType(int type);
// < or <= (the "less" relations), and > or >=; a null node is neither.
bool IsLessType(int type);
bool IsLessType(const Node_Object *node);
bool IsGreaterType(int type);
bool IsGreaterType(const Node_Object *node);
// An undefined operator holding exactly two operands: two operands typed
// side by side, not yet joined.
bool IsUndefinedPair(const Node_Object *node);
// An undefined operator with no operands: an empty line or placeholder.
bool IsEmptyUndefined(const Node_Object *node);

// A literal whose text is text; the comma and the element-of literals.
bool LiteralShows(const Node_Object *node, const QString &text);
bool IsComma(const Node_Object *node);
bool IsElementOf(const Node_Object *node);

// The value of a number node; the node must be a number.
double ValueOf(const Node_Object *node);
// The base of a power; the node itself when it is no power (or null).
const Node_Object *PowerBase(const Node_Object *node);
Node_Object *PowerBase(Node_Object *node);

// Through operators and relations with children, by their last (or first)
// child, to the first node of the chain that is neither: the operand at
// that end of the chain. The node itself when it is no operator.
Node_Object *ChainEnd(Node_Object *node, bool towardEnd);
