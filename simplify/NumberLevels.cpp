// Numbers evaluated one level deep: the stage that the sum, product, fraction and radical machines
// share.
#include "simplify/NumberLevels.h"

#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FractionRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/ProductRules.h"
#include "simplify/StepContext.h"
#include "simplify/SumRules.h"
#include "simplify/TreeHelpers.h"

#include <cmath>

namespace {

// A number's value, a fraction of numbers its quotient; unsigned.
double Magnitude(const Node_Object *node)
{
    if (IsValue(node))
        return ValueOf(node);
    return ValueOf(node->firstChild) / ValueOf(node->lastChild);
}

// A part of a fraction, or a factor (bracketed or not) of one.
bool IsInFractionPart(const Node_Object *node)
{
    const Node_Object *parent = node->parent;
    while (IsParenthesis(parent) || IsMultiply(parent))
        parent = parent->parent;
    return IsDive(parent);
}

} // namespace

double NumberOperation(char op, double a, double b)
{
    switch (op) {
    case '*':
        return a * b;
    case '+':
        return a + b;
    default:
        return 0.0;
    }
}

bool CompareMagnitude(const Node_Object *first, const Node_Object *second)
{
    if (!IsNumber(first))
        return false;
    const double other =
        IsNumber(second) ? Magnitude(second) : std::fabs(TermSignedCoefficient(second));
    return other > Magnitude(first);
}

void EvaluateNumbersStage(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    changed = false;
    if (IsType(node, NodeType::Root) && !node->parent) {
        Node_Object *radicand = node->firstChild;
        EvaluateNumbersOneLevel(simplifier, radicand, changed);
    } else {
        // The node's own numbers first; only when they are settled do the
        // radicands below it get their turn. The parts of a fraction keep
        // their numbers in primes: the fraction evaluates them itself where
        // it needs a finished value.
        if (!IsInFractionPart(node) && !PrimesAwaitCommonFactor(simplifier, node))
            EvaluateNumbersOneLevel(simplifier, node, changed);
        for (Node_Object *child = node->firstChild; child && !changed; child = child->next) {
            if (!IsType(child, NodeType::Root))
                continue;
            Node_Object *radicand = child->firstChild;
            EvaluateNumbersOneLevel(simplifier, radicand, changed);
        }
    }
    if (node && node->firstChild)
        node->firstChild->done = true;
}

void EvaluateNumbersOneLevel(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    changed = false;
    if (!node)
        return;
    switch (node->type) {
    case NodeType::Plus:
        AddNumericalTerms(simplifier, node, changed);
        break;
    case NodeType::Multiply: {
        Node_Object *after = nullptr;
        node = MultiplyNumericFactors(simplifier, node, after, true, changed);
        break;
    }
    default:
        break;
    }
    // The graph's coefficients come here without a walk: a number too long
    // is the problem's reason as the level is done.
    simplifier.context->ReportRefusal();
}

void EvaluateNumbersRecursive(NodeSimplifier &simplifier, Node_Object *&node, bool &changed)
{
    bool childChanged = false;
    for (Node_Object *child = node->firstChild; child;) {
        bool one = false;
        EvaluateNumbersRecursive(simplifier, child, one);
        childChanged = childChanged || one;
        child = child->next;
    }
    changed = changed || childChanged;
    if (childChanged)
        return;
    bool own = false;
    EvaluateNumbersOneLevel(simplifier, node, own);
    node = TidyNode(node, false);
    changed = changed || own;
}

void EvaluateCoefficientNumbers(NodeSimplifier &simplifier, Node_Object *&slot, bool &changed,
                                bool removeUnitFactor)
{
    bool evaluated = false;
    if (IsDive(slot) && slot->childCount == 2) {
        Node_Object *top = slot->firstChild;
        EvaluateNumbersOneLevel(simplifier, top, evaluated);
        Node_Object *bottom = slot->lastChild;
        bool evaluatedBottom = false;
        EvaluateNumbersOneLevel(simplifier, bottom, evaluatedBottom);
        evaluated = evaluated || evaluatedBottom;
        if (IsOne(slot->lastChild) && slot->lastChild->sign == '+') {
            // A/1 → A, as the fraction rules write it.
            bool dropped = false;
            SimplifyTrivialFraction(simplifier.fractionRules, slot, dropped);
            evaluated = evaluated || dropped;
        }
    } else {
        EvaluateNumbersOneLevel(simplifier, slot, evaluated);
    }
    if (!evaluated && removeUnitFactor && IsOne(slot) && IsMultiply(slot->parent)) {
        Node_Object *product = slot->parent;
        RemoveUnitFactors(simplifier, product, evaluated);
        slot = product;
    }
    changed = changed || evaluated;
}
