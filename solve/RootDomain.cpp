// The real domain that even roots of the variable give an inequality, and its answer cut to it.
#include "solve/RootDomain.h"

#include "explain/texts/ExplanationInequality.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/IntervalForms.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/SolutionSet.h"
#include "solve/SolveScope.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The cut shows at the default visibility, as the solver's other steps do.
constexpr int kDomainLevel = 4;

// The bounds that the roots found so far put on the variable: x >= lower
// and x <= upper, each as the whole numbers p/q; a bound is strict (x >
// lower) where a root that gives it stands in a denominator.
struct DomainBounds
{
    std::optional<double> lower;
    std::optional<double> upper;
    double lowerNumerator = 0, lowerDenominator = 1;
    double upperNumerator = 0, upperDenominator = 1;
    bool lowerStrict = false;
    bool upperStrict = false;
};

// v as p/q in lowest terms with a denominator up to 1000; false when no
// such fraction lies within the rounding of v.
bool SmallFraction(double v, long long &numerator, long long &denominator)
{
    if (!std::isfinite(v) || std::fabs(v) >= 1e9)
        return false;
    for (long long q = 1; q <= 1000; ++q) {
        const double p = std::round(v * static_cast<double>(q));
        if (std::fabs(v * static_cast<double>(q) - p) <= 1e-9 * std::max(1.0, std::fabs(p))) {
            const long long whole = static_cast<long long>(p);
            const long long divisor = std::gcd(whole < 0 ? -whole : whole, q);
            numerator = whole / (divisor > 0 ? divisor : 1);
            denominator = q / (divisor > 0 ? divisor : 1);
            return true;
        }
    }
    return false;
}

// The radicand's value at x = value.
double RadicandAt(const Node_Object *radicand, const QString &name, double value)
{
    return const_cast<Node_Object *>(radicand)->EvaluateSigned(name, value);
}

// The radicand as a·x + b, read from its values rather than its form, so
// that (4/4)·x, x/2 and 3 − 2x all count: the same slope between points
// spread over the line (0 left out, where x/x·x has no value), a not 0,
// and a and b fractions of small whole numbers. Another letter in it
// gives no value, and no domain.
bool LinearRadicand(const Node_Object *radicand, const QString &name, long long &aNumerator,
                    long long &aDenominator, long long &bNumerator, long long &bDenominator)
{
    const double points[] = {1.0, 2.0, -3.0, 0.5, 7.25, -11.5};
    const double one = RadicandAt(radicand, name, 1.0);
    const double a = RadicandAt(radicand, name, 2.0) - one;
    const double b = one - a;
    if (!std::isfinite(a) || !std::isfinite(b) || a == 0.0)
        return false;
    for (double point : points) {
        const double value = RadicandAt(radicand, name, point);
        const double expected = a * point + b;
        if (!std::isfinite(value) ||
            std::fabs(value - expected) > 1e-9 * std::max(1.0, std::fabs(expected)))
            return false;
    }
    return SmallFraction(a, aNumerator, aDenominator) && aNumerator != 0 &&
           SmallFraction(b, bNumerator, bDenominator);
}

// The radicand of an even root: √A, the n-th root of A for an even n, or
// A^(p/q) with an odd p and an even q; null for any other node. divides is
// set for A^(-p/q), which is 1 over the root.
const Node_Object *EvenRootRadicand(const Node_Object *node, bool &divides)
{
    divides = false;
    if (IsType(node, NodeType::Root) && node->childCount == 2 &&
        IsEvenPositiveNumber(node->lastChild))
        return node->firstChild;
    if (IsPower(node) && node->childCount == 2 && IsDive(node->lastChild)) {
        const Node_Object *exponent = node->lastChild;
        const Node_Object *numerator = exponent->firstChild;
        if (IsValue(numerator) && std::fmod(ValueOf(numerator), 2.0) == 1.0 &&
            IsEvenPositiveNumber(exponent->lastChild)) {
            divides = (exponent->sign == '-') != (numerator->sign == '-');
            return node->firstChild;
        }
    }
    return nullptr;
}

