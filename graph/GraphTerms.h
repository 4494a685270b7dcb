// Term shapes of graphable forms: variables, simplified numbers, squares, shifted squares,
// polynomials in x.
#pragma once

#include "simplify/VariableTerms.h"

#include <QString>

class Node_Object;
class VariableScope;

// Every question is false for a missing node. name is the variable asked
// about: the scope's horizontal (x) or vertical (y) name.

// The node has a number value with no variable set, and a silent pass on a
// copy with the problem's arithmetic changes nothing.
bool IsSimplifiedNumber(VariableScope &scope, Node_Object *node);
// m·x: a product of exactly two factors, a simplified number then x.
bool IsCoefficientTimesVariable(VariableScope &scope, Node_Object *node);
// Through one bracket: name, or name + c with c a simplified number (or a
// fraction of numbers that divides evenly).
bool IsShiftedBase(VariableScope &scope, const QString &name, Node_Object *node);
// (name + c)^2 or name^2.
bool IsShiftedSquare(VariableScope &scope, const QString &name, Node_Object *node);
// a·name^2 or name^2; hasCoefficient tells the first.
bool IsSquareTerm(VariableScope &scope, const QString &name, Node_Object *term,
                  bool &hasCoefficient);
// a·(name + c)^2 or (name + c)^2.
bool IsShiftedSquareTerm(VariableScope &scope, const QString &name, Node_Object *term);
bool IsSquareTermOrShifted(VariableScope &scope, const QString &name, Node_Object *term);

// A polynomial in x (the scope's horizontal name), seen through one bracket.
bool IsPolynomialIn(const QString &x, const Node_Object *node);
// A literal with the text x anywhere in the subtree.
bool HoldsHorizontalVariable(const QString &x, const Node_Object *node);
// Somewhere: a power of something holding x to a number above 2, a power
// with x in its exponent, or a radical of something holding x.
bool HoldsHigherFunction(const QString &x, const Node_Object *node);
