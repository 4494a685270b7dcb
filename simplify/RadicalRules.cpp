// The radical rules: the staged machine of a radical (type Root), which takes factors out of a
// radical, reduces index and exponents, joins nested radicals and writes radicals of powers as
// powers.
#include "simplify/RadicalRules.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationEvaluate.h"
#include "explain/texts/ExplanationRoot.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/NumberLevels.h"
#include "simplify/NumericEvaluation.h"
#include "simplify/PerfectPowers.h"
#include "simplify/PowerRules.h"
#include "simplify/ProductRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace {
// The last rule stage of the machine (the stage after it finishes the machine).
constexpr int kLastRadicalStage = 11;
// Step levels.
constexpr int kHideIndexLevel = 1;
constexpr int kGroupLevel = 2;
constexpr int kSplitLevel = 3;
constexpr int kReshapeLevel = 4;

Root_Object *AsRoot(Node_Object *node)
{
    return IsType(node, NodeType::Root) ? static_cast<Root_Object *>(node) : nullptr;
}

// A new radical of the line over radicand with a copy of index; its index
// is shown as the model radical shows it.
Node_Object *NewRadical(Node_Object *radicand, const Node_Object *index, Node_Object *model)
{
    auto *radical = new Root_Object(radicand->owner, false);
    AppendChild(radical, radicand);
    AppendChild(radical, DetachedCopy(index));
    radical->indexVisible = model->ShowLastChild();
    return radical;
}

} // namespace

bool IsWholeMultipleOfIndex(const Node_Object *term, const Node_Object *index)
{
    if (!IsValue(index) || ValueOf(index) < 1.0)
        return false;
    const double n = ValueOf(index);
    const Node_Object *number = IsMultiply(term) ? term->firstChild : term;
    if (!IsValue(number))
        return false;
    const double v = ValueOf(number);
    return std::fmod(v, n) == 0.0 || v > n;
}

namespace {

// An even root of numbers whose value is negative (√(-3), ∜(-2·8)).
bool IsEvenRootOfNegativeNumber(Node_Object *radical)
{
    Node_Object *radicand = radical->firstChild;
    const Node_Object *index = radical->lastChild;
    return IsValue(index) && index->sign == '+' && IsWholeNumber(ValueOf(index)) &&
           std::fmod(ValueOf(index), 2.0) == 0.0 && IsNumericTree(radicand, true) &&
           radicand->EvaluateSigned(QString(), 0.0) < 0.0;
}

// Stage 1: a root of numbers as a number, in numeric mode only.
void EvaluateRadicalStage(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    changed = false;
    if (!simplifier.context->numeric)
        return;
    Node_Object *result = EvaluatePowerRoot(simplifier, radical);
    if (result == radical) {
        radical->done = false;
        return;
    }
    radical = result;
    radical->done = true;
    changed = true;
}

// A^(B + C) → A^B·A^C when some exponent term leaves the radical.
bool SplitPowerBySumExponent(Node_Object *&power, const Node_Object *index)
{
    if (!IsPower(power) || !IsPlus(power->lastChild))
        return false;
    const Node_Object *exponent = power->lastChild;
    bool whole = false;
    for (const Node_Object *term = exponent->firstChild; term && !whole; term = term->next)
        whole = IsWholeMultipleOfIndex(term, index);
    if (!whole)
        return false;
    Tree_Object *line = power->owner;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    for (const Node_Object *term = exponent->firstChild; term; term = term->next) {
        Node_Object *part = NewPower(DetachedCopy(power->firstChild), DetachedCopy(term), line);
        AppendChild(product, part);
    }
    power = ReplaceSubtree(power, product);
    return true;
}

// A^e → A^(e-r)·A^r, r the remainder of e by the index (both negative for
// a negative e), the first part marked removable; a power whose exponent
// the index divides is only marked. True when it split.
bool SplitPowerForIndex(Node_Object *&factor, const Node_Object *index)
{
    if (!IsPower(factor) || !IsValue(index))
        return false;
    Node_Object *exponent = factor->lastChild;
    // 0^0 and 0^(-n) have no value (their rule refuses them): nothing of
    // them leaves the radical.
    if (IsZero(ThroughAnyBracket(factor->firstChild)))
        return false;
    if (!IsWholeMultipleOfIndex(exponent, index))
        return false;
    const double m = std::trunc(ValueOf(index));
    if (!IsValue(exponent) || m < 1.0 || ValueOf(exponent) > kLargestExactWhole) {
        factor->mark = NodeMark::RemovableRadicand;
        return false;
    }
    const double e = std::trunc(ValueOf(exponent));
    const double r = std::fmod(e, m);
    if (r == 0.0) {
        factor->mark = NodeMark::RemovableRadicand;
        return false;
    }
    Tree_Object *line = factor->owner;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    for (double part : {e - r, r}) {
        // A remainder 1 leaves the base itself: 2^3 → 2^2·2, not 2^2·2^1.
        // A negative exponent stays on both parts: A^(-4) is A^(-3)·A^(-1).
        Node_Object *power = nullptr;
        if (std::fabs(part) == 1.0 && exponent->sign == '+') {
            power = DetachedCopy(factor->firstChild);
        } else {
            auto *partExponent = new Value_Object(std::fabs(part), line);
            partExponent->sign = exponent->sign;
            power = NewPower(DetachedCopy(factor->firstChild), partExponent, line);
        }
        AppendChild(product, power);
    }
    product->firstChild->mark = NodeMark::RemovableRadicand;
    factor = ReplaceSubtree(factor, product);
    return true;
}

// The node stands, through sums, products and brackets only, as the
// denominator of a fraction.
bool IsInDenominator(const Node_Object *node)
{
    const Node_Object *part = node;
    while (part->parent &&
           (IsPlus(part->parent) || IsMultiply(part->parent) || IsParenthesis(part->parent)))
        part = part->parent;
    return IsDive(part->parent) && part->parent->lastChild == part &&
           part != part->parent->firstChild;
}

// The numbers of the radical's index and of its radicand's exponents
// (every factor a power or radical), for the common factor.
bool CollectIndexAndExponents(Node_Object *radical, std::vector<Node_Object *> &parts)
{
    Node_Object *radicand = ThroughAnyBracket(radical->firstChild);
    parts.push_back(radical->lastChild);
    if (IsMultiply(radicand)) {
        for (Node_Object *factor = radicand->firstChild; factor; factor = factor->next) {
            // A radical factor's exponent is the reciprocal of its index:
            // dividing that index would raise the factor, not reduce it.
            if (!IsPower(factor))
                return false;
            parts.push_back(factor->lastChild);
        }
    } else if (IsPower(radicand)) {
        parts.push_back(radicand->lastChild);
    } else {
        return false;
    }
    return parts.size() >= 2;
}

} // namespace