// The value p/q of x where a·x + b, read as LinearRadicand reads it, is
// shift (0 for its zero), in lowest terms with a positive denominator;
// rising: a is positive.
bool LinearZero(const Node_Object *part, const QString &name, int shift, long long &numerator,
                long long &denominator, bool &rising)
{
    long long aNumerator = 0, aDenominator = 1, bNumerator = 0, bDenominator = 1;
    if (!LinearRadicand(part, name, aNumerator, aDenominator, bNumerator, bDenominator))
        return false;
    // a·x + b = shift: x = (shift − b)/a = (shift·bd − bn)·ad/(bd·an).
    numerator = (static_cast<long long>(shift) * bDenominator - bNumerator) * aDenominator;
    denominator = bDenominator * aNumerator;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const long long divisor = std::gcd(numerator < 0 ? -numerator : numerator, denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    rising = aNumerator > 0;
    return true;
}

// x >= p/q (rising) or x <= p/q joins the bounds found so far; strict
// leaves that end open.
void AddBound(DomainBounds &bounds, long long numerator, long long denominator, bool rising,
              bool strict)
{
    const double bound = static_cast<double>(numerator) / static_cast<double>(denominator);
    if (rising && bounds.lower && bound == *bounds.lower) {
        bounds.lowerStrict = bounds.lowerStrict || strict;
    } else if (rising && (!bounds.lower || bound > *bounds.lower)) {
        bounds.lower = bound;
        bounds.lowerNumerator = static_cast<double>(numerator);
        bounds.lowerDenominator = static_cast<double>(denominator);
        bounds.lowerStrict = strict;
    } else if (!rising && bounds.upper && bound == *bounds.upper) {
        bounds.upperStrict = bounds.upperStrict || strict;
    } else if (!rising && (!bounds.upper || bound < *bounds.upper)) {
        bounds.upper = bound;
        bounds.upperNumerator = static_cast<double>(numerator);
        bounds.upperDenominator = static_cast<double>(denominator);
        bounds.upperStrict = strict;
    }
}

// inDenominator: the node stands in a denominator, where a root must not
// be 0 either.
void CollectBounds(const Node_Object *node, const QString &name, DomainBounds &bounds,
                   bool inDenominator)
{
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CollectBounds(child, name, bounds,
                      inDenominator || (IsDive(node) && child == node->lastChild));
    bool divides = false;
    const Node_Object *radicand = EvenRootRadicand(node, divides);
    long long numerator = 0, denominator = 1;
    bool rising = false;
    // a·x + b >= 0: x >= -b/a for a positive a, x <= -b/a for a negative
    // one.
    if (radicand && LinearZero(radicand, name, 0, numerator, denominator, rising))
        AddBound(bounds, numerator, denominator, rising, inDenominator || divides);
}

// Where the rest of a problem has no value: the zeros of its denominators
// and the values that make the base of a logarithm 1 are points left out
// (x/x, log_x), the argument and the base of a logarithm must be positive
// (open bounds). Only parts linear in the variable are read.
struct ValueGaps
{
    DomainBounds bounds;
    std::vector<std::pair<long long, long long>> points;
    bool any = false;
};

void AddPoint(ValueGaps &gaps, long long numerator, long long denominator)
{
    const std::pair<long long, long long> point(numerator, denominator);
    if (std::find(gaps.points.begin(), gaps.points.end(), point) == gaps.points.end())
        gaps.points.push_back(point);
    gaps.any = true;
}

// The zeros of a denominator: of each factor of a product, of the base of
// a whole power, of a linear part itself.
void CollectZeros(const Node_Object *part, const QString &name, ValueGaps &gaps)
{
    part = ThroughAnyBracket(part);
    if (IsMultiply(part)) {
        for (const Node_Object *factor = part->firstChild; factor; factor = factor->next)
            CollectZeros(factor, name, gaps);
        return;
    }
    if (IsPower(part) && part->childCount == 2 && IsValue(part->lastChild) &&
        part->lastChild->sign == '+') {
        CollectZeros(part->firstChild, name, gaps);
        return;
    }
    long long numerator = 0, denominator = 1;
    bool rising = false;
    if (LinearZero(part, name, 0, numerator, denominator, rising))
        AddPoint(gaps, numerator, denominator);
}

void CollectGaps(const Node_Object *node, const QString &name, ValueGaps &gaps)
{
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CollectGaps(child, name, gaps);
    if (IsDive(node) && node->childCount == 2)
        CollectZeros(node->lastChild, name, gaps);
    if (IsPower(node) && node->childCount == 2 && Node_Object::IsConstant(node->lastChild, false) &&
        Node_Object::NumericValue(node->lastChild) < 0.0)
        CollectZeros(node->firstChild, name, gaps);
    if (IsType(node, NodeType::Log) && node->childCount == 2) {
        long long numerator = 0, denominator = 1;
        bool rising = false;
        // log_b(a): a > 0, b > 0 and b ≠ 1.
        for (const Node_Object *part : {node->firstChild, node->lastChild}) {
            const Node_Object *inside = ThroughAnyBracket(part);
            if (LinearZero(inside, name, 0, numerator, denominator, rising)) {
                AddBound(gaps.bounds, numerator, denominator, rising, true);
                gaps.any = true;
            }
        }
        const Node_Object *base = ThroughAnyBracket(node->lastChild);
        if (LinearZero(base, name, 1, numerator, denominator, rising))
            AddPoint(gaps, numerator, denominator);
    }
}

// Whether a denominator of node is 0 at x = value: x/x stands for 1 only
// where x is not 0, so a domain bound there is left open.
bool DenominatorZeroAt(const Node_Object *node, const QString &name, double value)
{
    // A bound such as 1/3 is no double exactly: 3x - 1 there is 0 up to
    // its rounding.
    const auto zeroAt = [&name, value](const Node_Object *part) {
        return std::fabs(RadicandAt(part, name, value)) <= 1e-12;
    };
    if (IsDive(node) && node->childCount == 2 && zeroAt(node->lastChild))
        return true;
    if (IsPower(node) && node->childCount == 2 && Node_Object::IsConstant(node->lastChild, false) &&
        Node_Object::NumericValue(node->lastChild) < 0.0 && zeroAt(node->firstChild))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (DenominatorZeroAt(child, name, value))
            return true;
    }
    return false;
}

