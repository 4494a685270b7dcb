// Rewrites that bring both sides of an exponential equation to powers of one base.
#include "solve/ExponentRewrites.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationEquation.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/PerfectPowers.h"
#include "simplify/ProductRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/EquationStages.h"
#include "solve/NodeTests.h"
#include "solve/SolutionOrder.h"
#include "solve/SolveScope.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kStepLevel = 4;

// The node stands in a line (or is its root): a rewrite must go through
// the line so that it forgets the old node.
bool IsPlaced(const Node_Object *node)
{
    return node->parent || (node->owner && node->owner->root == node);
}

// node gives way to replacement, which keeps the sign it was given.
void PutInPlace(Node_Object *&node, Node_Object *replacement)
{
    const char sign = replacement->sign;
    Node_Object::SetOwnerRecursive(node->owner, replacement);
    if (IsPlaced(node))
        ReplaceSubtree(node, replacement);
    else
        Node_Object::DeleteSubtree(node);
    replacement->sign = sign;
    node = replacement;
}

bool ChildrenArePowers(const Node_Object *node)
{
    if (!node->firstChild)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!IsPower(child))
            return false;
    }
    return true;
}

// A private context on the scope's problem for the work on exponents: it
// records nothing and reports nothing to the pass.
StepContext QuietContext(const SolveScope &scope)
{
    StepContext quiet =
        scope.context->Nested(scope.context->problem, scope.context->graph, scope.context->numeric);
    quiet.explain = false;
    return quiet;
}

// The greatest common factor g of the exponents of node's children (all
// powers), as a new node with the sign '+'; null when they share none but 1.
Node_Object *CommonExponent(StepContext &quiet, const Node_Object *node)
{
    Tree_Object *line = node->owner;
    OwnedNode sum = Owned(NodeBuilder::Operator(NodeType::Plus, line));
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        Node_Object *exponent = DetachedCopy(child->lastChild);
        if (IsPlus(exponent)) {
            // A sum among the terms keeps its own terms together.
            const char sign = exponent->sign;
            exponent->sign = '+';
            exponent = InBracket(exponent);
            exponent->sign = sign;
        }
        AppendChild(sum.get(), exponent);
    }
    FactoringRules rules(&quiet);
    bool found = false;
    Node_Object *common = FindCommonFactor(rules, sum.get(), 0, &found);
    if (!common || common == sum.get())
        return nullptr;
    OwnedNode owned = Owned(common);
    owned->sign = '+';
    if (!found || IsOne(owned.get()) || IsZero(owned.get()))
        return nullptr;
    Node_Object::SetOwnerRecursive(line, owned.get());
    return owned.release();
}

// exponent / common, simplified until stable, as a new node.
Node_Object *ReducedExponent(StepContext &quiet, const Node_Object *exponent,
                             const Node_Object *common)
{
    Node_Object *numerator = DetachedCopy(exponent);
    const char sign = numerator->sign;
    numerator->sign = '+';
    Node_Object *quotient = NewFraction(numerator, DetachedCopy(common), exponent->owner);
    quotient->sign = sign;
    quiet.RunUntilStableQuiet(quotient, StepPurpose::Simplify);
    return quotient;
}

// Every power child of node gets its reduced exponent; an exponent of 1
// leaves the child as its base. True when every reduced exponent came out
// negative: their signs are then all changed, so that the common factor
// takes the sign.
bool ReduceExponents(StepContext &quiet, Node_Object *node, const Node_Object *common)
{
    std::vector<Node_Object *> reduced;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        reduced.push_back(ReducedExponent(quiet, child->lastChild, common));
    const bool allNegative = std::all_of(reduced.begin(), reduced.end(),
                                         [](const Node_Object *e) { return e->sign == '-'; });
    size_t index = 0;
    for (Node_Object *child = node->firstChild; child; ++index) {
        Node_Object *following = child->next;
        Node_Object *exponent = reduced[index];
        if (allNegative)
            exponent->sign = '+';
        if (IsOne(exponent) && exponent->sign == '+') {
            // x^2 with g = 2 → x
            Node_Object::DeleteSubtree(exponent);
            const char sign = child->sign;
            Node_Object *base = Unlinked(child->firstChild);
            Node_Object::ReplaceBy(child, base, true);
            base->sign = sign == base->sign ? '+' : '-';
        } else {
            const char sign = exponent->sign;
            Node_Object::SetOwnerRecursive(child->owner, exponent);
            Node_Object::ReplaceBy(child->lastChild, exponent, true);
            exponent->sign = sign;
        }
        child = following;
    }
    return allNegative;
}

