// Questions about what a subtree holds: relations, variables, decimals, imaginary units, functions,
// logarithms, radicals.
#pragma once

#include <QString>

class Node_Object;
class StepContext;

// Every question is false for a missing node.

// --- Content of the subtree ------------------------------------------------
// No node of the subtree is a relation; true for none.
bool HasNoRelation(const Node_Object *node);
// A variable (a literal that is no special constant), the imaginary unit,
// a matrix row, a matrix or a determinant.
bool ContainsNonConstant(const Node_Object *node);
// A number written with a decimal point; with anyNumber any number at all.
bool ContainsDecimal(const Node_Object *node, bool anyNumber);
// Every leaf is a number; a number that is the direct radicand of a
// radical counts only with allowRadicand.
bool IsNumericTree(const Node_Object *node, bool allowRadicand);
// The node is the list separator ",", or one of its children is.
bool ContainsCommaSymbol(const Node_Object *node);
// A fraction in the subtree has a denominator of numbers alone whose value
// is 0 (12/10/0, 6/(5·0)): the subtree has no value.
bool DividesByZero(const Node_Object *node);
// A product with a comma among its factors: a list of items, whose factors
// are no factors of one another.
bool IsListProduct(const Node_Object *node);
// A tidied copy of the tree is a power whose base is a logarithm, directly
// or inside one bracket.
bool IsPowerOfLog(const Node_Object *node);
// Some logarithm of the subtree holds a literal with the text name.
bool LogArgumentContains(const Node_Object *node, const QString &name);

// --- The imaginary unit and complex forms ------------------------------------
// The literal "i" that is a special constant (a variable named i is not).
bool IsImaginaryUnit(const Node_Object *node);
bool ContainsImaginaryUnit(const Node_Object *node);
bool HasSingleImaginaryUnit(const Node_Object *node);
// A product with the imaginary unit among its factors.
bool ProductHasImaginaryUnit(const Node_Object *node);
// Seen through one bracket: the imaginary unit, a product holding it, or a
// complex sum.
bool IsImaginaryOrComplex(const Node_Object *node);
// A sum of two terms: a real one, then an imaginary or complex one.
bool IsComplexSum(const Node_Object *node);
// A fraction under an imaginary or complex parent, under a complex sum at
// the top or directly under a relation, or two levels below such a sum
// through an imaginary or complex parent.
bool IsComplexFraction(const Node_Object *node);
// The first child that IsImaginaryOrComplex; found tells whether there is one.
Node_Object *FindImaginaryChild(Node_Object *node, bool &found);

// --- Functions, logarithms, radicals, matrices --------------------------------
// A logarithm or trigonometric function, or a bracket directly under one.
bool IsFunctionNode(const Node_Object *node);
// IsFunctionNode, or a product with such a factor.
bool HasFunctionFactor(const Node_Object *node);
// A logarithm, or a node with a logarithm among its children.
bool HasLogFactor(const Node_Object *node);
// The first child that HasLogFactor, or null.
Node_Object *FindChildWithLog(Node_Object *node);
// A relation whose first side is a logarithm and whose second side holds
// none; with bothSides also the other way round.
bool IsLogEquation(const Node_Object *node, bool bothSides);
// The logarithm can be evaluated: false after posting a message when its
// argument is a number not above 0 (47), its base a number not above 0
// (48) or its base the number 1 (49).
bool CheckLogDomain(const Node_Object *log, StepContext *context);
// True for a radical; index is the index when it is a number, else 0.
bool RootIndex(const Node_Object *node, double &index);
// RootIndex of the first radical factor of a product.
bool ProductRootIndex(const Node_Object *node, double &index);
// ProductRootIndex for a product, RootIndex for a radical, else false and 0.
bool RootIndexOf(const Node_Object *node, double &index);
// The first child that is a number; found tells whether there is one.
Node_Object *FindValueChild(Node_Object *node, bool &found);
// The first child that is a matrix, or null.
Node_Object *FindMatrixChild(Node_Object *node);
