// The rule object of adding fractions over their least common denominator.
#pragma once

#include <vector>

class Node_Object;
class StepContext;

// Holds the pass's context for the rules of adding fractions over their
// least common denominator, and the exponent terms of two powers while they
// are merged; nothing else lasts between calls.
class LcdRules
{
public:
    // Inline: a rule set is made for every pass and every private one.
    explicit LcdRules(StepContext *context) : context(context) {}
    ~LcdRules();
    LcdRules(const LcdRules &) = delete;
    LcdRules &operator=(const LcdRules &) = delete;

    StepContext *context; // not owned; may be null outside a pass
    // Detached copies of exponent terms while two powers are merged; owned.
    std::vector<Node_Object *> exponentTerms;
};

// A/B + C/D → ((L/B)·(A) + (L/D)·(C))/L, L the least common denominator,
// as one step; a term that is no fraction counts as over 1. A sum without
// a fraction, or a complex number a + b·i, is left alone. noResimplify
// keeps the coarse views from finishing the new fraction at once. sum
// follows the fraction.
void AddFractionsOverLCD(LcdRules &rules, Node_Object *&sum, bool noResimplify, bool &changed);
// lcd becomes a multiple of factor: a factor of the same base as one of
// lcd's raises it to the larger power, any other is multiplied in.
void MultiplyByMissingFactor(LcdRules &rules, Node_Object *&lcd, const Node_Object *factor);
// The least common multiple of the sum's terms (of their denominators when
// denominators is set) as a new detached node in lcd; the caller deletes it.
void BuildLCDCandidate(const Node_Object *sum, Node_Object *&lcd, LcdRules &rules,
                       bool denominators);
