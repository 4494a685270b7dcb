// The rule object of ordering terms and factors and combining like ones.
#pragma once

class StepContext;

// Holds the pass's context for the rules of ordering and combining terms and factors; the
// rules keep no other state between calls.
class TermRules
{
public:
    explicit TermRules(StepContext *context);

    StepContext *context; // not owned; may be null outside a pass
};