// The base of a new power: brackets where the layout needs them.
Node_Object *AsBase(Node_Object *node)
{
    const bool bracket =
        IsPlus(node) || IsMultiply(node) || IsDive(node) || IsPower(node) || node->sign == '-';
    return bracket ? InBracket(node) : node;
}

// side^exponent, the side's sign standing before the power: −a^(2x) gives
// −(a^x)^2, not (−a^x)^2.
Node_Object *RaisedSide(Node_Object *side, Node_Object *exponent, Tree_Object *line)
{
    const char sign = side->sign;
    side->sign = '+';
    Node_Object *power = NewPower(AsBase(side), exponent, line);
    power->sign = sign;
    return power;
}

// A product's factors carry their signs to the product: the base of the
// new power keeps '+' factors, and the power the combined sign.
char GatherFactorSigns(Node_Object *product)
{
    bool negative = product->sign == '-';
    product->sign = '+';
    if (!IsMultiply(product))
        return negative ? '-' : '+';
    for (Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        if (factor->sign == '-') {
            negative = !negative;
            factor->sign = '+';
        }
    }
    return negative ? '-' : '+';
}

// A and C, B and D have like bases (straight), or else A and D, B and C
// (crossed); paired tells whether either holds.
void BasesPairUp(const std::array<Node_Object *, 4> &parts, bool &paired, bool &crossed)
{
    const auto match = [&parts](int i, int j) {
        return SameValueFactors(PowerBase(parts[i]), PowerBase(parts[j]));
    };
    crossed = false;
    paired = match(0, 2) && match(1, 3);
    if (!paired) {
        crossed = match(0, 3) && match(1, 2);
        paired = crossed;
    }
}

// The part becomes its reciprocal by the sign of its exponent: b^e → b^(−e),
// any other part p → p^(−1).
void InvertByExponent(Node_Object *&part)
{
    Tree_Object *line = part->owner;
    if (!IsPower(part)) {
        Node_Object *one = new Value_Object(1, line);
        one->sign = '-';
        part = RaisedSide(part, one, line);
        return;
    }
    Node_Object *exponent = part->lastChild;
    if (IsPlus(exponent)) {
        Node_Object *sum = Unlinked(exponent);
        const char sign = sum->sign;
        sum->sign = '+';
        exponent = InBracket(sum);
        exponent->sign = sign;
        AppendChild(part, exponent);
    }
    FlipSign(exponent);
}

enum class QuotientCase {
    ProductsCrossed = 1,
    ProductsStraight,
    FractionsCrossedAgree,
    FractionsCrossedDisagree,
    FractionsStraight
};

// The new equation of two fractions from the parts A, B, C, D (taken over).
Node_Object *BuildQuotientEquation(QuotientCase kind, std::array<Node_Object *, 4> parts,
                                   Tree_Object *line)
{
    Node_Object *&a = parts[0];
    Node_Object *&b = parts[1];
    Node_Object *&c = parts[2];
    Node_Object *&d = parts[3];
    std::array<Node_Object *, 4> order{};
    switch (kind) {
    case QuotientCase::ProductsCrossed: // A/C = D/B
        order = {a, c, d, b};
        break;
    case QuotientCase::ProductsStraight: // A/D = C/B
        order = {a, d, c, b};
        break;
    case QuotientCase::FractionsCrossedAgree: // A/B = D'/C'
        InvertByExponent(d);
        InvertByExponent(c);
        order = {a, b, d, c};
        break;
    case QuotientCase::FractionsCrossedDisagree: // A/C = D'/B'
        InvertByExponent(d);
        InvertByExponent(b);
        order = {a, c, d, b};
        break;
    case QuotientCase::FractionsStraight: // A/B = C/D
        order = {a, b, c, d};
        break;
    }
    Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
    AppendChild(equation, NewFraction(order[0], order[1], line));
    AppendChild(equation, NewFraction(order[2], order[3], line));
    Node_Object::SetOwnerRecursive(line, equation);
    return equation;
}

