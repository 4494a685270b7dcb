// Small questions about expression trees: constants, variables, completeness, degrees, values.
#pragma once

#include <QString>

class Node_Object;

// x truncated to a 32-bit int gives x back: false for NaN, fractions and
// values outside the int range.
bool IsIntegral(double x);

// Every leaf of the subtree is a number; false for null.
bool AllLeavesConstant(const Node_Object *node);

// The first variable name of the subtree, or "x" when it names none.
QString FirstVariableName(const Node_Object *node);

// An empty placeholder that must be filled: the base of a logarithm and the
// index of a radical may stay empty.
bool HasRequiredPlaceholder(const Node_Object *node);

// The text names one variable, not a comma-separated list.
bool HasNoComma(const QString &text);
bool IsSingleVariableName(const QString &text);
