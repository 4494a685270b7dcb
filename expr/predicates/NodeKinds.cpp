// The one-word questions about a node's type and category, and the walk down an operator chain,
// that the editing and solving code use everywhere.
#include "expr/predicates/NodeKinds.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"

namespace {

// LiteralShows for a text of one character. Tidying and solving ask it of
// every node, so no text is built for the question.
bool LiteralShowsCharacter(const Node_Object *node, QChar character)
{
    if (!node || node->type != NodeType::Literal)
        return false;
    const QString &text = static_cast<const Literal_Object *>(node)->text;
    return text.size() == 1 && text.at(0) == character;
}

} // namespace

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
           static_cast<const Literal_Object *>(node)->text == text;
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
