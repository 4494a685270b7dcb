// Nodes of a tree found by their paths of child positions, and the cursor put on them, for tests.
#pragma once

#include <QList>
#include <QString>

class Node_Object;
class Tree_Object;

// A path lists child positions from the root, counted from 0 and joined by
// dots: "" is the root, "1.0" the first child of the root's second child.
namespace NodePath {

// The node at the path below root; null when a step leads nowhere.
Node_Object *At(Node_Object *root, const QString &path);
// The node below node at steps of child positions joined by '/' ("0/1"),
// the form of the solver tests; "" is node itself.
Node_Object *Below(Node_Object *node, const QString &steps);
// The path of a node from the root of its tree.
QString Of(const Node_Object *node);
// The leaves below root in the order they are drawn.
QList<Node_Object *> Leaves(Node_Object *root);
// A number's caret, a literal's head caret, else the cursor side.
int CaretOf(const Node_Object *node);
// Sets the caret as CaretOf reads it.
void SetCaret(Node_Object *node, int caret);
// The line's cursor on the node at path, with caret as CaretOf reads it;
// fails the running test when there is no such node.
void PutCursor(Tree_Object *line, const QString &path, int caret);
// Selects the subtree at path of the line, as a mouse drag would; fails the
// running test when there is no such node.
void Select(Tree_Object *line, const QString &path);

} // namespace NodePath
