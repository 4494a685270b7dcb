// A tree read from a tree text on a line of its own, deleted with the fixture, for tests.
#pragma once

#include <QString>

#include <memory>

class Node_Object;
class Tree_Object;

// The line has no page and no window and does not own the tree: the tests
// ask questions of the node alone. A text that does not read stops the run,
// since every later check would only report a null node.
class ScratchTree
{
public:
    explicit ScratchTree(const QString &text);
    ~ScratchTree();
    ScratchTree(const ScratchTree &) = delete;
    ScratchTree &operator=(const ScratchTree &) = delete;

    std::unique_ptr<Tree_Object> line;
    Node_Object *node;
};