// The base cannot be negative as the radical rules read it: the letters
// under an even root are taken positive, so a letter, a positive number, a
// bar, an even power, and sums, products and quotients of those keep their
// sign; 8x - 9 or -x may change it. A letter being solved for (solvedFor,
// the names the problem solves for) has no sign to take: √(x^2) - x = 1/2
// holds at x = -1/4, so there √(x^2) is |x|.
bool ReadAsNonNegative(const Node_Object *node, const QStringList &solvedFor)
{
    if (!node || node->sign != '+')
        return false;
    switch (node->type) {
    case NodeType::Value:
    case NodeType::Abs:
        return true;
    case NodeType::Literal:
        return !IsImaginaryUnit(node) &&
               !solvedFor.contains(static_cast<const Literal_Object *>(node)->Text());
    case NodeType::Power: {
        const Node_Object *exponent = node->lastChild;
        if (IsValue(exponent) && exponent->sign == '+' && IsWholeNumber(ValueOf(exponent)) &&
            std::fmod(ValueOf(exponent), 2.0) == 0.0)
            return true;
        return ReadAsNonNegative(node->firstChild, solvedFor);
    }
    case NodeType::Root:
        return ReadAsNonNegative(node->firstChild, solvedFor);
    case NodeType::Parenthesis:
    case NodeType::Plus:
    case NodeType::Multiply:
    case NodeType::Dive:
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            if (!ReadAsNonNegative(child, solvedFor))
                return false;
        return node->firstChild != nullptr;
    default:
        return false;
    }
}

namespace {

// The powers under the radical whose bases keep their bars once index and
// exponents are divided by the even GCF: A^m with m/GCF odd, where A may be
// negative, for root[n](A^m) is root[n/GCF](|A|^(m/GCF)).
std::vector<Node_Object *> PowersNeedingBars(Node_Object *radical, long long common,
                                             const QString &solveFor)
{
    std::vector<Node_Object *> powers;
    if (common % 2 != 0)
        return powers;
    const QStringList solvedFor = solveFor.split(QLatin1Char(','), Qt::SkipEmptyParts);
    Node_Object *radicand = ThroughAnyBracket(radical->firstChild);
    std::vector<Node_Object *> candidates;
    if (IsMultiply(radicand))
        for (Node_Object *factor = radicand->firstChild; factor; factor = factor->next)
            candidates.push_back(factor);
    else
        candidates.push_back(radicand);
    for (Node_Object *power : candidates) {
        if (!IsPower(power) || !IsValue(power->lastChild))
            continue;
        const auto quotient = static_cast<long long>(ValueOf(power->lastChild)) / common;
        if (quotient % 2 != 0 && !ReadAsNonNegative(power->firstChild, solvedFor))
            powers.push_back(power);
    }
    return powers;
}

// The power's base goes between bars: (8x - 9)^2 becomes |8x - 9|^2, the
// bracket's content keeping its own sign inside them.
void BaseInBars(Node_Object *power)
{
    Node_Object *base = power->firstChild;
    const bool bracket = IsParenthesis(base) && base->sign == '+' && base->firstChild;
    Node_Object *content = DetachedCopy(bracket ? base->firstChild : base);
    auto *bars = new Par_Object(3, power->owner, false);
    AppendChild(bars, content);
    ReplaceSubtree(base, bars)->sign = '+';
}

// A whole number divided by divisor, which divides it, in place: the
// quotient is written at once, not as the fraction part/divisor that a
// later pass would have to reduce.
void DivideWholeNumber(Node_Object *part, double divisor)
{
    auto *number = static_cast<Value_Object *>(part);
    number->value = number->value / divisor;
    number->UpdateText();
}

// The power leaves the radical of index whole: its exponent is a whole
// number that the index divides.
bool LeavesWhole(const Node_Object *factor, const Node_Object *index)
{
    if (!IsPower(factor) || !IsValue(factor->lastChild) || factor->lastChild->sign != '+' ||
        !IsValue(index) || ValueOf(index) < 2.0 || !IsWholeNumber(ValueOf(index)))
        return false;
    const double e = ValueOf(factor->lastChild);
    return IsWholeNumber(e) && e <= kLargestExactWhole && std::fmod(e, ValueOf(index)) == 0.0 &&
           !IsZero(ThroughAnyBracket(factor->firstChild));
}

} // namespace

