// What the structural equality of trees looks at, kept without a copy of the tree.
#pragma once

#include <QString>

#include <vector>

class Node_Object;

// The record of a tree as it stood: for each node, in pre-order, what
// EqualTrees compares (type, sign, child count, the leaf texts and the few
// flags of other types). Step loops keep earlier trees to compare later
// ones with; a record costs one array where a copy costs a node, a text
// record and a link set per node, and it equals a tree exactly when
// EqualTrees would find the tree equal to a copy made at the time.
class TreeShape
{
public:
    TreeShape() = default;
    // The record of a copy of tree and its descendants (not its following
    // siblings); a null tree, or one of no copied type, gives an empty record.
    explicit TreeShape(const Node_Object *tree);
    bool IsEmpty() const { return empty; }

    // EqualTrees of the recorded tree and tree.
    bool Equals(const Node_Object *tree) const;
    // EqualTrees of the two recorded trees.
    bool operator==(const TreeShape &other) const;
    // The number of nodes of the recorded tree, leaves' parts included.
    int NodeCount() const { return nodes; }

private:
    struct Entry
    {
        int type = 0;
        int childCount = 0; // the node's own count field
        int chain = 0;      // the children linked below it (none for a leaf)
        int flag = 0;       // a literal's special mark, a radical's shown index
        char sign = '+';
        QString text;       // a leaf's text, a function's name
        bool operator==(const Entry &other) const;
    };
    static Entry EntryOf(const Node_Object *node);
    void Record(const Node_Object *node);
    bool Matches(const Node_Object *node, std::size_t &index) const;

    std::vector<Entry> entries;
    bool empty = true;
    int nodes = 0;
};
