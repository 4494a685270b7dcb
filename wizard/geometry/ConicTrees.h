// Small builders and readers of the expression trees that the circle, ellipse and parabola wizards
// write as their lines.
#pragma once

#include <QList>
#include <QString>

#include <initializer_list>

class Node_Object;
class Tree_Object;

// Every builder makes new nodes owned by line and linked to nothing; the
// parts handed in must belong to no tree and are taken over.
namespace ConicTrees {
Node_Object *Number(const QString &text, Tree_Object *line);
// A number node of the value's magnitude, with the sign '-' when negative.
Node_Object *SignedNumber(double value, Tree_Object *line);
Node_Object *Letter(const QString &name, Tree_Object *line);
// A letter with its index as a subscript: "x1" is x with the subscript 1.
Node_Object *IndexedLetter(const QString &name, Tree_Object *line);
// The sum of the terms in order, each keeping its sign.
Node_Object *Sum(Tree_Object *line, std::initializer_list<Node_Object *> terms);
Node_Object *Product(Tree_Object *line, std::initializer_list<Node_Object *> factors);
Node_Object *Equals(Node_Object *left, Node_Object *right);
Node_Object *Bracket(Node_Object *node);
Node_Object *Power(Node_Object *base, Node_Object *exponent);
// base^2.
Node_Object *Square(Node_Object *base);
Node_Object *Fraction(Node_Object *numerator, Node_Object *denominator);
// The square root of radicand (its index 2 hidden).
Node_Object *SquareRoot(Node_Object *radicand);
// The node as a subtracted term: a negative node goes into a bracket
// first, so that x − (−3) is written with its bracket.
Node_Object *Subtracted(Node_Object *node);
// The point (x, y): a bracket around a comma operator holding both.
Node_Object *Point(Node_Object *x, Node_Object *y);
// A deep copy of node linked to nothing, owned by line.
Node_Object *CopyFor(const Node_Object *node, Tree_Object *line);
// The line's expression becomes root; the old one is deleted.
void SetExpression(Tree_Object *line, Node_Object *root);
// The rows of a system, or the one relation; none for no root.
QList<Node_Object *> Rows(Node_Object *root);
} // namespace ConicTrees