bool IsRemovableGroup(const Node_Object *factor)
{
    if (!IsParenthesis(factor) || factor->sign != '+' || !IsMultiply(factor->firstChild) ||
        !IsMultiply(factor->parent) || !IsBaseOfRoot(factor->parent))
        return false;
    const Node_Object *radical = factor->parent->parent;
    while (IsParenthesis(radical))
        radical = radical->parent;
    const Node_Object *index = radical->lastChild;
    for (const Node_Object *inner = factor->firstChild->firstChild; inner; inner = inner->next)
        if (inner->sign != '+' || !LeavesWhole(inner, index))
            return false;
    for (const Node_Object *other = factor->parent->firstChild; other; other = other->next) {
        if (other == factor)
            continue;
        if (IsParenthesis(other) ||
            (IsPower(other) && IsWholeMultipleOfIndex(other->lastChild, index)))
            return false;
    }
    return true;
}

namespace {

// The whole exponent of a factor with the sign '+': its exponent for a
// power of a whole number, 1 for any other factor; -1 for none.
double WholeExponentOf(const Node_Object *factor)
{
    if (factor->sign != '+')
        return -1.0;
    if (!IsPower(factor))
        return 1.0;
    const Node_Object *e = factor->lastChild;
    if (!IsValue(e) || e->sign != '+' || !IsWholeNumber(ValueOf(e)) ||
        ValueOf(e) > kLargestExactWhole)
        return -1.0;
    return ValueOf(e);
}

} // namespace

bool RadicalSplitsApartAgain(const Node_Object *product, const Node_Object *a, const Node_Object *b)
{
    if (!IsMultiply(product) || !IsBaseOfRoot(product))
        return false;
    const Node_Object *index = product->parent->lastChild;
    if (!IsValue(index) || index->sign != '+' || !IsWholeNumber(ValueOf(index)) ||
        ValueOf(index) < 2.0)
        return false;
    const double n = ValueOf(index);
    double whole = WholeExponentOf(a);
    double rest = WholeExponentOf(b);
    if (std::fmod(whole, n) != 0.0)
        std::swap(whole, rest);
    return whole >= n && std::fmod(whole, n) == 0.0 && rest > 0.0 && rest < n;
}

void SplitRadicandExponents(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    Node_Object *radicand = ThroughAnyBracket(radical->firstChild);
    const Node_Object *index = radical->lastChild;
    if (IsMultiply(radicand)) {
        std::vector<Node_Object *> factors;
        for (Node_Object *factor = radicand->firstChild; factor; factor = factor->next)
            if (IsPower(factor) && IsPlus(factor->lastChild))
                factors.push_back(factor);
        int count = 0;
        bool any = false;
        for (Node_Object *factor : factors) {
            bool splits = false;
            for (const Node_Object *t = factor->lastChild->firstChild; t && !splits; t = t->next)
                splits = IsWholeMultipleOfIndex(t, index);
            any = any || splits;
        }
        if (!any)
            return;
        RewriteStep step(context, radical, "SplitRadicandExponents", kGroupLevel);
        for (Node_Object *factor : factors)
            if (SplitPowerBySumExponent(factor, index))
                ++count;
        bool flattened = false;
        const bool explain = context.SuspendExplain();
        RemoveProductParentheses(simplifier, radicand, flattened);
        context.ResumeExplain(explain);
        step.Record(radical, [count](Explanation &explanation) {
            ExplanationRoot::SplitExponentSum(explanation, count);
        });
        changed = true;
    } else if (IsPower(radicand) && IsPlus(radicand->lastChild)) {
        bool splits = false;
        for (const Node_Object *t = radicand->lastChild->firstChild; t && !splits; t = t->next)
            splits = IsWholeMultipleOfIndex(t, index);
        if (!splits)
            return;
        RewriteStep step(context, radical, "SplitRadicandExponents", kSplitLevel);
        SplitPowerBySumExponent(radicand, index);
        radicand->done = true;
        step.Record(radical, [](Explanation &explanation) {
            ExplanationRoot::SplitExponentSum(explanation, 0);
        });
        changed = true;
    }
}

