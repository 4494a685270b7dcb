// The node tools of the statistics and progression wizards: copies of a line's tree node by node,
// and the conversions between decimals and fractions inside a tree.
#pragma once

class Node_Object;
class StepContext;
class Tree_Object;

// Stateless; a wizard that needs the tools makes one and keeps it.
class ValueNodeTools
{
public:
    // A new subtree for owner, built node by node from node's type: the
    // nodes the lines of these wizards hold (letters, numbers, =, +, *,
    // fractions, radicals, brackets, powers, lists, divisions) are made
    // anew, a number from its value (so 2.50 and 007 come out as 2.5 and
    // 7); any other kind is a deep copy. Every copy keeps its node's sign
    // and done flag, a radical its hidden or shown index and a bracket its
    // characters. Null for a null node, an undefined operator or a
    // placeholder.
    Node_Object *CopyNode(Node_Object *node, Tree_Object *owner) const;
    // Every number written with a decimal point becomes a fraction, each as
    // an explained step; node follows a replacement of itself.
    void DecimalsToFractions(Node_Object *&node, StepContext *context) const;
    // Every stacked fraction of two numbers becomes a decimal, without a
    // step of its own (the caller explains the values); a division sign is
    // left to the step engine. node follows a replacement of itself.
    void FractionsToDecimals(Node_Object *&node, StepContext *context) const;
    // The node or one below it is a fraction of two numbers.
    bool HasNumberFraction(const Node_Object *node) const;

    // A stacked fraction or a division sign with exactly two children,
    // both numbers.
    static bool IsNumberFraction(const Node_Object *node);
};
