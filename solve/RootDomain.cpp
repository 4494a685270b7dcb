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

#include <cmath>
#include <numeric>
#include <optional>

namespace {

// The cut shows at the default visibility, as the solver's other steps do.
constexpr int kDomainLevel = 4;

// The bounds that the roots found so far put on the variable: x >= lower
// and x <= upper, each as the whole numbers p/q.
struct DomainBounds
{
    std::optional<double> lower;
    std::optional<double> upper;
    double lowerNumerator = 0, lowerDenominator = 1;
    double upperNumerator = 0, upperDenominator = 1;
};

bool IsNamedLiteral(const Node_Object *node, const QString &name)
{
    return IsType(node, NodeType::Literal) &&
           static_cast<const Literal_Object *>(node)->Text() == name;
}

double SignOf(const Node_Object *node)
{
    return node->sign == '-' ? -1.0 : 1.0;
}

// A term n·x, x or n of a linear radicand: adds to a (the coefficient of x)
// or b (the constant). False for any other term.
bool AddLinearTerm(const Node_Object *term, const QString &name, double &a, double &b)
{
    const double sign = SignOf(term);
    if (IsNamedLiteral(term, name)) {
        a += sign;
        return true;
    }
    if (IsValue(term)) {
        b += sign * ValueOf(term);
        return true;
    }
    if (IsMultiply(term) && term->childCount == 2 && IsValue(term->firstChild) &&
        IsNamedLiteral(term->lastChild, name)) {
        a += sign * SignOf(term->firstChild) * SignOf(term->lastChild) * ValueOf(term->firstChild);
        return true;
    }
    return false;
}

// The radicand a·x + b, with whole numbers a (not 0) and b; false otherwise.
bool LinearRadicand(const Node_Object *radicand, const QString &name, double &a, double &b)
{
    a = b = 0.0;
    if (IsType(radicand, NodeType::Parenthesis) && radicand->sign == '+')
        radicand = radicand->firstChild;
    if (IsPlus(radicand)) {
        if (radicand->sign != '+')
            return false;
        for (const Node_Object *term = radicand->firstChild; term; term = term->next) {
            if (!AddLinearTerm(term, name, a, b))
                return false;
        }
    } else if (!AddLinearTerm(radicand, name, a, b)) {
        return false;
    }
    return a != 0.0 && a == std::trunc(a) && b == std::trunc(b) && std::fabs(a) < 1e9 &&
           std::fabs(b) < 1e9;
}

// The radicand of an even root: √A, the n-th root of A for an even n, or
// A^(p/q) with an odd p and an even q; null for any other node.
const Node_Object *EvenRootRadicand(const Node_Object *node)
{
    if (IsType(node, NodeType::Root) && node->childCount == 2 &&
        IsEvenPositiveNumber(node->lastChild))
        return node->firstChild;
    if (IsPower(node) && node->childCount == 2 && IsDive(node->lastChild)) {
        const Node_Object *exponent = node->lastChild;
        const Node_Object *numerator = exponent->firstChild;
        if (IsValue(numerator) && std::fmod(ValueOf(numerator), 2.0) == 1.0 &&
            IsEvenPositiveNumber(exponent->lastChild))
            return node->firstChild;
    }
    return nullptr;
}

void CollectBounds(const Node_Object *node, const QString &name, DomainBounds &bounds)
{
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CollectBounds(child, name, bounds);
    const Node_Object *radicand = EvenRootRadicand(node);
    double a = 0.0;
    double b = 0.0;
    if (!radicand || !LinearRadicand(radicand, name, a, b))
        return;
    // a·x + b >= 0: x >= -b/a for a positive a, x <= -b/a for a negative one.
    const double divisor =
        std::gcd(static_cast<long long>(std::fabs(b)), static_cast<long long>(std::fabs(a)));
    const double numerator = -b * (a < 0 ? -1.0 : 1.0) / (divisor > 0 ? divisor : 1.0);
    const double denominator = std::fabs(a) / (divisor > 0 ? divisor : 1.0);
    const double bound = numerator / denominator;
    if (a > 0 && (!bounds.lower || bound > *bounds.lower)) {
        bounds.lower = bound;
        bounds.lowerNumerator = numerator;
        bounds.lowerDenominator = denominator;
    } else if (a < 0 && (!bounds.upper || bound < *bounds.upper)) {
        bounds.upper = bound;
        bounds.upperNumerator = numerator;
        bounds.upperDenominator = denominator;
    }
}

// p/q as a number or a fraction of two numbers, with its sign in front.
Node_Object *BoundNode(double numerator, double denominator, Tree_Object *line)
{
    if (denominator == 1.0)
        return NewSignedValue(line, numerator);
    Node_Object *fraction = NodeBuilder::Operator(NodeType::Dive, line);
    AppendChild(fraction, new Value_Object(std::fabs(numerator), line));
    AppendChild(fraction, new Value_Object(denominator, line));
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

} // namespace

Node_Object *EvenRootDomain(const Node_Object *tree, const QString &name, Tree_Object *line)
{
    if (!tree)
        return nullptr;
    DomainBounds bounds;
    CollectBounds(tree, name, bounds);
    if (!bounds.lower && !bounds.upper)
        return nullptr;
    if (bounds.lower && bounds.upper) {
        Node_Object *lower = BoundNode(bounds.lowerNumerator, bounds.lowerDenominator, line);
        Node_Object *upper = BoundNode(bounds.upperNumerator, bounds.upperDenominator, line);
        Node_Object *interval = MakeIntervalSymbol(lower, name, true, true, upper);
        Node_Object::DeleteSubtree(lower);
        Node_Object::DeleteSubtree(upper);
        return interval;
    }
    const bool greater = bool(bounds.lower);
    Node_Object *relation = MakeInequality(greater, true, line);
    AppendChild(relation, new Literal_Object(name, line, true));
    AppendChild(relation, greater
                              ? BoundNode(bounds.lowerNumerator, bounds.lowerDenominator, line)
                              : BoundNode(bounds.upperNumerator, bounds.upperDenominator, line));
    return relation;
}

bool CutAnswerToRootDomain(SolveScope &scope, Node_Object *&answer, const QString &name)
{
    StepContext *context = scope.context;
    const Tree_Object *first = context->problem->FirstLine();
    if (!answer || !first || IsType(answer, NodeType::Forest))
        return false;
    Tree_Object *line = answer->owner;
    Node_Object *domain = EvenRootDomain(first->root, name, line);
    if (!domain)
        return false;
    Node_Object *given = DetachedCopy(answer);
    Node_Object *bounded = DetachedCopy(domain);
    AddInfiniteBound(given);
    AddInfiniteBound(bounded);
    Node_Object *intersection = nullptr;
    const bool met = IntersectIntervalSets(given, bounded, intersection, name);
    Node_Object::DeleteSubtree(bounded);
    const bool within = met && intersection && EqualTrees(intersection, given);
    Node_Object::DeleteSubtree(given);
    if (within) {
        Node_Object::DeleteSubtree(domain);
        Node_Object::DeleteSubtree(intersection);
        return false;
    }
    const bool empty = !met || !intersection;
    if (empty) {
        Node_Object::DeleteSubtree(intersection);
        intersection = NewSetStatement(name, QStringLiteral("null"), line);
    } else {
        Node_Object::SetOwnerRecursive(line, intersection);
        intersection = WithoutInfiniteEnd(intersection, name);
    }
    Node_Object::SetOwnerRecursive(line, intersection);
    // The answer beside the condition that the roots be real, then the
    // values that meet both.
    Node_Object *system = new Forest_Object(line, false);
    AppendChild(system, DetachedCopy(answer));
    AppendChild(system, domain);
    Node_Object::SetOwnerRecursive(line, system);
    RewriteStep condition(*context, answer, "RootDomain", kDomainLevel);
    answer = condition.Replace(answer, system, [&name](Explanation &text) {
        ExplanationInequality::RootDomain(text, name);
    });
    RewriteStep both(*context, answer, "SimultaneousSolution", kDomainLevel);
    answer = both.Replace(answer, intersection, [&name](Explanation &text) {
        ExplanationInequality::SimultaneousSolution(text, name);
    });
    // No value is left to write or check.
    if (empty) {
        context->problem->SetResultTree(answer->CloneSubtree(), true);
        context->problem->checkMode = true;
    }
    return true;
}
