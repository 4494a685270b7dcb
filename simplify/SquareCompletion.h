// Completing the square of a two-term group and folding a completed group back into a square.
#pragma once

#include <QString>

class NodeSimplifier;
class Node_Object;

// Each rewrite below runs inside the caller's rewrite step, which records it.

// A^2 + B·A (B a number, or a fraction of numbers) as the new four-term sum
// A^2 + 2·(B/2)·A + (B/2)^2 + −(B/2)^2; sum is left as it is. The half is
// a whole number when B is even, else the fraction B/(2d) (d the
// denominator of B), unreduced.
Node_Object *BuildCompletedSquare(const Node_Object *sum, const Node_Object *base);
// Completes sum in its place (done set) when it is variable^2 + B·variable,
// or S^2 + B·S for a part S that holds no other variable than variable
// (expression is asked for other variables); sum follows the new group.
void CompleteSquareOfSum(bool &done, Node_Object *&sum, const Node_Object *expression,
                         const QString &variable);
// CompleteSquareOfSum on the sum that the slot holds: the slot itself, the
// content of a bracket, or the content of a product's last factor. True
// (and changed set) when it completed the square.
bool CanCompleteSquare(Node_Object *slot, const QString &variable, bool &changed);

// The node holds a completed group: a sum of four terms, alone, in a
// bracket or as the bracketed last factor of a two-factor product c·(…).
// found is set on success and left alone otherwise.
bool IsPerfectSquareGroup(Node_Object *node, bool &found);
// Seen through nodes with the sign '+' and one child, the node has the sign '-'.
bool IsNegativeTerm(const Node_Object *node);
// A completed group in term (group, (group) or c·(group)) becomes
// (A + h)^2 + L, or c·(A + h)^2 + c·L, and the half h is simplified where
// it stands with explanations off; term follows the replacement.
void FoldPerfectSquare(NodeSimplifier &simplifier, Node_Object *&term);

// a·A^2 + b·A → a·(A^2 + (b/a)·A), a's minus sign on the product;
// −A^2 + b·A → −(A^2 − b·A); slot follows the node in its place and
// changed is set when it rewrote.
void FactorLeadingCoefficient(Node_Object *&slot, bool &changed);
