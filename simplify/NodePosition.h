// Null-safe tests of a node's type and of its place in its tree, used by the rules and the solver.
#pragma once

#include "expr/Node_Object.h"

class StepContext;

// The parent, or the grandparent when the parent is a bracket, has the type.
bool ParentIsType(const Node_Object *node, int type);
// ParentIsType with the first type, and the node that matched it has a
// parent of the second type (brackets looked through again).
bool ParentChainIs(const Node_Object *node, int firstType, int secondType);
// The same over three levels.
bool ParentChainIs3(const Node_Object *node, int firstType, int secondType, int thirdType);
// Parent power, its parent a product, then a fraction, then an equation
// (type Equal), each seen through one bracket.
bool IsPowerInFractionOfEquation(const Node_Object *node);
// The node, or the bracket holding it, is the base of a power or radical.
bool IsBaseOfPowerOrRoot(const Node_Object *node);
// The radicand of a radical.
bool IsBaseOfRoot(const Node_Object *node);
// The node, or the bracket holding it, is the exponent of a power or the
// index of a radical.
bool IsExponentOrIndex(const Node_Object *node);
// The node is the last part of a fraction.
bool IsDenominator(const Node_Object *node);
// A number may be combined where it stands: not in a fraction (through one
// bracket), not a factor of a product inside a fraction, not the base of a
// power or radical, and the context's purpose does not keep numbers apart.
bool IsFreeFactor(const StepContext *context, const Node_Object *node);
// The node is done and has no parent, or its parent is done: a rule
// machine may stop early.
// Both are defined below, inline: the rule machines ask them after every
// stage they run.
bool IsSettled(const Node_Object *node);
// Every child is done; true for a leaf.
bool AllChildrenDone(const Node_Object *node);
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

inline bool IsSettled(const Node_Object *node)
{
    if (!node)
        return false;
    return node->parent ? node->parent->done : node->done;
}

inline bool AllChildrenDone(const Node_Object *node)
{
    if (!node)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!child->done)
            return false;
    }
    return true;
}
