// Null-safe tests of a node's type and of its place in its tree, used by the rules and the solver.
#pragma once

class Node_Object;

// The parent, or the grandparent when the parent is a bracket, has the type.
bool ParentIsType(const Node_Object *node, int type);
// ParentIsType with the first type, and the node that matched it has a
// parent of the second type (brackets looked through again).
bool ParentChainIs(const Node_Object *node, int firstType, int secondType);
// The node, or the bracket holding it, is the base of a power or radical.
bool IsBaseOfPowerOrRoot(const Node_Object *node);
// The node, or the bracket holding it, is the exponent of a power or the
// index of a radical.
bool IsExponentOrIndex(const Node_Object *node);
// The node is the last part of a fraction.
bool IsDenominator(const Node_Object *node);
// The node is a radical or holds one; false for null and for leaves.
bool ContainsRoot(const Node_Object *node);
bool HasRootBelow(const Node_Object *node);
// Counts the imaginary units of the subtree, logarithms left out; true
// when there is at least one.
bool CountImaginaryUnits(const Node_Object *node, int &count);
// A sum that holds the imaginary unit.
bool SumHasImaginaryPart(const Node_Object *node);
// The number 1 with sign '+'.
bool IsPositiveOne(const Node_Object *node);