void SplitRemovableFactors(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    Node_Object *radicand = radical->firstChild;
    const Node_Object *index = radical->lastChild;
    if (IsMultiply(radicand)) {
        // Marks are set on factors that already leave whole; a split is a step.
        bool any = false;
        for (Node_Object *factor = radicand->firstChild; factor && !any; factor = factor->next) {
            if (!IsPower(factor) || !IsValue(index) || !IsValue(factor->lastChild) ||
                !IsWholeMultipleOfIndex(factor->lastChild, index))
                continue;
            const double m = std::trunc(ValueOf(index));
            any = m >= 1.0 && ValueOf(factor->lastChild) <= kLargestExactWhole &&
                  std::fmod(std::trunc(ValueOf(factor->lastChild)), m) != 0.0;
        }
        // A bracket that is already the group of removable factors leaves
        // as one factor.
        const auto markOrSplit = [index](Node_Object *factor) {
            if (IsRemovableGroup(factor))
                factor->mark = NodeMark::RemovableRadicand;
            else
                SplitPowerForIndex(factor, index);
        };
        if (!any) {
            for (Node_Object *factor = radicand->firstChild; factor;) {
                Node_Object *next = factor->next;
                markOrSplit(factor);
                factor = next;
            }
            return;
        }
        RewriteStep step(context, radical, "SplitRemovableFactors", kSplitLevel);
        for (Node_Object *factor = radicand->firstChild; factor;) {
            Node_Object *next = factor->next;
            markOrSplit(factor);
            factor = next;
        }
        bool flattened = false;
        const bool explain = context.SuspendExplain();
        FlattenProduct(radicand, &context);
        context.ResumeExplain(explain);
        Q_UNUSED(flattened);
        radicand->done = true;
        const int count = radicand->childCount;
        step.Record(radical, [count](Explanation &explanation) {
            ExplanationRoot::SplitRemovableFactor(explanation, count);
        });
        changed = true;
    } else if (IsPower(radicand)) {
        Node_Object *copy = DetachedCopy(radicand);
        const bool splits = SplitPowerForIndex(copy, index);
        Node_Object::DeleteSubtree(copy);
        if (!splits) {
            SplitPowerForIndex(radicand, index);
            radicand->done = true;
            return;
        }
        RewriteStep step(context, radical, "SplitRemovableFactors", kSplitLevel);
        SplitPowerForIndex(radicand, index);
        radicand->done = true;
        step.Record(radical, [](Explanation &explanation) {
            ExplanationRoot::SplitRemovableFactor(explanation, 0);
        });
        changed = true;
    }
}

void GroupRemovableFactors(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    Node_Object *radicand = radical->firstChild;
    if (!IsMultiply(radicand))
        return;
    int marked = 0;
    for (Node_Object *factor = radicand->firstChild; factor; factor = factor->next)
        if (factor->mark == NodeMark::RemovableRadicand)
            ++marked;
    if (marked == 0 || marked == radicand->childCount) {
        // Nothing to group: the distribution has nothing to take out either.
        for (Node_Object *factor = radicand->firstChild; factor; factor = factor->next)
            if (factor->mark == NodeMark::RemovableRadicand)
                factor->mark = NodeMark::Plain;
        ++radical->stage;
        return;
    }
    // One factor that leaves, already first, before one that stays: the
    // grouping would write the radical as it stands.
    if (marked == 1 && radicand->childCount == 2 &&
        radicand->firstChild->mark == NodeMark::RemovableRadicand) {
        radicand->firstChild->mark = NodeMark::Plain;
        return;
    }
    // One that leaves after one that stays, 2·x^2, which is the order the
    // product rules give them: the grouping, x^2·2, would be put back in
    // that order before the distribution, which takes the one that leaves
    // first itself.
    if (marked == 1 && radicand->childCount == 2) {
        radicand->lastChild->mark = NodeMark::Plain;
        return;
    }
    // The factors that leave come first, as one group: A·B·C → (A·C)·B.
    RewriteStep step(context, radical, "GroupRemovableFactors", kGroupLevel);
    Tree_Object *line = radical->owner;
    Node_Object *group = NodeBuilder::Operator(NodeType::Multiply, line);
    for (Node_Object *factor = radicand->firstChild; factor;) {
        Node_Object *next = factor->next;
        if (factor->mark == NodeMark::RemovableRadicand) {
            factor->mark = NodeMark::Plain;
            AppendChild(group, Unlinked(factor));
        }
        factor = next;
    }
    Node_Object *rest = Unlinked(radicand->firstChild);
    if (radicand->childCount > 0) {
        // More than one factor stays: they go on as a product of their own.
        Node_Object *remaining = NodeBuilder::Operator(NodeType::Multiply, line);
        AppendChild(remaining, rest);
        while (radicand->firstChild)
            AppendChild(remaining, Unlinked(radicand->firstChild));
        rest = InBracket(remaining);
    }
    Node_Object *first = nullptr;
    if (group->childCount == 1) {
        first = Unlinked(group->firstChild);
        Node_Object::DeleteSubtree(group);
    } else {
        first = InBracket(group);
    }
    AppendChild(radicand, first);
    AppendChild(radicand, rest);
    radicand->done = true;
    step.Record(radical, [marked](Explanation &explanation) {
        ExplanationRoot::GroupRemovableFactors(explanation, marked);
    });
    changed = true;
}

