// Searching a tree for a pattern, counting nodes, reading a value of a set answer and substituting
// a value for a variable.
#pragma once

#include <QString>

class Node_Object;

// Some subtree equals pattern (EqualTrees), whatever the sign of its top
// node: pattern takes the sign of each node it is compared with, and keeps
// the last one it was given.
bool FindSubtree(Node_Object *tree, Node_Object *pattern);
// Adds to counter the nodes that, taken without their children, equal the
// childless pattern: the "=" relations or the commas of a statement.
void CountSubtrees(const Node_Object *tree, Node_Object *pattern, int &counter);
// Adds the nodes of the type (0 stands for the absolute value) to counter;
// first receives the first of them in post-order.
void CountNodesOfType(Node_Object *tree, int &counter, Node_Object *&first, int type);
// The n-th value (from 1) of a set statement x ∈ {a, b, ...}; null when the
// set has fewer values or the statement is no set.
Node_Object *SolutionSetItem(Node_Object *statement, int n);
// Every literal named name in the tree standing in slot is replaced by a
// copy of value (value stays the caller's). A replaced literal under a
// parent combines its sign with the value's (-x with x = -3 gives +3); the
// name "abs" keeps the literal's sign. A replaced root keeps the value's
// sign. slot follows a replaced root.
void SubstituteVariable(Node_Object *&slot, const Node_Object *value, const QString &name);
