// The rule object of like factors: it makes negative bases under powers like and matches like terms and bases.
#pragma once

class StepContext;

// Holds the pass's context for the rules of like factors: negative bases made like, like terms and like bases matched; the
// rules keep no other state between calls.
class LikeFactorRules
{
public:
    explicit LikeFactorRules(StepContext *context);

    StepContext *context; // not owned; may be null outside a pass
};