void DistributeRadical(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    Node_Object *bracket = radical->firstChild;
    Node_Object *radicand = ThroughAnyBracket(bracket);
    if (!(IsMultiply(radicand) || IsDive(radicand)) || radicand->sign != '+' ||
        bracket->sign != '+')
        return;
    Node_Object *index = radical->lastChild;
    Node_Object *radicandCopy = DetachedCopy(radicand);
    Node_Object *indexCopy = DetachedCopy(index);
    Tree_Object *line = radical->owner;
    if (IsMultiply(radicand)) {
        // root(A·B) → root(A)·root(B); of two factors, one that leaves whole
        // comes first: √(2·x^2) → √(x^2)·√2.
        RewriteStep step(context, radical, "DistributeRadical", kReshapeLevel);
        Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
        for (Node_Object *factor = radicand->firstChild; factor; factor = factor->next)
            AppendChild(product,
                        NewRadical(DetachedCopy(ThroughAnyBracket(factor)), index, radical));
        const Node_Object *first = radicand->firstChild;
        const Node_Object *last = radicand->lastChild;
        if (radicand->childCount == 2 && LeavesWhole(last, index) && !IsPower(first) &&
            !IsParenthesis(first))
            AppendChild(product, Unlinked(product->firstChild));
        radical =
            step.Replace(radical, product, [radicandCopy, indexCopy](Explanation &explanation) {
                ExplanationRoot::DistributeOverProduct(explanation, radicandCopy, indexCopy);
            });
        if (IsMultiply(radical->parent))
            WrapInParentheses(radical);
    } else {
        // root(A/B) → root(A)/root(B)
        RewriteStep step(context, radical, "DistributeRadical", kReshapeLevel);
        Node_Object *fraction =
            NewFraction(NewRadical(DetachedCopy(radicand->firstChild), index, radical),
                        NewRadical(DetachedCopy(radicand->lastChild), index, radical), line);
        radical =
            step.Replace(radical, fraction, [radicandCopy, indexCopy](Explanation &explanation) {
                ExplanationRoot::DistributeOverFraction(explanation, radicandCopy, indexCopy);
            });
    }
    Node_Object::DeleteSubtree(radicandCopy);
    Node_Object::DeleteSubtree(indexCopy);
    // Each new radical is simplified from the start, its radicand too: a
    // number that was done as a factor, √(4·x^2) → √4·√(x^2), is written in
    // its primes under a radical of its own.
    ClearDoneFlags(radical);
    changed = true;
}

namespace {

// A product (in a bracket or not) of whole numbers with the sign '+' becomes
// one number in its place; anything else is left as it is.
Node_Object *WholeProductAsNumber(Node_Object *node)
{
    Node_Object *product = ThroughAnyBracket(node);
    if (!IsMultiply(product) || product->sign != '+')
        return node;
    double value = 1.0;
    for (const Node_Object *factor = product->firstChild; factor; factor = factor->next) {
        if (!IsValue(factor) || factor->sign != '+' || !IsWholeNumber(ValueOf(factor)))
            return node;
        value *= ValueOf(factor);
    }
    if (value > kLargestExactWhole)
        return node;
    Node_Object *number = new Value_Object(value, node->owner);
    number->sign = node->sign;
    ReplaceSubtree(node, number);
    return number;
}

} // namespace

void ReduceIndexByGCF(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    std::vector<Node_Object *> parts;
    if (!CollectIndexAndExponents(radical, parts))
        return;
    // Whole numbers share their greatest common divisor; anything else
    // keeps the radical as it is.
    long long common = 0;
    for (const Node_Object *part : parts) {
        if (!IsValue(part) || !IsWholeNumber(ValueOf(part)) || ValueOf(part) > kLargestExactWhole ||
            ValueOf(part) < 1.0)
            return;
        common = std::gcd(common, static_cast<long long>(ValueOf(part)));
    }
    if (common <= 1)
        return;
    const double divisor = static_cast<double>(common);
    const std::vector<Node_Object *> barred =
        PowersNeedingBars(radical, common, context.SolveFor());
    RewriteStep step(context, radical, "ReduceIndexByGCF", kReshapeLevel);
    // The text shows the radical as it stood.
    Node_Object *before = DetachedCopy(radical);
    for (Node_Object *power : barred)
        BaseInBars(power);
    const bool bars = !barred.empty();
    Node_Object *gcf = new Value_Object(divisor, radical->owner);
    const int count = static_cast<int>(parts.size());
    Node_Object *radicand = ThroughAnyBracket(radical->firstChild);
    if (IsMultiply(radicand))
        for (Node_Object *factor = radicand->firstChild; factor; factor = factor->next)
            factor->done = false;
    // root[n·g](A^(e·g)) → root[n](A^e): the quotients are written in this
    // step; an exponent 1 leaves its base and an index 1 its radicand.
    for (Node_Object *part : parts)
        DivideWholeNumber(part, divisor);
    radicand = ThroughAnyBracket(radical->firstChild);
    std::vector<Node_Object *> unitPowers;
    if (IsMultiply(radicand)) {
        for (Node_Object *factor = radicand->firstChild; factor; factor = factor->next)
            if (IsOne(factor->lastChild) && factor->lastChild->sign == '+')
                unitPowers.push_back(factor);
    } else if (IsOne(radicand->lastChild) && radicand->lastChild->sign == '+') {
        unitPowers.push_back(radicand);
    }
    for (Node_Object *power : unitPowers)
        ReplaceByFirstChild(power, &context);
    Node_Object *target = radical;
    if (IsOne(radical->lastChild) && radical->lastChild->sign == '+') {
        // The first root of A is A; a product of whole numbers left of it is
        // their product: ∛(2^3·5^3) is 10, not 2·5, whose primes a later
        // pass multiplies and a reduction writes out again.
        WholeProductAsNumber(radical->firstChild);
        target = ReplaceByFirstChild(radical, &context);
    } else if (Root_Object *root = AsRoot(radical)) {
        root->indexVisible = true;
    }
    ClearDoneFlags(target);
    step.Record(target, [before, gcf, count, bars](Explanation &explanation) {
        Node_Object *target = explanation.target;
        explanation.target = before;
        ExplanationRoot::ReduceIndexByGCF(explanation, gcf, count, bars);
        explanation.target = target;
    });
    Node_Object::DeleteSubtree(before);
    Node_Object::DeleteSubtree(gcf);
    if (target == radical) {
        radical->restart = true;
    } else {
        radical = target;
    }
    changed = true;
}