// p/q as a number or a fraction of two numbers, with its sign in front.
Node_Object *BoundNode(double numerator, double denominator, Tree_Object *line)
{
    if (denominator == 1.0)
        return NewSignedValue(line, numerator);
    Node_Object *fraction = NewFraction(new Value_Object(std::fabs(numerator), line),
                                        new Value_Object(denominator, line), line);
    fraction->sign = numerator < 0 ? '-' : '+';
    return fraction;
}

// a <= x < inf as x >= a, -inf < x <= b as x <= b: a double inequality with
// an infinite end is the one-sided answer it stands for.
Node_Object *WithoutInfiniteEnd(Node_Object *interval, const QString &name)
{
    const Node_Object *lower = nullptr;
    const Node_Object *upper = nullptr;
    bool lowerIncluded = false;
    bool upperIncluded = false;
    if (!IntervalEnds(interval, lower, upper, lowerIncluded, upperIncluded))
        return interval;
    const bool openAbove = IsInfiniteBound(upper, '+');
    const bool openBelow = IsInfiniteBound(lower, '-');
    if (openAbove == openBelow)
        return interval;
    Tree_Object *line = interval->owner;
    Node_Object *relation =
        MakeInequality(openAbove, openAbove ? lowerIncluded : upperIncluded, line);
    AppendChild(relation, new Literal_Object(name, line, true));
    AppendChild(relation, DetachedCopy(openAbove ? lower : upper));
    Node_Object::SetOwnerRecursive(line, relation);
    Node_Object::DeleteSubtree(interval);
    return relation;
}

// a < x < a, or an interval whose ends are the wrong way round.
bool HoldsNoNumber(const Node_Object *interval)
{
    const Node_Object *lower = nullptr;
    const Node_Object *upper = nullptr;
    bool lowerIncluded = false;
    bool upperIncluded = false;
    if (!IntervalEnds(interval, lower, upper, lowerIncluded, upperIncluded))
        return false;
    const double low = BoundValue(lower);
    const double high = BoundValue(upper);
    return low > high || (low == high && !(lowerIncluded && upperIncluded));
}

