// The real domain that even roots of the variable give an inequality, and its answer cut to it.
#pragma once

#include <QString>

class Node_Object;
class Tree_Object;
class SolveScope;

// The values of name for which every even root of the tree whose radicand
// is linear in name (√x, x^(1/2), ∜(3 − 2x)) is real, as a new relation
// x >= a, x <= b or a <= x <= b owned by line, strict where such a root
// stands in a denominator (1/√x, x^(-1/2)); null when the tree holds no
// such root.
Node_Object *EvenRootDomain(const Node_Object *tree, const QString &name, Tree_Object *line);

// The same values as their lowest and highest, infinite where unbounded
// (strictness left out); false when the tree holds no such root.
bool EvenRootDomainBounds(const Node_Object *tree, const QString &name, double &lower,
                          double &upper);

// A finished one-variable inequality answer, or a union of them (x < a;
// x > b), whose problem holds even roots of the variable keeps only the
// values where they are real: it is replaced, as one step, by its
// intersection with that domain, or by the empty set; x ∈ R by the domain.
// False when the answer already lies within the domain.
bool CutAnswerToRootDomain(SolveScope &scope, Node_Object *&answer, const QString &name);