// The two factors or the numerator and denominator of a side, as copies.
void CopyParts(const Node_Object *side, Node_Object *&first, Node_Object *&second)
{
    first = DetachedCopy(side->firstChild);
    second = DetachedCopy(side->lastChild);
}

// The whole number base of a side of an exponential equation: a positive
// whole number itself, or the base of a power of one; 0 for anything else.
double WholeBaseOfSide(const Node_Object *side)
{
    const Node_Object *number = IsPower(side) ? side->firstChild : side;
    if (side->sign != '+' || !IsValue(number) || number->sign != '+')
        return 0.0;
    const double value = ValueOf(number);
    return value >= 2.0 && value <= kLargestExactWhole && IsWholeNumber(value) ? value : 0.0;
}

// The number side written as base^exponent (base alone for 1), as a new
// node; the number of a power side gives way to it in place.
void WriteOverBase(Node_Object *&side, double base, int exponent)
{
    Tree_Object *line = side->owner;
    Node_Object *number = IsPower(side) ? side->firstChild : side;
    Node_Object *power = new Value_Object(base, line);
    if (exponent != 1)
        power = NewPower(power, new Value_Object(exponent, line), line);
    Node_Object::SetOwnerRecursive(line, power);
    power->sign = '+';
    if (number == side) {
        PutInPlace(side, power);
    } else {
        ReplaceSubtree(number, power);
        power->sign = '+';
    }
}

} // namespace

bool WriteSidesOverCommonBase(SolveScope &scope, Node_Object *&relation, const QString &names,
                              bool &changed)
{
    changed = false;
    if (!relation || relation->type != NodeType::Equal)
        return false;
    Node_Object *left = relation->firstChild;
    Node_Object *right = relation->lastChild;
    const auto nameInExponent = [&](const Node_Object *side) {
        return IsPower(side) && ContainsVariable(scope.context, names, side->lastChild);
    };
    if (!nameInExponent(left) && !nameInExponent(right))
        return false;
    const double a = WholeBaseOfSide(left);
    const double b = WholeBaseOfSide(right);
    double base = 0.0;
    int aExponent = 0;
    int bExponent = 0;
    if (a == 0.0 || b == 0.0 || !CommonWholeBase(a, b, base, aExponent, bExponent) ||
        !HasSeveralPrimes(base))
        return false;
    if (a == b)
        return true;
    // 6^(x − 3) = 216 → 6^(x − 3) = 6^3
    RewriteStep step(*scope.context, relation, "MakeBasesEqual", kStepLevel);
    if (a != base)
        WriteOverBase(left, base, aExponent);
    if (b != base)
        WriteOverBase(right, base, bExponent);
    relation->firstChild->done = false;
    relation->lastChild->done = false;
    changed = true;
    step.Record(relation, [](Explanation &text) { ExplanationEquation::BasesMadeEqual(text); });
    return true;
}

void FactorSideIntoPrimes(SolveScope &scope, Node_Object *&side, bool &changed)
{
    changed = false;
    FactoringRules rules(scope.context);
    if (IsMultiply(side) || IsPower(side)) {
        FactorIntegers(rules, side, changed);
    } else if (IsValue(side) && !IsZero(side)) {
        FactorInteger(rules, side, changed);
        side->done = true;
    }
    if (changed && IsMultiply(side)) {
        NodeSimplifier simplifier(scope.context);
        bool flattened = false;
        RemoveProductParentheses(simplifier, side, flattened);
    }
    // The bases are said to be equal only after the line that shows them
    // so: 5^(2x − 1) = 125 is 5^(2x − 1) = 5^3 as a step of the path.
    Tree_Object *line = side->owner;
    if (changed && scope.context->explain && line)
        line->stepLevel = std::max(line->stepLevel, kStepLevel);
}

