// The rule object of ordering terms and factors and combining like ones.
#pragma once

class Node_Object;
class StepContext;

// Holds the pass's context for the rules of ordering and combining terms and factors; the
// rules keep no other state between calls.
class TermRules
{
public:
    // Inline: a rule set is made for every pass and every private one.
    explicit TermRules(StepContext *context) : context(context) {}

    StepContext *context; // not owned; may be null outside a pass
};

// Every rule takes the node by reference (the node in its place comes back
// through it) and sets changed when it rewrote the tree. The groups of like
// terms or factors are those that MakeLikeFactors linked through groupNext.

// x + 2 + y·x + 3x → (groups contiguous) function terms, other real terms,
// numbers, complex terms in a sum; numbers first, the imaginary unit and
// logarithms last in a product. No change when the order stays.
void OrganizeTerms(TermRules &rules, Node_Object *&node, bool &changed);
// a·X + b·X → (a+b)·X for each group of like terms; numbers added. The sum
// restarts its machine when a group was merged. A coefficient that
// overflows, or that needs scientific notation in Integer arithmetic,
// posts the overflow message and leaves its group as it was.
void CombineLikeTerms(TermRules &rules, Node_Object *&sum, bool &changed);
// The term's sign times its numerical coefficient (a product led by a
// number, or a number); ±1 for any other term.
double TermNumericValue(const Node_Object *term);
// X^a · X^b → X^(a+b) for each group of like factors.
void CombineLikeFactors(TermRules &rules, Node_Object *&product, bool &changed);
// Chains the logarithm terms of a sum whose bases match through groupNext;
// the tree itself does not change.
void LinkLogTerms(TermRules &rules, Node_Object *&sum, bool &changed);
// Brings the chained logarithm terms together behind the first of each chain.
void GatherLinkedLogTerms(TermRules &rules, Node_Object *&sum, bool &changed);
// log_b(A) + log_b(B) − log_b(C) → log_b(A·B/C) for each chain; the sum
// restarts its machine when one was merged.
void CombineLogTerms(TermRules &rules, Node_Object *&sum, bool &changed);