void CombineIndexes(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    Node_Object *inner = ThroughAnyBracket(radical->firstChild);
    if (!AsRoot(inner) || inner->sign != '+' || radical->firstChild->sign != '+')
        return;
    // root[C](root[B](A)) → root[C·B](A)
    RewriteStep step(context, radical, "CombineIndexes", kReshapeLevel);
    Tree_Object *line = radical->owner;
    Node_Object *index = NodeBuilder::Operator(NodeType::Multiply, line);
    Node_Object *outerIndex = DetachedCopy(radical->lastChild);
    Node_Object *innerIndex = DetachedCopy(inner->lastChild);
    WrapBase(outerIndex);
    WrapBase(innerIndex);
    AppendChild(index, outerIndex);
    AppendChild(index, innerIndex);
    auto *combined = new Root_Object(line, false);
    AppendChild(combined, DetachedCopy(inner->firstChild));
    AppendChild(combined, index);
    radical = step.Replace(radical, combined, [](Explanation &explanation) {
        ExplanationRoot::CombineIndexes(explanation);
    });
    radical->restart = true;
    changed = true;
}

void RootOfPowerToExponent(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    Node_Object *radicand = radical->firstChild;
    // Under a fraction bar the radical stays, to be rationalised, unless its
    // radicand is a fractional power already: √(10^(2/3)) is 10^(1/3), which
    // meets the powers of 10 above it, where the radical never would.
    const Node_Object *exponent = IsPower(radicand) ? radicand->lastChild : nullptr;
    const bool fractional = IsDive(exponent) && exponent->sign == '+' &&
                            IsValue(exponent->firstChild) && IsValue(exponent->lastChild);
    if (!IsPower(radicand) || (IsInDenominator(radical) && !fractional))
        return;
    // A power of numbers stays under the radical, where it is evaluated:
    // root[3](2^2) reads root[3](4), not 2^(2/3).
    if (WholeValueOf(radicand) >= 0.0)
        return;
    // root[N](A^B) → (A^B)^(1/N)
    RewriteStep step(context, radical, "RootOfPowerToExponent", kReshapeLevel);
    Tree_Object *line = radical->owner;
    Node_Object *indexCopy = DetachedCopy(radical->lastChild);
    Node_Object *radicandCopy = DetachedCopy(radicand);
    const bool shown = radical->ShowLastChild();
    auto *power = new Pow_Object(line);
    AppendChild(power, InBracket(DetachedCopy(radicand)));
    AppendChild(power,
                NewFraction(new Value_Object(1.0, line), DetachedCopy(radical->lastChild), line));
    radical =
        step.Replace(radical, power, [indexCopy, radicandCopy, shown](Explanation &explanation) {
            ExplanationRoot::RootsToExponents(explanation, indexCopy, radicandCopy, shown);
        });
    Node_Object::DeleteSubtree(indexCopy);
    Node_Object::DeleteSubtree(radicandCopy);
    changed = true;
}

void EvaluateRadicalOfNumbers(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    StepContext &context = *simplifier.context;
    changed = false;
    Node_Object *radicand = radical->firstChild;
    const Node_Object *index = radical->lastChild;
    if (IsValue(radicand) || !IsValue(index) || index->sign != '+')
        return;
    const double value = WholeValueOf(radicand);
    if (value < 0.0)
        return;
    const double n = ValueOf(index);
    const double root = WholeRootOf(value, n);
    Tree_Object *line = radical->owner;
    if (root >= 0.0) {
        // root[3](2·2^2) = root[3](8) = 2
        RewriteStep step(context, radical, "EvaluateRadicalOfNumbers", kReshapeLevel);
        auto *number = new Value_Object(root, line);
        const QString base = QString::number(value, 'g', 17);
        const QString shown = QString::number(n, 'g', 17);
        radical = step.Replace(radical, number, [base, shown](Explanation &explanation) {
            ExplanationRoot::RootEvaluated(explanation, base, shown);
        });
        changed = true;
        return;
    }
    // A power of numbers of which nothing leaves the radical is evaluated
    // under it: root[3](2^2) → root[3](4). A value too long for its digits,
    // 11^11 written as 2.85311671e+11, would no longer be the power.
    if (!IsPower(radicand) || WrittenWithExponent(value))
        return;
    for (double prime : PrimeFactors(value)) {
        int count = 0;
        for (double other : PrimeFactors(value))
            count += other == prime ? 1 : 0;
        if (count >= n)
            return;
    }
    RewriteStep step(context, radical, "EvaluateRadicalOfNumbers", kReshapeLevel);
    const QString base = radicand->firstChild->String();
    const QString exponent = radicand->lastChild->String();
    ReplaceSubtree(radicand, new Value_Object(value, line));
    radical->firstChild->done = true;
    step.Record(radical, [base, exponent](Explanation &explanation) {
        ExplanationEvaluate::PowerEvaluated(explanation, base, exponent);
    });
    changed = true;
}

