// The rule object of expansion: products and powers of sums multiplied out.
#pragma once

class StepContext;

// Holds the pass's context for the rules of expansion: products and powers of sums multiplied out; the
// rules keep no other state between calls.
class ExpansionRules
{
public:
    explicit ExpansionRules(StepContext *context);

    StepContext *context; // not owned; may be null outside a pass
};
