// The one-word questions about a node's type and category, and the walk down an operator chain,
// that the editing and solving code use everywhere.
#pragma once

#include "expr/Node_Object.h"

#include <QString>

// Every question is false for a missing node, so a caller can ask about a
// parent, a neighbour or a child without testing it first. The rules ask
// these of nearly every node they pass: they read the type code and its
// category table, inline.
inline bool IsType(const Node_Object *node, int type)
{
    return node && node->type == type;
}
inline bool InCategory(const Node_Object *node, int category)
{
    return node && node->Category() == category;
}
inline bool IsLeaf(const Node_Object *node)
{
    return InCategory(node, NodeCategory::Leaf);
}
inline bool IsStacked(const Node_Object *node)
{
    return InCategory(node, NodeCategory::Stacked);
}
inline bool IsBox(const Node_Object *node)
{
    return InCategory(node, NodeCategory::Box);
}
// A stacked or a box structure: a node with parts of its own.
inline bool IsComposite(const Node_Object *node)
{
    return IsStacked(node) || IsBox(node);
}
inline bool IsOperator(const Node_Object *node)
{
    return InCategory(node, NodeCategory::Operator);
}
inline bool IsRelation(const Node_Object *node)
{
    return InCategory(node, NodeCategory::Relation);
}
inline bool IsOperatorOrRelation(const Node_Object *node)
{
    return IsOperator(node) || IsRelation(node);
}
inline bool IsParenthesis(const Node_Object *node)
{
    return IsType(node, NodeType::Parenthesis);
}
inline bool IsDive(const Node_Object *node)
{
    return IsType(node, NodeType::Dive);
}
inline bool IsMultiply(const Node_Object *node)
{
    return IsType(node, NodeType::Multiply);
}
inline bool IsPlus(const Node_Object *node)
{
    return IsType(node, NodeType::Plus);
}
inline bool IsValue(const Node_Object *node)
{
    return IsType(node, NodeType::Value);
}
inline bool IsPower(const Node_Object *node)
{
    return IsType(node, NodeType::Power);
}
inline bool IsLiteral(const Node_Object *node)
{
    return IsType(node, NodeType::Literal);
}
inline bool IsLog(const Node_Object *node)
{
    return IsType(node, NodeType::Log);
}
// <, >, <= or >= (not the not-equal relation).
inline bool IsInequalityType(int type)
{
    return type == NodeType::LessThan || type == NodeType::GreaterThan ||
           type == NodeType::LessThanOrEqual || type == NodeType::GreaterThanOrEqual;
}
// < or <= (the "less" relations), and > or >=; a null node is neither.
inline bool IsLessType(int type)
{
    return type == NodeType::LessThan || type == NodeType::LessThanOrEqual;
}
inline bool IsLessType(const Node_Object *node)
{
    return node && IsLessType(node->type);
}
inline bool IsGreaterType(int type)
{
    return type == NodeType::GreaterThan || type == NodeType::GreaterThanOrEqual;
}
inline bool IsGreaterType(const Node_Object *node)
{
    return node && IsGreaterType(node->type);
}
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