namespace {
// The radicand a + b·√c, or (a + b·√c)/q, of a square root: a sum of two
// whole-number terms in either order, a number and a number times the
// square root of a number (or that root alone), over a whole number or a
// product of them, q (1 for none), with a above 0 and c no perfect square.
// A whole number m before the sum in brackets, m(a + b·√c), is multiplied
// in (the radicand's value is ma + mb·√c); m is 1 for none.
bool ReadNestedRadicand(const Node_Object *radical, double &a, double &b, double &c, double &q,
                        double &m)
{
    const Node_Object *index = radical->lastChild;
    const Node_Object *radicand = radical->firstChild;
    if (!IsValue(index) || index->sign != '+' || ValueOf(index) != 2.0 || radicand->sign != '+')
        return false;
    q = 1.0;
    if (IsDive(radicand)) {
        // A denominator of numbers not yet multiplied, 2·4, counts as their product.
        q = WholeValueOf(radicand->lastChild);
        if (q < 2.0)
            return false;
        radicand = ThroughAnyBracket(radicand->firstChild);
    }
    m = 1.0;
    // A value put back into √(x/2) comes as √(2(a + b√c)) once the half is
    // taken out from under the root.
    if (IsMultiply(radicand) && radicand->sign == '+' && radicand->childCount == 2 &&
        IsValue(radicand->firstChild) && radicand->firstChild->sign == '+' &&
        IsWholeNumber(ValueOf(radicand->firstChild)) && radicand->lastChild->sign == '+') {
        m = ValueOf(radicand->firstChild);
        radicand = ThroughAnyBracket(radicand->lastChild);
    }
    if (!IsPlus(radicand) || radicand->sign != '+' || radicand->childCount != 2)
        return false;
    bool haveA = false;
    bool haveB = false;
    for (const Node_Object *term = radicand->firstChild; term; term = term->next) {
        if (IsValue(term)) {
            if (haveA)
                return false;
            a = SignedValue(term);
            haveA = true;
            continue;
        }
        double factor = term->sign == '-' ? -1.0 : 1.0;
        const Node_Object *root = term;
        if (IsMultiply(term)) {
            if (term->childCount != 2 || !IsValue(term->firstChild))
                return false;
            factor *= SignedValue(term->firstChild);
            root = term->lastChild;
        }
        if (haveB || !IsType(root, NodeType::Root) || !IsValue(root->firstChild) ||
            root->firstChild->sign != '+' || !IsValue(root->lastChild) ||
            root->lastChild->sign != '+' || ValueOf(root->lastChild) != 2.0)
            return false;
        // A root alone carries its sign as the term's, counted above.
        b = root != term && root->sign == '-' ? -factor : factor;
        c = ValueOf(root->firstChild);
        haveB = true;
    }
    if (!haveA || !haveB)
        return false;
    a *= m;
    b *= m;
    // a^2 and the denominators stay exact in a double.
    constexpr double kLargestPart = 67108864.0;
    return IsWholeNumber(a) && IsWholeNumber(b) && IsWholeNumber(c) && a > 0.0 &&
           a < kLargestPart && q < kLargestPart && b != 0.0 && c >= 2.0 &&
           WholeRootOf(c, 2.0) < 0.0;
}

// n/m in lowest terms: a number, or a fraction of two numbers.
Node_Object *NewQuotient(double n, double m, Tree_Object *line)
{
    const double g = std::gcd(static_cast<long long>(n), static_cast<long long>(m));
    if (m / g == 1.0)
        return new Value_Object(n / g, line);
    return NewFraction(new Value_Object(n / g, line), new Value_Object(m / g, line), line);
}

QString QuotientText(double n, double m)
{
    const double g = std::gcd(static_cast<long long>(n), static_cast<long long>(m));
    const QString top = QString::number(n / g, 'g', 17);
    return m / g == 1.0 ? top : top + QLatin1Char('/') + QString::number(m / g, 'g', 17);
}
} // namespace

