// The nodes an explanation text of the conic wizards makes for its formula pictures, deleted with
// the text.
#pragma once

#include <vector>

class InputBox;
class Node_Object;
class Tree_Object;

// A text takes the values of the boxes or of the solution's lines as nodes
// of its line, draws them into its pictures and lets them go when it is
// built: every node made or kept here is deleted with the holder.
class TextNodes
{
public:
    explicit TextNodes(Tree_Object *line);
    ~TextNodes();
    TextNodes(const TextNodes &) = delete;
    TextNodes &operator=(const TextNodes &) = delete;

    // The box's text as a node (an empty text for no box).
    Node_Object *Input(const InputBox *box);
    // The value as a number node, signed.
    Node_Object *Number(double value);
    // A copy of node; null for none.
    Node_Object *Copy(const Node_Object *node);
    // node is deleted with the holder.
    Node_Object *Keep(Node_Object *node);

    Tree_Object *line;
    std::vector<Node_Object *> nodes;
};
