// Rewrites that bring both sides of an exponential equation to powers of one base, and the scratch marks of the inequality steps.
#include "solve/ExponentRewrites.h"

#include "expr/Gcd.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/ProductRules.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/NodeTests.h"
#include "solve/SolutionOrder.h"
#include "solve/SolveScope.h"

#include <cmath>
#include <vector>

namespace {

// A whole exponent of a power, 0 for anything else.
int WholeExponent(const Node_Object *node)
{
    if (!IsPower(node) || !IsValue(node->lastChild) || node->lastChild->sign != '+')
        return 0;
    const double value = ValueOf(node->lastChild);
    return IsWholeNumber(value) && value >= 1 && value < 1e6 ? static_cast<int>(value) : 0;
}

} // namespace

void FactorSideIntoPrimes(SolveScope &scope, Node_Object *&side, bool &changed)
{
    changed = false;
    FactoringRules rules(scope.context);
    if (IsMultiply(side) || IsPower(side) || (IsValue(side) && !IsZero(side))) {
        FactorIntegers(rules, side, changed);
        if (IsValue(side))
            side->done = true;
    }
    if (changed && IsMultiply(side)) {
        NodeSimplifier simplifier(scope.context);
        bool flattened = false;
        RemoveProductParentheses(simplifier, side, flattened);
    }
}

void OneAsPowerOfBase(Node_Object *&first, Node_Object *&second, bool &done)
{
    done = false;
    if (!IsPower(first) || !IsPower(second) || !IsOne(first->firstChild) ||
        first->firstChild->sign != '+' || !IsOne(first->lastChild) || first->lastChild->sign != '+')
        return;
    Tree_Object *line = first->owner;
    Node_Object *base = DetachedCopy(second->firstChild);
    Node_Object::SetOwnerRecursive(line, base);
    Node_Object *oldBase = first->firstChild;
    Node_Object::ReplaceBy(oldBase, base, true);
    Node_Object *zero = new Value_Object(0, line);
    Node_Object::ReplaceBy(first->lastChild, zero, true);
    zero->sign = '+';
    done = true;
}

void ExtractExponentGcf(SolveScope &, Node_Object *&node, bool &changed)
{
    changed = false;
    if (!node)
        return;
    Tree_Object *line = node->owner;
    const bool allowed = IsPlus(node) || IsMultiply(node) || IsDive(node) || IsLeaf(node);
    if (!allowed)
        return;
    int common = 0;
    if (IsMultiply(node)) {
        for (const Node_Object *factor = node->firstChild; factor; factor = factor->next) {
            const int exponent = WholeExponent(factor);
            common = exponent > 0 && common >= 0 ? Gcd(common, exponent) : -1;
            if (common < 0)
                break;
        }
    }
    const char sign = node->sign;
    Node_Object *base = DetachedCopy(node);
    base->sign = '+';
    if (common > 1) {
        // x^4·y^6 → (x^2·y^3)^2
        for (Node_Object *factor = base->firstChild; factor;) {
            Node_Object *following = factor->next;
            const int reduced = WholeExponent(factor) / common;
            if (reduced == 1) {
                Node_Object *inner = Unlinked(factor->firstChild);
                Node_Object::ReplaceBy(factor, inner, true);
            } else {
                Node_Object *exponent = factor->lastChild;
                static_cast<Value_Object *>(exponent)->value = reduced;
                static_cast<Value_Object *>(exponent)->UpdateText();
            }
            factor = following;
        }
    } else {
        common = 1;
    }
    if (IsPlus(base) || IsMultiply(base) || IsDive(base))
        base = InBracket(base);
    Node_Object *power = NewPower(base, new Value_Object(common, line), line);
    Node_Object::SetOwnerRecursive(line, power);
    if (node->parent || (line && line->root == node))
        Node_Object::ReplaceBy(node, power, true);
    else
        Node_Object::DeleteSubtree(node);
    power->sign = sign;
    node = power;
    changed = true;
}

void MergeEqualExponentPowers(Node_Object *&product)
{
    if (!IsMultiply(product))
        return;
    Node_Object *reference = nullptr;
    for (Node_Object *factor = product->firstChild; factor;) {
        Node_Object *following = factor->next;
        const bool numericPower = IsPower(factor) && IsValue(factor->firstChild) &&
                                  IsValue(factor->lastChild);
        if (numericPower && !reference) {
            reference = factor;
        } else if (numericPower && factor->lastChild->sign == reference->lastChild->sign &&
                   ValueOf(factor->lastChild) == ValueOf(reference->lastChild)) {
            // 2^3·5^3 → 10^3
            auto *base = static_cast<Value_Object *>(reference->firstChild);
            base->value *= ValueOf(factor->firstChild);
            base->UpdateText();
            RemoveSubtree(factor);
        }
        factor = following;
    }
    if (product->childCount == 1)
        product = TidyNode(product, false);
}

bool RegroupExponentialFactors(SolveScope &scope, Node_Object *&relation, const QString &names,
                               bool &changed)
{
    changed = false;
    VariableLocation location;
    LocateVariable(scope.context, names, relation, location);
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    const bool products = IsMultiply(left) && IsMultiply(right);
    const bool fractions = IsDive(left) && IsDive(right);
    if (!location.found || !location.inExponent || !(products || fractions))
        return false;
    // Sides that do not pair up by their bases are not regrouped; the
    // equation stays on the exponential path when both sides hold the
    // variable or neither does.
    return SidesAgreeOnVariable(scope.context, relation, names);
}