// The values of each interval of the answer (a list of them, or one) that
// lie in the domain, as new intervals owned by line: each end the nearer
// one, included where both include it, as the domain's x <= 3 leaves
// x < 3 open. Null when none is left.
Node_Object *WithinDomain(const Node_Object *answer, const Node_Object *domain, const QString &name,
                          Tree_Object *line)
{
    const Node_Object *domainLow = nullptr;
    const Node_Object *domainHigh = nullptr;
    bool domainLowIn = false;
    bool domainHighIn = false;
    if (!IntervalEnds(domain, domainLow, domainHigh, domainLowIn, domainHighIn))
        return nullptr;
    const double low = BoundValue(domainLow);
    const double high = BoundValue(domainHigh);
    Node_Object *list = new Forest_Object(line, false);
    const bool several = IsType(answer, NodeType::Forest);
    for (const Node_Object *interval = several ? answer->firstChild : answer; interval;
         interval = several ? interval->next : nullptr) {
        const Node_Object *lower = nullptr;
        const Node_Object *upper = nullptr;
        bool lowerIn = false;
        bool upperIn = false;
        if (!IntervalEnds(interval, lower, upper, lowerIn, upperIn))
            continue;
        const double from = BoundValue(lower);
        const double to = BoundValue(upper);
        if (from < low || (from == low && !domainLowIn)) {
            lowerIn = from == low ? false : domainLowIn;
            lower = domainLow;
        }
        if (to > high || (to == high && !domainHighIn)) {
            upperIn = to == high ? false : domainHighIn;
            upper = domainHigh;
        }
        Node_Object *part = MakeIntervalSymbol(lower, name, lowerIn, upperIn, upper);
        Node_Object::SetOwnerRecursive(line, part);
        if (HoldsNoNumber(part))
            Node_Object::DeleteSubtree(part);
        else
            AppendChild(list, part);
    }
    if (list->childCount > 1)
        return list;
    Node_Object *only = list->firstChild ? Unlinked(list->firstChild) : nullptr;
    Node_Object::DeleteSubtree(list);
    return only;
}

// a <= x <= a as the one value x = a that it holds; null for any other
// interval.
Node_Object *OnlyValue(const Node_Object *interval, const QString &name, Tree_Object *line)
{
    const Node_Object *lower = nullptr;
    const Node_Object *upper = nullptr;
    bool lowerIncluded = false;
    bool upperIncluded = false;
    if (!interval || IsType(interval, NodeType::Forest) ||
        !IntervalEnds(interval, lower, upper, lowerIncluded, upperIncluded) || !lowerIncluded ||
        !upperIncluded || BoundValue(lower) != BoundValue(upper))
        return nullptr;
    Node_Object *equation = NodeBuilder::Relation(NodeType::Equal, line);
    AppendChild(equation, new Literal_Object(name, line, true));
    AppendChild(equation, DetachedCopy(lower));
    Node_Object::SetOwnerRecursive(line, equation);
    return equation;
}

// x < a; x > b (or intervals): the alternatives of an answer, the union of
// their values.
bool IsUnionOfIntervals(const Node_Object *answer)
{
    for (const Node_Object *line = answer->firstChild; line; line = line->next) {
        if (!IsRelation(line) || IsType(line, NodeType::Equal))
            return false;
    }
    return answer->firstChild != nullptr;
}

// Each line of a union, or the one relation, with its infinite end.
void AddInfiniteBounds(Node_Object *&answer)
{
    if (!IsType(answer, NodeType::Forest)) {
        AddInfiniteBound(answer);
        return;
    }
    for (Node_Object *line = answer->firstChild; line; line = line->next)
        AddInfiniteBound(line);
}

// The values where the problem has a value, as an interval set: the even
// roots' domain (or every number) within the gaps' bounds, their points
// left out; null when none is left.
Node_Object *ValueDomainSet(Node_Object *rootDomain, const ValueGaps &gaps, const QString &name,
                            Tree_Object *line)
{
    Node_Object *set = rootDomain;
    if (set)
        AddInfiniteBound(set);
    else {
        Node_Object *lower = InfiniteBound(true, line);
        Node_Object *upper = InfiniteBound(false, line);
        set = MakeIntervalSymbol(lower, name, false, false, upper);
        Node_Object::DeleteSubtree(lower);
        Node_Object::DeleteSubtree(upper);
    }
    Node_Object::SetOwnerRecursive(line, set);
    if (gaps.bounds.lower || gaps.bounds.upper) {
        Node_Object *lower = gaps.bounds.lower ? BoundNode(gaps.bounds.lowerNumerator,
                                                           gaps.bounds.lowerDenominator, line)
                                               : InfiniteBound(true, line);
        Node_Object *upper = gaps.bounds.upper ? BoundNode(gaps.bounds.upperNumerator,
                                                           gaps.bounds.upperDenominator, line)
                                               : InfiniteBound(false, line);
        Node_Object *bounds = MakeIntervalSymbol(lower, name, !gaps.bounds.lowerStrict,
                                                 !gaps.bounds.upperStrict, upper);
        Node_Object::DeleteSubtree(lower);
        Node_Object::DeleteSubtree(upper);
        Node_Object::SetOwnerRecursive(line, bounds);
        Node_Object *within = WithinDomain(set, bounds, name, line);
        Node_Object::DeleteSubtree(bounds);
        Node_Object::DeleteSubtree(set);
        set = within;
    }
    for (const auto &[numerator, denominator] : gaps.points) {
        if (!set)
            break;
        Node_Object *point =
            BoundNode(static_cast<double>(numerator), static_cast<double>(denominator), line);
        RemovePointFromIntervals(set, point);
        Node_Object::DeleteSubtree(point);
    }
    return set;
}

