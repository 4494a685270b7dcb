// The one-word questions about a node's type and category, and the walk down an operator chain, that the editing and solving code use everywhere.
#include "expr/predicates/NodeKinds.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"

namespace {

bool InCategory(const Node_Object *node, int category)
{
    return node && node->Category() == category;
}

// LiteralShows for a text of one character. Tidying and solving ask it of
// every node, so no text is built for the question.
bool LiteralShowsCharacter(const Node_Object *node, QChar character)
{
    if (!node || node->type != NodeType::Literal)
        return false;
    const QString text = static_cast<const Literal_Object *>(node)->Text();
    return text.size() == 1 && text.at(0) == character;
}

} // namespace

bool IsType(const Node_Object *node, int type)
{
    return node && node->type == type;
}

bool IsLeaf(const Node_Object *node)
{
    return InCategory(node, NodeCategory::Leaf);
}

bool IsStacked(const Node_Object *node)
{
    return InCategory(node, NodeCategory::Stacked);
}

bool IsBox(const Node_Object *node)
{
    return InCategory(node, NodeCategory::Box);
}

bool IsComposite(const Node_Object *node)
{
    return IsStacked(node) || IsBox(node);
}

bool IsOperator(const Node_Object *node)
{
    return InCategory(node, NodeCategory::Operator);
}

bool IsRelation(const Node_Object *node)
{
    return InCategory(node, NodeCategory::Relation);
}

bool IsOperatorOrRelation(const Node_Object *node)
{
    return IsOperator(node) || IsRelation(node);
}

bool IsParenthesis(const Node_Object *node)
{
    return IsType(node, NodeType::Parenthesis);
}

bool IsDive(const Node_Object *node)
{
    return IsType(node, NodeType::Dive);
}

bool IsMultiply(const Node_Object *node)
{
    return IsType(node, NodeType::Multiply);
}

bool IsPlus(const Node_Object *node)
{
    return IsType(node, NodeType::Plus);
}

bool IsValue(const Node_Object *node)
{
    return IsType(node, NodeType::Value);
}

bool IsPower(const Node_Object *node)
{
    return IsType(node, NodeType::Power);
}

bool IsLiteral(const Node_Object *node)
{
    return IsType(node, NodeType::Literal);
}

bool IsLog(const Node_Object *node)
{
    return IsType(node, NodeType::Log);
}

bool IsInequalityType(int type)
{
    return type == NodeType::LessThan || type == NodeType::GreaterThan ||
           type == NodeType::LessThanOrEqual || type == NodeType::GreaterThanOrEqual;
}

bool IsLessType(int type)
{
    return type == NodeType::LessThan || type == NodeType::LessThanOrEqual;
}

bool IsLessType(const Node_Object *node)
{
    return node && IsLessType(node->type);
}

bool IsGreaterType(int type)
{
    return type == NodeType::GreaterThan || type == NodeType::GreaterThanOrEqual;
}

bool IsGreaterType(const Node_Object *node)
{
    return node && IsGreaterType(node->type);
}

bool IsUndefinedPair(const Node_Object *node)
{
    return IsType(node, NodeType::Undefined) && node->childCount == 2;
}

bool IsEmptyUndefined(const Node_Object *node)
{
    return IsType(node, NodeType::Undefined) && node->childCount == 0 && !node->firstChild;
}

bool LiteralShows(const Node_Object *node, const QString &text)
{
    return IsType(node, NodeType::Literal) &&
           static_cast<const Literal_Object *>(node)->Text() == text;
}

bool IsComma(const Node_Object *node)
{
    return LiteralShowsCharacter(node, QLatin1Char(','));
}

bool IsElementOf(const Node_Object *node)
{
    return LiteralShowsCharacter(node, QChar(kElementOfCode));
}

double ValueOf(const Node_Object *node)
{
    return static_cast<const Value_Object *>(node)->value;
}

const Node_Object *PowerBase(const Node_Object *node)
{
    return IsType(node, NodeType::Power) && node->firstChild ? node->firstChild : node;
}

Node_Object *PowerBase(Node_Object *node)
{
    return IsType(node, NodeType::Power) && node->firstChild ? node->firstChild : node;
}

Node_Object *ChainEnd(Node_Object *node, bool towardEnd)
{
    while (IsOperatorOrRelation(node) && (towardEnd ? node->lastChild : node->firstChild))
        node = towardEnd ? node->lastChild : node->firstChild;
    return node;
}
