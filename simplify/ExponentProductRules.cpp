// Products multiplied out where that finishes them: a product standing as an exponent, and products
// of sums that hold radicals or the imaginary unit.
#include "simplify/ExponentProductRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExpansionRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <vector>

namespace {

// The power is a side of an equation, or a factor or numerator of one.
bool IsExponentOfExponentialEquation(const Node_Object *power, const Node_Object *exponent)
{
    return ParentIsType(power, NodeType::Equal) ||
           ParentChainIs(power, NodeType::Multiply, NodeType::Equal) ||
           ParentChainIs(power, NodeType::Dive, NodeType::Equal) ||
           IsPowerInFractionOfEquation(exponent);
}

// The number of the product's factors that are sums, in brackets or not.
int SumFactors(Node_Object *product)
{
    int sums = 0;
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next)
        sums += IsPlus(ThroughAnyBracket(factor)) ? 1 : 0;
    return sums;
}

// The part a numerator faces across its fraction: the denominator; for a
// numerator of a fraction that is itself a numerator, the outer denominator, or that denominator's
// numerator when it is a fraction, ((A·S)/B)/(S/C), where S cancels too.
// A denominator with a single sum faces its numerator: 4√2·(2√2 + 3)
// under (√2 + 1)(2√2 + 3). A rationalised denominator holds its multiplier
// on purpose, beside the sum it makes rational, and is multiplied out as it
// stands.
std::vector<Node_Object *> FacingParts(Node_Object *product)
{
    std::vector<Node_Object *> parts;
    Node_Object *fraction = product->parent;
    if (!IsDive(fraction) || fraction->childCount != 2)
        return parts;
    if (fraction->lastChild == product) {
        if (SumFactors(product) == 1)
            parts.push_back(fraction->firstChild);
        return parts;
    }
    parts.push_back(fraction->lastChild);
    Node_Object *outer = fraction->parent;
    if (IsDive(outer) && outer->childCount == 2 && outer->firstChild == fraction) {
        Node_Object *below = outer->lastChild;
        parts.push_back(IsDive(below) ? below->firstChild : below);
    }
    return parts;
}

// a + b and a − b, two-term sums whose last terms differ in sign only.
bool AreConjugateSums(Node_Object *first, Node_Object *second)
{
    if (!IsPlus(first) || !IsPlus(second) || first->childCount != 2 || second->childCount != 2 ||
        first->firstChild->sign != second->firstChild->sign ||
        first->lastChild->sign == second->lastChild->sign)
        return false;
    return EqualTrees(first->firstChild, second->firstChild) &&
           EqualTreesUnsigned(first->lastChild, second->lastChild);
}

// The part is a product that holds sum and, beside it, its conjugate: a
// denominator just rationalised, (a + b)(a − b), whose multiplier must not
// cancel again before the difference of squares is made.
bool HoldsSumWithConjugate(Node_Object *part, Node_Object *sum)
{
    bool equal = false;
    bool conjugate = false;
    for (Node_Object *factor = IsMultiply(part) ? part->firstChild : nullptr; factor;
         factor = factor->next) {
        Node_Object *inner = ThroughAnyBracket(factor);
        equal = equal || EqualTreesUnsigned(sum, inner);
        conjugate = conjugate || AreConjugateSums(sum, inner);
    }
    return equal && conjugate;
}

// A bracketed sum factor of the product is the part it faces, or a factor
// of it: the fraction cancels it, S·S/S → S, which multiplying out first
// would hide in a longer sum.
bool SharesSumWithFacingPart(Node_Object *product)
{
    for (Node_Object *part : FacingParts(product)) {
        Node_Object *inner = ThroughAnyBracket(part);
        for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
            Node_Object *sum = ThroughAnyBracket(factor);
            if (!IsPlus(sum) || HoldsSumWithConjugate(product, sum))
                continue;
            if (EqualTreesUnsigned(sum, inner))
                return true;
            if (!IsMultiply(inner) || HoldsSumWithConjugate(inner, sum))
                continue;
            for (Node_Object *other = inner->firstChild; other; other = other->next)
                if (EqualTreesUnsigned(sum, ThroughAnyBracket(other)))
                    return true;
        }
    }
    return false;
}

} // namespace

void DistributeExponentProduct(NodeSimplifier &simplifier, Node_Object *&product, bool &changed)
{
    changed = false;
    if (!IsMultiply(product) || product->childCount != 2)
        return;
    Node_Object *power = product->parent;
    if (!IsPower(power) || power->lastChild != product ||
        IsExponentOfExponentialEquation(power, product))
        return;
    Node_Object *first = product->firstChild;
    Node_Object *second = product->lastChild;
    const bool sumFirst = IsPlus(ThroughAnyBracket(first)) && IsLeaf(ThroughAnyBracket(second));
    const bool sumSecond = IsLeaf(ThroughAnyBracket(first)) && IsPlus(ThroughAnyBracket(second));
    if (!sumFirst && !sumSecond)
        return;
    if (sumFirst)
        SwapSides(product);
    MultiplyOutFactors(simplifier.expansionRules, product, changed);
}

void ExpandRadicalProducts(NodeSimplifier &simplifier, Node_Object *&product, bool &changed)
{
    changed = false;
    if (!IsMultiply(product))
        return;
    int sumsWithRoot = 0;
    int othersWithRoot = 0;
    bool anySum = false;
    for (const Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        const Node_Object *inner = ThroughAnyBracket(factor);
        const bool sum = IsPlus(inner);
        anySum = anySum || sum;
        if (!ContainsRoot(inner))
            continue;
        if (sum)
            ++sumsWithRoot;
        else
            ++othersWithRoot;
    }
    const bool expand = sumsWithRoot > 1 || (sumsWithRoot == 1 && othersWithRoot > 0) ||
                        (anySum && ContainsImaginaryUnit(product));
    if (!expand || SharesSumWithFacingPart(product))
        return;
    ExpansionRules expansion(simplifier.context);
    ExpandTerm(expansion, product, changed);
}