void OneAsPowerOfBase(Node_Object *&first, Node_Object *&second, bool &done)
{
    done = false;
    if (!IsPower(first) || !IsPower(second) || !IsOne(first->firstChild) ||
        first->firstChild->sign != '+' || !IsOne(first->lastChild) || first->lastChild->sign != '+')
        return;
    // 2^x = 1^1 → 2^x = 2^0
    Tree_Object *line = first->owner;
    Node_Object *base = DetachedCopy(second->firstChild);
    Node_Object::SetOwnerRecursive(line, base);
    const char baseSign = base->sign;
    Node_Object::ReplaceBy(first->firstChild, base, true);
    base->sign = baseSign;
    Node_Object *zero = new Value_Object(0, line);
    Node_Object::ReplaceBy(first->lastChild, zero, true);
    zero->sign = '+';
    done = true;
}

void OpenTrailingParenthesis(SolveScope &scope, Node_Object *&product)
{
    if (!IsMultiply(product) || !IsParenthesis(product->lastChild) ||
        !product->lastChild->firstChild)
        return;
    Node_Object *bracket = product->lastChild;
    Node_Object *content = Unlinked(bracket->firstChild);
    const char sign = bracket->sign == content->sign ? '+' : '-';
    Node_Object::ReplaceBy(bracket, content, true);
    content->sign = sign;
    if (IsPlus(content)) {
        ResimplifyChildren(scope.context, content, StepPurpose::Simplify);
    } else {
        Resimplify(scope.context, content, StepPurpose::Simplify, true);
    }
}

void ExtractExponentGcf(SolveScope &scope, Node_Object *&node, bool &changed)
{
    changed = false;
    if (!node)
        return;
    const bool equation = node->type == NodeType::Equal;
    if (!(IsPlus(node) || IsMultiply(node) || IsDive(node) || IsLeaf(node) || equation))
        return;
    StepContext quiet = QuietContext(scope);
    Tree_Object *line = node->owner;
    Node_Object *copy = DetachedCopy(node);
    Node_Object *common = nullptr;
    bool negative = false;
    // A quotient of powers shares its exponent as a product does:
    // 2^x/3^x → (2/3)^x.
    if ((IsMultiply(copy) || IsDive(copy) || equation) && ChildrenArePowers(copy)) {
        common = CommonExponent(quiet, copy);
        if (common)
            negative = ReduceExponents(quiet, copy, common);
    }
    if (!common)
        common = new Value_Object(1, line);

    Node_Object *replacement = nullptr;
    if (equation) {
        // Both sides keep the positive g: a^(−2) = b^(−4) holds where
        // a^2 = b^4 does.
        replacement = NodeBuilder::Relation(NodeType::Equal, line);
        replacement->stage = node->stage;
        Node_Object *left = Unlinked(copy->firstChild);
        Node_Object *right = Unlinked(copy->lastChild);
        AppendChild(replacement, RaisedSide(left, DetachedCopy(common), line));
        AppendChild(replacement, RaisedSide(right, common, line));
        Node_Object::DeleteSubtree(copy);
    } else {
        if (negative) {
            if (IsPlus(common))
                common = InBracket(common);
            common->sign = '-';
        }
        const char sign = GatherFactorSigns(copy);
        replacement = NewPower(AsBase(copy), common, line);
        replacement->sign = sign;
    }
    PutInPlace(node, replacement);
    changed = true;
    if (scope.context->explain && line)
        line->stepLevel = std::max(line->stepLevel, kStepLevel);
}

