// Small builders of the trees the coordinate-geometry wizards write: numbers, names, sums,
// products, fractions, brackets, equations and points.
#pragma once

#include <QString>

#include <initializer_list>

class Node_Object;
class Tree_Object;

// Every new node belongs to owner; the children given are taken over and
// linked in order. None may be null.
namespace LineTrees {

Node_Object *Number(double value, Tree_Object *owner);
// A literal: a variable name ("x", "y"), or one of the named symbols
// ("comma", "belongsto", "null", "infinity"); with subscript the name's
// first letter carries the rest as its index ("x1" reads x₁).
Node_Object *Name(const QString &name, Tree_Object *owner, bool subscript = false);
Node_Object *Sum(Tree_Object *owner, std::initializer_list<Node_Object *> terms);
Node_Object *Product(Tree_Object *owner, std::initializer_list<Node_Object *> factors);
Node_Object *Fraction(Node_Object *numerator, Node_Object *denominator, Tree_Object *owner);
Node_Object *Bracket(Node_Object *content, Tree_Object *owner);
Node_Object *Power(Node_Object *base, Node_Object *exponent, Tree_Object *owner);
Node_Object *Equality(Node_Object *left, Node_Object *right, Tree_Object *owner);
// (x, y): a bracket around a product of x, the comma and y, as the graph
// window reads marked points.
Node_Object *Point(Node_Object *x, Node_Object *y, Tree_Object *owner);

// A negative node in a bracket of its own, so that it reads (−3) inside a
// formula; any other node as it is.
Node_Object *Guarded(Node_Object *node);
// Guarded, then negative: inside a sum it reads as subtracted, − 2 or − (−3).
Node_Object *Subtracted(Node_Object *node);

// root becomes line's expression; the old one is deleted. The line owns
// the whole new tree and its cursor stands in it.
void SetRoot(Tree_Object *line, Node_Object *root);
// A deep copy of node for owner, unlinked, with its own sign.
Node_Object *Copy(const Node_Object *node, Tree_Object *owner);

} // namespace LineTrees
