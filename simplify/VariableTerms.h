// Questions about variables in a tree: plain variables, other variables, a variable's square and
// linear terms.
#pragma once

#include <QString>

class Node_Object;

// Every question is false for a missing node. name is the variable asked
// about.

// A literal that is a variable: neither a set symbol nor a named constant.
bool IsPlainVariable(const Node_Object *node);
// A plain variable of the subtree whose name is not found inside names, a
// text that runs the allowed names together ("xy").
bool HasOtherVariable(const QString &names, const Node_Object *node);
// A plain variable of the subtree whose name is not name.
bool ContainsOtherVariable(const Node_Object *node, const QString &name);

// A plain variable of the subtree named name.
bool ContainsVariableNamed(const Node_Object *node, const QString &name);

// A literal with the text name and the sign '+'.
bool IsVariableLiteral(const QString &name, const Node_Object *node);
// A literal with the text name, either sign.
bool IsLiteralNamed(const QString &name, const Node_Object *node);
// A number node whose text is "2".
bool IsTwo(const Node_Object *node);
// name^2.
bool IsSquareOfName(const QString &name, const Node_Object *node);
// a·name with a a number, or name with either sign; hasCoefficient tells the first.
bool IsLinearTerm(const QString &name, const Node_Object *term, bool &hasCoefficient);
