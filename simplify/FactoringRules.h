// The rule object of polynomial factoring, and the common-factor search that the factoring tests use.
#pragma once

class Node_Object;
class StepContext;

class FactoringRules
{
public:
    explicit FactoringRules(StepContext *context);

    // 32 normally; 1 asks the sum rule to mark the sum it factors.
    int mode = 32;
    StepContext *context; // may be null outside a pass
};

// A new node holding the greatest common factor of the terms of a sum (or
// of the lines of a line list) of at least two terms: the product of the
// common factors, the one factor alone, or the number 1 when none is
// common; found is set. Null when the common factor would be 0. Any other
// node is returned itself, with found untouched. The caller deletes a new
// node. Numbers share their greatest common divisor when both are whole,
// powers of one base their smaller numeric exponent.
Node_Object *FindCommonFactor(FactoringRules &rules, Node_Object *node, int flag, bool *found);

// Some factor of the product is expandable: a sum in brackets, or a sum of
// two or more terms raised to a numeric exponent below 20.
bool HasExpandableFactor(const Node_Object *node, StepContext *context);