// The intervals of the answer (one, or a list) within those of the domain
// set, as one new interval or a list of them; null when none is left.
Node_Object *WithinDomainSet(const Node_Object *answer, const Node_Object *set, const QString &name,
                             Tree_Object *line)
{
    Node_Object *list = new Forest_Object(line, false);
    const bool several = IsType(set, NodeType::Forest);
    for (const Node_Object *part = several ? set->firstChild : set; part;
         part = several ? part->next : nullptr) {
        Node_Object *within = WithinDomain(answer, part, name, line);
        if (!within)
            continue;
        if (IsType(within, NodeType::Forest)) {
            while (within->firstChild)
                AppendChild(list, Unlinked(within->firstChild));
            Node_Object::DeleteSubtree(within);
        } else {
            AppendChild(list, within);
        }
    }
    Node_Object::SetOwnerRecursive(line, list);
    if (list->childCount > 1)
        return list;
    Node_Object *only = list->firstChild ? Unlinked(list->firstChild) : nullptr;
    Node_Object::DeleteSubtree(list);
    return only;
}

} // namespace

Node_Object *EvenRootDomain(const Node_Object *tree, const QString &name, Tree_Object *line)
{
    if (!tree)
        return nullptr;
    DomainBounds bounds;
    CollectBounds(tree, name, bounds, false);
    if (!bounds.lower && !bounds.upper)
        return nullptr;
    if (bounds.lower && DenominatorZeroAt(tree, name, *bounds.lower))
        bounds.lowerStrict = true;
    if (bounds.upper && DenominatorZeroAt(tree, name, *bounds.upper))
        bounds.upperStrict = true;
    if (bounds.lower && bounds.upper) {
        Node_Object *lower = BoundNode(bounds.lowerNumerator, bounds.lowerDenominator, line);
        Node_Object *upper = BoundNode(bounds.upperNumerator, bounds.upperDenominator, line);
        Node_Object *interval =
            MakeIntervalSymbol(lower, name, !bounds.lowerStrict, !bounds.upperStrict, upper);
        Node_Object::DeleteSubtree(lower);
        Node_Object::DeleteSubtree(upper);
        return interval;
    }
    const bool greater = bool(bounds.lower);
    Node_Object *relation =
        MakeInequality(greater, !(greater ? bounds.lowerStrict : bounds.upperStrict), line);
    AppendChild(relation, new Literal_Object(name, line, true));
    AppendChild(relation, greater
                              ? BoundNode(bounds.lowerNumerator, bounds.lowerDenominator, line)
                              : BoundNode(bounds.upperNumerator, bounds.upperDenominator, line));
    return relation;
}

bool EvenRootDomainBounds(const Node_Object *tree, const QString &name, double &lower,
                          double &upper)
{
    if (!tree)
        return false;
    DomainBounds bounds;
    CollectBounds(tree, name, bounds, false);
    const double infinity = std::numeric_limits<double>::infinity();
    lower = bounds.lower ? *bounds.lower : -infinity;
    upper = bounds.upper ? *bounds.upper : infinity;
    return bounds.lower || bounds.upper;
}

