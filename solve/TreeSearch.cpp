// Searching a tree for a pattern, counting nodes, reading a value of a set answer and substituting
// a value for a variable.
#include "solve/TreeSearch.h"

#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/RewriteStep.h"

#include <memory>

bool FindSubtree(Node_Object *tree, Node_Object *pattern)
{
    if (!tree || !pattern)
        return false;
    for (Node_Object *child = tree->firstChild; child; child = child->next) {
        if (FindSubtree(child, pattern))
            return true;
    }
    pattern->sign = tree->sign;
    // Nodes of another type never equal the pattern: the search asks for
    // the rare node of its type, and the others are passed without a call.
    return tree->type == pattern->type && EqualTrees(tree, pattern);
}

void CountSubtrees(const Node_Object *tree, Node_Object *pattern, int &counter)
{
    if (!tree || !pattern)
        return;
    for (const Node_Object *child = tree->firstChild; child; child = child->next)
        CountSubtrees(child, pattern, counter);
    // The node alone is compared, as its childless copy would be; a node
    // whose class makes no copy is not counted.
    // Nodes of another type are passed without a call, as in FindSubtree.
    const bool copyable = tree->type > NodeType::NoType && tree->type < NodeType::Count;
    if (copyable && tree->type == pattern->type &&
        EqualNodes(pattern, const_cast<Node_Object *>(tree)))
        ++counter;
}

void CountNodesOfType(Node_Object *tree, int &counter, Node_Object *&first, int type)
{
    if (!tree)
        return;
    const int wanted = type == 0 ? int(NodeType::Abs) : type;
    for (Node_Object *child = tree->firstChild; child; child = child->next)
        CountNodesOfType(child, counter, first, type);
    if (tree->type != wanted)
        return;
    ++counter;
    if (counter == 1)
        first = tree;
}

Node_Object *SolutionSetItem(Node_Object *statement, int n)
{
    Node_Object *braces = statement ? statement->lastChild : nullptr;
    Node_Object *list = braces ? braces->firstChild : nullptr;
    if (!IsParenthesis(braces) || !list)
        return nullptr;
    int position = 1;
    for (Node_Object *child = list->firstChild; child; child = child->next) {
        if (IsComma(child)) {
            ++position;
            continue;
        }
        if (position == n)
            return child;
    }
    return nullptr;
}

void SubstituteVariable(Node_Object *&slot, const Node_Object *value, const QString &name)
{
    Node_Object *node = slot;
    if (!node || !value)
        return;
    if (IsLiteral(node) && static_cast<const Literal_Object *>(node)->Text() == name) {
        Node_Object *copy = value->CloneSubtree();
        char sign = value->sign;
        if (node->parent) {
            if (name == QLatin1String("abs"))
                sign = node->sign;
            else
                sign = node->sign == value->sign ? '+' : '-';
        }
        slot = ReplaceSubtree(node, copy);
        slot->sign = sign;
        return;
    }
    if (node->Category() == NodeCategory::Leaf)
        return;
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *following = child->next;
        SubstituteVariable(child, value, name);
        child = following;
    }
}
