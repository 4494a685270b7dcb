// The one-word questions about a node's type and category, and the walk down an operator chain, that the editing and solving code use everywhere.
#include "expr/predicates/NodeKinds.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

namespace {

bool InCategory(const Node_Object *node, int category)
{
    return node && node->Category() == category;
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

Node_Object *ChainEnd(Node_Object *node, bool towardEnd)
{
    while (IsOperatorOrRelation(node) && (towardEnd ? node->lastChild : node->firstChild))
        node = towardEnd ? node->lastChild : node->firstChild;
    return node;
}