bool CutAnswerToRootDomain(SolveScope &scope, Node_Object *&answer, const QString &name)
{
    StepContext *context = scope.context;
    const Tree_Object *first = context->problem->FirstLine();
    if (!answer || !first || (IsType(answer, NodeType::Forest) && !IsUnionOfIntervals(answer)))
        return false;
    Tree_Object *line = answer->owner;
    Node_Object *domain =
        context->firstLineRoots ? EvenRootDomain(first->root, name, line) : nullptr;
    // The relation whose answer this is: a wizard that solves the
    // conditions of a function's parts one by one names each as its
    // reference, and the function's own logarithms bound none of them.
    const Node_Object *solved = context->referenceTree ? context->referenceTree : first->root;
    ValueGaps gaps;
    if (IsRelation(solved))
        CollectGaps(solved, name, gaps);
    if (!domain && !gaps.any)
        return false;
    // A denominator or a logarithm bounds the values too: x/x <= 1 holds
    // wherever x is not 0, log_x(1) = 0 for every positive x but 1.
    Node_Object *set =
        gaps.any ? ValueDomainSet(domain ? DetachedCopy(domain) : nullptr, gaps, name, line)
                 : nullptr;
    Node_Object *intersection = nullptr;
    bool within = false;
    if (gaps.any) {
        if (IsEveryRealAnswer(answer)) {
            intersection = set ? DetachedCopy(set) : nullptr;
        } else {
            Node_Object *given = DetachedCopy(answer);
            AddInfiniteBounds(given);
            intersection = set ? WithinDomainSet(given, set, name, line) : nullptr;
            within = intersection && EqualTrees(intersection, given);
            Node_Object::DeleteSubtree(given);
        }
        if (set)
            Node_Object::DeleteSubtree(set);
    } else if (IsEveryRealAnswer(answer)) {
        // Every real number: the domain itself.
        intersection = DetachedCopy(domain);
    } else {
        Node_Object *given = DetachedCopy(answer);
        Node_Object *bounded = DetachedCopy(domain);
        AddInfiniteBounds(given);
        AddInfiniteBound(bounded);
        intersection = WithinDomain(given, bounded, name, line);
        Node_Object::DeleteSubtree(bounded);
        within = intersection && EqualTrees(intersection, given);
        Node_Object::DeleteSubtree(given);
    }
    if (within) {
        if (domain)
            Node_Object::DeleteSubtree(domain);
        Node_Object::DeleteSubtree(intersection);
        return false;
    }
    const bool empty = !intersection;
    Node_Object *only = OnlyValue(intersection, name, line);
    if (empty) {
        intersection = NewSetStatement(name, QStringLiteral("null"), line);
    } else if (only) {
        // x <= 0 where x >= 0: the answer is the one value x = 0.
        Node_Object::DeleteSubtree(intersection);
        intersection = only;
    } else if (IsType(intersection, NodeType::Forest)) {
        for (Node_Object *interval = intersection->firstChild; interval; interval = interval->next)
            interval = ReplaceSubtree(interval, WithoutInfiniteEnd(DetachedCopy(interval), name));
    } else {
        intersection = WithoutInfiniteEnd(intersection, name);
    }
    Node_Object::SetOwnerRecursive(line, intersection);
    const bool equation = IsType(first->root, NodeType::Equal);
    if (gaps.any) {
        // The values where every part of the problem has a value, in one
        // step: the domain is a union of intervals, no one condition.
        if (domain)
            Node_Object::DeleteSubtree(domain);
        RewriteStep cut(*context, answer, "ValueDomain", kDomainLevel);
        answer = cut.Replace(answer, intersection, [&name, equation](Explanation &text) {
            ExplanationInequality::ValueDomain(text, name, equation);
        });
        if (empty || only) {
            context->problem->SetResultTree(answer->CloneSubtree(), true);
            context->problem->EnterCheck();
        }
        return true;
    }
    // The answer beside the condition that the roots be real, then the
    // values that meet both.
    Node_Object *system = new Forest_Object(line, false);
    AppendChild(system, DetachedCopy(answer));
    AppendChild(system, domain);
    Node_Object::SetOwnerRecursive(line, system);
    RewriteStep condition(*context, answer, "RootDomain", kDomainLevel);
    answer = condition.Replace(answer, system, [&name, equation](Explanation &text) {
        ExplanationInequality::RootDomain(text, name, equation);
    });
    RewriteStep both(*context, answer, "SimultaneousSolution", kDomainLevel);
    answer = both.Replace(answer, intersection, [&name](Explanation &text) {
        ExplanationInequality::SimultaneousSolution(text, name);
    });
    // No value is left to write or check, or the one value left is the
    // bound where the relation holds with equality.
    if (empty || only) {
        context->problem->SetResultTree(answer->CloneSubtree(), true);
        context->problem->EnterCheck();
    }
    return true;
}
