// A tree read from a tree text on a line of its own, deleted with the fixture, for tests.
#include "support/ScratchTree.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/TreeText.h"

ScratchTree::ScratchTree(const QString &text)
    : line(std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, nullptr)),
      node(TreeText::Read(text, line.get()))
{
    if (!node)
        qFatal("unreadable tree text: %s", qPrintable(text));
}

ScratchTree::~ScratchTree()
{
    Node_Object::DeleteSubtree(node);
}
