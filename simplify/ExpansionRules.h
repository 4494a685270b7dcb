// The rule object of expansion: products and powers of sums multiplied out.
#pragma once

class Node_Object;
class StepContext;

// Holds the pass's context for the rules of expansion: products and powers of sums multiplied out;
// the rules keep no other state between calls.
class ExpansionRules
{
public:
    // Inline: a rule set is made for every pass and every private one.
    explicit ExpansionRules(StepContext *context) : context(context) {}

    StepContext *context; // not owned; may be null outside a pass
};

// What expansion would do with a factor (a bracket around it looked through).
enum class ExpandableKind {
    Distribute = 1,    // a sum: multiplied out
    Fixed = 2,         // nothing to expand
    BinomialPower = 3, // (A + B)^n, n whole, 2 ≤ n < 20: the binomial formula
    RepeatedBase = 4,  // (A + B + C ...)^n, n whole, 2 ≤ n < 20: the base written n times
};
// The kind of factor in its place: a power is Fixed while the context's
// purpose forbids expanding powers, as a whole side of a relation
// whose other side does not hold the variable to solve for ((x+1)^2 = 9),
// and beside a number in a side whose other side is 0 ((x+1)^2 − 4 = 0).
ExpandableKind KindOfFactor(const StepContext *context, const Node_Object *factor);
// Some factor of the product is a sum, or a power that would be expanded.
bool HasExpandableFactor(const Node_Object *node, StepContext *context);

// Expands the terms of a sum, the sides of a relation, or a single product
// or power, one step per term: non-expandable factors written first as one
// factor; (A + B)^n → its binomial expansion; (A + B + C)^n → the base n
// times; A·(B + C) → A·B + A·C; brackets around single factors dropped.
// changed is only ever set.
void ExpandTerm(ExpansionRules &rules, Node_Object *&node, bool &changed);
// The same; with force also a node holding a single imaginary unit.
void ExpandTermPass(ExpansionRules &rules, Node_Object *&node, bool &changed, bool force);
// A·(B + C) → (A·B + A·C) and (A + B)·(C + D) → (A·C + A·D + B·C + B·D) for
// the first two factors of the product, as a step.
void MultiplyOutFactors(ExpansionRules &rules, Node_Object *&product, bool &changed);

// x to the whole power n by repeated squaring; a negative n gives 1/x^|n|.
double PowerInt(double x, int n);
