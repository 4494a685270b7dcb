// The small trees the sequence wizards build their lines from: equations of a named value,
// differences with a negative term in brackets, brackets, sums and products.
#pragma once

#include <QString>

#include <initializer_list>

class Node_Object;

// Every node is made without an owner: the line that takes the finished
// tree becomes the owner of all of it.
namespace ProgressionTrees {
// name = right; the name is a letter with its index written after it (d1, a10).
Node_Object *NamedValue(const QString &name, Node_Object *right);
// The operator of type (Plus, Multiply, Divide) over the parts, in order.
Node_Object *Operator(int type, std::initializer_list<Node_Object *> parts);
// ( content ), with the sign '+'.
Node_Object *Bracket(Node_Object *content);
// a - b: b's copy takes the sign '-'; a negative b is put in brackets that
// carry the subtraction, so that 4 - (-2) reads as written.
Node_Object *Difference(Node_Object *a, Node_Object *b);
// A stacked fraction a/b, or with a division sign a / b.
Node_Object *Quotient(Node_Object *a, Node_Object *b, bool divisionSign);
// base ^ exponent.
Node_Object *Power(Node_Object *base, Node_Object *exponent);
// The number value with the sign '+' (1), or '-' when negative is set.
Node_Object *Number(double value, bool negative = false);
// The node with the sign '-' (its sign is replaced).
Node_Object *Negated(Node_Object *node);
// The general term from a known term: first + index·d (arithmetic) or
// first·d^index (geometric), index as given (a bracket such as (n - 1)).
Node_Object *GeneralTerm(Node_Object *first, Node_Object *d, Node_Object *index, bool geometric);
} // namespace ProgressionTrees