void MergeEqualExponentPowers(Node_Object *&product)
{
    if (!IsMultiply(product))
        return;
    Node_Object *reference = nullptr;
    for (Node_Object *factor = product->firstChild; factor;) {
        Node_Object *following = factor->next;
        const bool numericPower =
            IsPower(factor) && IsValue(factor->firstChild) && IsValue(factor->lastChild);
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
    StepContext *context = scope.context;
    VariableLocation location;
    LocateVariable(context, names, relation, location);
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    const bool products = IsMultiply(left) && IsMultiply(right);
    const bool fractions = IsDive(left) && IsDive(right);
    const bool twoEach = left->childCount == 2 && right->childCount == 2;
    if (!location.found || !location.inExponent || !(products || fractions) ||
        !(twoEach || products))
        return false;

    if (products) {
        // Where the bases can be made equal, that path goes first.
        StepContext quiet = QuietContext(scope);
        SolveScope trialScope(&quiet);
        Node_Object *trial = DetachedCopy(relation);
        trial->stage = 0;
        bool wouldChange = false;
        MakeBasesEqual(trialScope, trial, names, wouldChange);
        const int stage = trial->stage;
        Node_Object::DeleteSubtree(trial);
        if (wouldChange || stage == 0)
            return false;
    }

    std::array<Node_Object *, 4> parts{};
    CopyParts(left, parts[0], parts[1]);
    CopyParts(right, parts[2], parts[3]);
    const auto release = [&parts] {
        for (Node_Object *part : parts)
            Node_Object::DeleteSubtree(part);
    };
    bool exponentChanged = false;
    if (fractions) {
        for (Node_Object *&part : parts) {
            bool partChanged = false;
            ExtractExponentGcf(scope, part, partChanged);
            // A part only raised to 1, 2 → 2^1, has no exponent taken out:
            // 2/3^(2x + 2) = 2/3^x regrouped so would be the relation again.
            const bool raisedToOne =
                IsPower(part) && IsOne(part->lastChild) && part->lastChild->sign == '+';
            exponentChanged = exponentChanged || (partChanged && !raisedToOne);
        }
    } else {
        Node_Object *leftCopy = DetachedCopy(left);
        Node_Object *rightCopy = DetachedCopy(right);
        MergeEqualExponentPowers(leftCopy);
        MergeEqualExponentPowers(rightCopy);
        const bool twoFactors = IsMultiply(leftCopy) && leftCopy->childCount == 2 &&
                                IsMultiply(rightCopy) && rightCopy->childCount == 2;
        if (twoFactors) {
            release();
            CopyParts(leftCopy, parts[0], parts[1]);
            CopyParts(rightCopy, parts[2], parts[3]);
        }
        Node_Object::DeleteSubtree(leftCopy);
        Node_Object::DeleteSubtree(rightCopy);
        if (!twoFactors) {
            release();
            return false;
        }
    }

    bool paired = false;
    bool crossed = false;
    BasesPairUp(parts, paired, crossed);
    // Sides of opposite signs do not pair: −A·B = C·D is no quotient of
    // the parts. An inequality is not turned into an equation.
    const bool sameSign = left->sign == right->sign;
    const bool isEquation = relation->type == NodeType::Equal;
    if (!paired || !sameSign || !isEquation || (fractions && !crossed && !exponentChanged)) {
        release();
        return SidesAgreeOnVariable(context, relation, names);
    }
    QuotientCase kind = QuotientCase::FractionsStraight;
    if (products)
        kind = crossed ? QuotientCase::ProductsCrossed : QuotientCase::ProductsStraight;
    else if (crossed)
        kind = SidesAgreeOnVariable(context, relation, names)
                   ? QuotientCase::FractionsCrossedAgree
                   : QuotientCase::FractionsCrossedDisagree;

    // 2^x·3^(x+1) = 3^2·2^5 → 2^x/3^2 = 2^5/3^(x+1)
    Tree_Object *line = relation->owner;
    RewriteStep step(*context, relation, "RegroupExponentialFactors", kStepLevel);
    Node_Object *equation = BuildQuotientEquation(kind, parts, line);
    relation = step.Replace(relation, equation,
                            [](Explanation &text) { ExplanationEquation::PowersRegrouped(text); });
    changed = true;
    return true;
}