void DenestSquareRoot(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    changed = false;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double q = 1.0;
    double m = 1.0;
    if (!ReadNestedRadicand(radical, a, b, c, q, m))
        return;
    // √((a + b√c)/q) = √d ± √e when d + e = a/q and 4de = b²c/q²: d and e
    // are (a ± k)/(2q) for k² = a² − b²c, which must be a perfect square.
    const double square = a * a - b * b * c;
    if (!(square > 0.0) || square * 4.0 > kLargestExactWhole)
        return;
    const double k = WholeRootOf(square, 2.0);
    if (k < 0.0)
        return;
    // Over no denominator, halves are written √(2n)/2 at once.
    const bool halved = q == 1.0 && std::fmod(a + k, 2.0) != 0.0;
    RewriteStep step(*simplifier.context, radical, "DenestSquareRoot", kReshapeLevel);
    Tree_Object *line = radical->owner;
    const auto part = [&](double n) {
        Node_Object *radicand =
            halved ? new Value_Object(2.0 * n, line) : NewQuotient(n, 2.0 * q, line);
        return NewRadical(radicand, radical->lastChild, radical);
    };
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(sum, part(a + k));
    Node_Object *second = part(a - k);
    second->sign = b < 0.0 ? '-' : '+';
    AppendChild(sum, second);
    Node_Object *result = halved ? NewFraction(sum, new Value_Object(2.0, line), line) : sum;
    // The radicand as the line shows it, the multiplier m outside its sum.
    QString shown =
        QString::number(a / m, 'g', 17) +
        (b < 0.0 ? QStringLiteral(" − ") : QStringLiteral(" + ")) +
        (std::fabs(b / m) == 1.0 ? QString() : QString::number(std::fabs(b / m), 'g', 17)) +
        QStringLiteral("√") + QString::number(c, 'g', 17);
    if (m != 1.0)
        shown = QString::number(m, 'g', 17) + QLatin1Char('(') + shown + QLatin1Char(')');
    if (q != 1.0)
        shown = QLatin1Char('(') + shown + QStringLiteral(")/") + QString::number(q, 'g', 17);
    const QString d = QuotientText(a + k, 2.0 * q);
    const QString e = QuotientText(a - k, 2.0 * q);
    const bool minus = b < 0.0;
    radical = step.Replace(radical, result, [shown, d, e, minus, halved](Explanation &explanation) {
        ExplanationRoot::DenestSquareRoot(explanation, shown, d, e, minus, halved);
    });
    if (!halved && radical->parent && !IsDive(radical->parent))
        WrapInParentheses(radical);
    ClearDoneFlags(radical);
    changed = true;
}

void HideIndexTwo(NodeSimplifier &simplifier, Node_Object *&radical, bool &changed)
{
    changed = false;
    Root_Object *root = AsRoot(radical);
    Node_Object *index = radical->lastChild;
    if (!root || !root->indexVisible || !IsValue(index) || ValueOf(index) != 2.0 ||
        index->sign != '+')
        return;
    // The index 2 of a square root is not written.
    RewriteStep step(*simplifier.context, radical, "HideIndexTwo", kHideIndexLevel);
    root->indexVisible = false;
    step.Record(radical,
                [](Explanation &explanation) { ExplanationRoot::DropIndexTwo(explanation); });
    changed = true;
}

bool HoldsNonRealRadical(Node_Object *tree)
{
    if (!tree || PackageFlag("type/Literal/Im"))
        return false;
    if (IsType(tree, NodeType::Root) && IsEvenRootOfNegativeNumber(tree))
        return true;
    for (Node_Object *child = tree->firstChild; child; child = child->next) {
        if (HoldsNonRealRadical(child))
            return true;
    }
    return false;
}

Node_Object *SimplifyRadical(NodeSimplifier &simplifier, Node_Object *node)
{
    node->restart = false;
    return RunStagedMachine(
        *simplifier.context, node, NodeType::Root, kLastRadicalStage,
        [&simplifier](int stage, Node_Object *&radical) {
            bool changed = false;
            switch (stage) {
            case 0: // root of 1 → 1, root of 0 → 0; index 0 refused; root(-1) → i
                PowerSpecialCases(simplifier, radical, changed);
                break;
            case 1: // a root of numbers evaluated (numeric mode)
                EvaluateRadicalStage(simplifier, radical, changed);
                break;
            case 2: // odd index: the radicand's minus out; even: root(-1) apart
                NegativeBaseRules(simplifier, radical, changed);
                // Without complex numbers such a radical is no real
                // number: it stays as typed (no later stage writes a
                // line for it) and the problem says why.
                if (!changed && IsType(radical, NodeType::Root) && HoldsNonRealRadical(radical)) {
                    simplifier.context->Refuse(kComplexNumbersOff);
                    radical->stage = kLastRadicalStage;
                }
                break;
            case 3: // A^(B+C) → A^B·A^C under the radical
                SplitRadicandExponents(simplifier, radical, changed);
                break;
            case 4: // A^e → A^(e-r)·A^r, r the remainder by the index
                SplitRemovableFactors(simplifier, radical, changed);
                break;
            case 5: // removable factors grouped first
                GroupRemovableFactors(simplifier, radical, changed);
                break;
            case 6: // √((a + b√c)/q) → √d ± √e; else root(A·B) → root(A)·root(B),
                    // root(A/B) likewise
                DenestSquareRoot(simplifier, radical, changed);
                if (!changed && IsType(radical, NodeType::Root))
                    DistributeRadical(simplifier, radical, changed);
                break;
            case 7: // index and exponents over their GCF
                ReduceIndexByGCF(simplifier, radical, changed);
                break;
            case 8: // root(root(A)) → one radical
                CombineIndexes(simplifier, radical, changed);
                break;
            case 9: // root[N](A^B) → (A^B)^(1/N)
                RootOfPowerToExponent(simplifier, radical, changed);
                break;
            case 10: // a radical of numbers evaluated; else numbers one level; else
                     // √(a + b√c) → √d ± √e
                EvaluateRadicalOfNumbers(simplifier, radical, changed);
                if (!changed && IsType(radical, NodeType::Root))
                    EvaluateNumbersStage(simplifier, radical, changed);
                if (!changed && IsType(radical, NodeType::Root))
                    DenestSquareRoot(simplifier, radical, changed);
                break;
            case 11: // index 2 hidden
                HideIndexTwo(simplifier, radical, changed);
                break;
            default:
                break;
            }
        });
}
