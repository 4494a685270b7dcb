// The rule object of adding fractions over their least common denominator.
#pragma once

class StepContext;

// Holds the pass's context for the rules of adding fractions over their least common denominator; the
// rules keep no other state between calls.
class LcdRules
{
public:
    explicit LcdRules(StepContext *context);

    StepContext *context; // not owned; may be null outside a pass
};
