// Expression trees written as one line of text, and built back from it, for tests.
#pragma once

#include <QString>

#include <memory>

class Node_Object;
class LineHost;
class Tree_Object;

// The format, one node:
//
//   <sign><type name>[/<style>][ <text>][(<child>, <child>, ...)]
//
// - sign is '+' or '-', written for every node, the root included;
// - the type name is the file name of the type code (Plus, Multiply, Value,
//   Literal, Terminal, Equal, Parenthesis, Root ...);
// - /<style> follows brackets of another kind than '(' (Parenthesis/1 '[',
//   Parenthesis/2 '{') and radicals whose index is hidden (Root/hidden);
// - the text follows the leaves (Value 2.5, Literal x, Literal belongsto:
//   the node's String()), logarithms (Log ln) and functions (Trig sinInv);
// - children follow in brackets; a node that is not a leaf and has no
//   children is written with empty brackets: +Undefined().
//
// Example: 2 + 3x with x negative is
//   +Plus(+Value 2, +Multiply(+Value 3, -Literal x))
namespace TreeText {

// The text of a tree (its following siblings are not written); "null" for none.
QString Write(const Node_Object *node);

// Builds the tree of such a text for owner, or null when the text does not
// read. Types without a node class yet (Trig, Matrix, ...) become plain
// Node_Objects carrying the type code.
Node_Object *Read(const QString &text, Tree_Object *owner);

// A line at (0, 0) on the page (may be null) whose expression is read from
// the text; the line owns it and has its cursor on its first leaf.
std::unique_ptr<Tree_Object> Line(const QString &text, LineHost *host = nullptr);

// Whether text is written in this format (a sign, then a type name) rather
// than as a user types it.
bool IsTreeText(const QString &text);

// The text of a matrix of numbers written row by row, "1 0; -2 3".
QString Matrix(const QString &rows);

// Empty when every parent, sibling and count link of the tree agrees with
// the others; otherwise the first disagreement found.
QString LinkErrors(const Node_Object *node);
// Whether every node of the tree (none counts too) is owned by the line.
bool OwnedBy(const Node_Object *node, const Tree_Object *line);

} // namespace TreeText
