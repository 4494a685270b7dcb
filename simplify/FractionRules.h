// The rule object of fractions and divisions, and the staged machines of the two node types.
#pragma once

#include "simplify/FactoringRules.h"

class Node_Object;
class StepContext;

// Holds the pass's context and a factoring rule object of its own for the
// fraction rules.
class FractionRules
{
public:
    explicit FractionRules(StepContext *context);

    StepContext *context; // not owned; may be null outside a pass
    FactoringRules factoringRules;
};

// The staged machine of a fraction (type Dive); returns the node in its place.
Node_Object *SimplifyFraction(FractionRules &rules, Node_Object *node);
// The staged rules of a division (type Divide); returns the node in its place.
Node_Object *SimplifyDivide(FractionRules &rules, Node_Object *node);
