// What the structural equality of trees looks at, kept without a copy of the tree.
#include "expr/edit/TreeShape.h"

#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"

namespace {

// The types a copy keeps: a copy leaves out a node of any other code, with
// its subtree, and counts the children it made.
bool Copied(const Node_Object *node)
{
    return node->type >= 1 && node->type < NodeType::Count;
}

int CountCopied(const Node_Object *node)
{
    int count = 1;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (Copied(child))
            count += CountCopied(child);
    }
    return count;
}

} // namespace

// Kept in step with EqualTrees: a leaf's children are not compared, a
// composite's count field and its linked children are. The count fields are
// set by the caller.
TreeShape::Entry TreeShape::EntryOf(const Node_Object *node)
{
    Entry entry;
    entry.type = node->type;
    entry.sign = node->sign;
    auto *editable = const_cast<Node_Object *>(node);
    switch (node->type) {
    case NodeType::Literal:
        entry.text = static_cast<const Literal_Object *>(node)->text;
        entry.flag = static_cast<const Literal_Object *>(node)->special;
        break;
    case NodeType::Value:
        entry.text = static_cast<const Value_Object *>(node)->text;
        break;
    case NodeType::Trig:
        entry.text = editable->String();
        break;
    case NodeType::Root:
        entry.flag = editable->ShowLastChild();
        break;
    default:
        break;
    }
    return entry;
}

bool TreeShape::Entry::operator==(const Entry &other) const
{
    return type == other.type && sign == other.sign && childCount == other.childCount &&
           chain == other.chain && flag == other.flag && text == other.text;
}

TreeShape::TreeShape(const Node_Object *tree)
{
    if (!tree || !Copied(tree))
        return;
    empty = false;
    nodes = CountCopied(tree);
    entries.reserve(static_cast<std::size_t>(nodes));
    Record(tree);
}

// The tree as its copy stands: the copy's count field is the number of
// children copied.
void TreeShape::Record(const Node_Object *node)
{
    entries.push_back(EntryOf(node));
    if (node->Category() == NodeCategory::Leaf)
        return;
    const std::size_t at = entries.size() - 1;
    int copied = 0;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!Copied(child))
            continue;
        ++copied;
        Record(child);
    }
    entries[at].childCount = copied;
    entries[at].chain = copied;
}

bool TreeShape::Matches(const Node_Object *node, std::size_t &index) const
{
    if (index >= entries.size())
        return false;
    const Entry &entry = entries[index++];
    if (entry.type != node->type || entry.sign != node->sign)
        return false;
    // Compared in place, as EntryOf reads them: no text is copied.
    switch (node->type) {
    case NodeType::Literal: {
        auto *literal = static_cast<const Literal_Object *>(node);
        if (entry.flag != int(literal->special) || entry.text != literal->text)
            return false;
        break;
    }
    case NodeType::Value:
        if (entry.text != static_cast<const Value_Object *>(node)->text)
            return false;
        break;
    case NodeType::Trig:
    case NodeType::Root: {
        const Entry own = EntryOf(node);
        if (entry.flag != own.flag || entry.text != own.text)
            return false;
        break;
    }
    default:
        break;
    }
    if (node->Category() == NodeCategory::Leaf)
        return true;
    if (entry.childCount != node->childCount)
        return false;
    int chain = 0;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        ++chain;
    if (chain != entry.chain)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!Matches(child, index))
            return false;
    }
    return true;
}

bool TreeShape::Equals(const Node_Object *tree) const
{
    if (!tree || empty)
        return !tree && empty;
    std::size_t index = 0;
    return Matches(tree, index) && index == entries.size();
}

bool TreeShape::operator==(const TreeShape &other) const
{
    return empty == other.empty && entries == other.entries;
}
