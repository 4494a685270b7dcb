// The "node" element of one expression tree: its writer and its reader.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

class Data;
class Node_Object;
class Tree_Object;

class PageWindow;

namespace NodeXml {
// The reader refuses a tree deeper than this or with more nodes than this,
// and matrices with more rows or columns, so that a damaged or hostile
// document can neither exhaust the stack nor the memory.
constexpr int kMaxDepth = 200;
constexpr int kMaxNodes = 20000;
constexpr int kMaxMatrixSide = 100;
// Leaf texts longer than this are refused.
constexpr int kMaxTextLength = 1000;
} // namespace NodeXml

// The element of one node with its "type" and "sign" children and its
// attributes, without child nodes.
QDomElement NodeToXml(Node_Object *node, QDomDocument &document);
// Appends the elements of the node's children, each with its own children.
void AppendNodeChildrenXml(Node_Object *node, QDomDocument &document, QDomElement &element);
// The element of a whole tree.
QDomElement TreeToXml(Node_Object *root, QDomDocument &document);

// The tree read from a "node" element, owned by line, or null. On failure
// error says why: for a system or a double inequality that the package
// switches off, the catalogue's message of that refusal.
// The literals that a file marks "tr" take the caption translation of the
// window of the line's page; a line of no page (the scratch problems that
// exam problems and templates are read into) takes captionWindow's, and
// without either such texts stay as written.
Node_Object *ReadNodeTreeXml(Tree_Object *line, const QDomElement &element, QString &error,
                             const PageWindow *captionWindow = nullptr);
// One node without children, or null with error set.
Node_Object *NodeFromXml(Tree_Object *line, const QDomElement &element, QString &error,
                         const PageWindow *captionWindow = nullptr);
// The node's sign from the element's "sign" child, when that is its second child.
void ReadSignXml(const QDomElement &element, Node_Object *node);
