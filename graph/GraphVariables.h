// Which variable of a line runs along the horizontal axis and which along the vertical one.
#pragma once

#include <QString>

class Node_Object;
class VariableScope;

// Decides the vertical and the horizontal variable of node from its plain
// variables (constants and set symbols are no variables) and writes them
// into the scope and the problem; the vertical one (or a single variable)
// becomes the solve-for variable. Sets the problem's variable count and
// returns the number of distinct names; above two nothing is assigned.
int AssignGraphVariables(VariableScope &scope, Node_Object *node);

// A plain variable of the subtree whose name is not found inside names, a
// text that runs the allowed names together ("xy").
bool HasOtherVariable(const QString &names, const Node_Object *node);
// A plain variable of the subtree whose name is not name.
bool ContainsOtherVariable(const Node_Object *node, const QString &name);
// A literal that is a variable: neither a set symbol nor a named constant.
bool IsPlainVariable(const Node_Object *node);
