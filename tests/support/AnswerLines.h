// Lines and tree texts for the tests of answer forms and rewrites.
#pragma once

#include <QString>

#include <memory>

class Node_Object;
class Tree_Object;

namespace AnswerLines {

// A line holding the tree read from its text, without cursor or current
// node: the rewrites replace nodes without a cursor in mind. A text that
// does not read stops the run.
std::unique_ptr<Tree_Object> Line(const QString &text);
// The written form of a tree text: set symbols are written by their signs.
QString Canonical(const QString &text);
// The tree of a typed text (the parser's), belonging to no line; the caller
// owns it. A text that does not read stops the run.
Node_Object *Parsed(const QString &text);
// Switches every node type on in the package values, so no type test refuses.
void EnableAllTypes();

} // namespace AnswerLines
