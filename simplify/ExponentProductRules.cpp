// Products multiplied out where that finishes them: a product standing as an exponent, and products
// of sums that hold radicals or the imaginary unit.
#include "simplify/ExponentProductRules.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExpansionRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

namespace {

// The power is a side of an equation, or a factor or numerator of one.
bool IsExponentOfExponentialEquation(const Node_Object *power, const Node_Object *exponent)
{
    return ParentIsType(power, NodeType::Equal) ||
           ParentChainIs(power, NodeType::Multiply, NodeType::Equal) ||
           ParentChainIs(power, NodeType::Dive, NodeType::Equal) ||
           IsPowerInFractionOfEquation(exponent);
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
    const bool sumFirst = IsPlus(ThroughBracket(first)) && IsLeaf(ThroughBracket(second));
    const bool sumSecond = IsLeaf(ThroughBracket(first)) && IsPlus(ThroughBracket(second));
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
        const Node_Object *inner = ThroughBracket(const_cast<Node_Object *>(factor));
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
    if (!expand)
        return;
    ExpansionRules expansion(simplifier.context);
    ExpandTerm(expansion, product, changed);
}
