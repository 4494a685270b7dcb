// Differences of two n-th powers, and sums of two odd powers, factored into a binomial and the sum
// of the mixed powers.
#include "simplify/PowerDifferenceRules.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationFactorize.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/NodeValues.h"
#include "simplify/PerfectPowers.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TermOrders.h"
#include "simplify/TreeHelpers.h"

namespace {

// The base of a power term, looking through its bracket; the term itself otherwise.
const Node_Object *BaseOf(const Node_Object *term)
{
    // A term without a power stands as its own base. In (x^3)^2 the result is x^3: the outer
    // exponent is dropped and the bracket is looked through.
    const Node_Object *base = IsPower(term) ? term->firstChild : term;
    return ThroughAnyBracket(base);
}

// A copy of part with the sign '+', raised to exponent when it is above 1
// (a part that is neither a letter nor a number goes into a bracket first).
Node_Object *Raised(const Node_Object *part, int exponent)
{
    // Works on a copy because the same base is raised again for several terms. The sign is cleared
    // here since the callers set the sign of the finished term or product themselves.
    Node_Object *copy = DetachedCopy(part);
    copy->sign = '+';
    ClearDoneFlags(copy);
    if (exponent <= 1)
        return copy;
    // With the base x^3 and exponent 2 this gives (x^3)^2 rather than a power stacked directly on
    // a power.
    if (!IsLiteral(copy) && !IsValue(copy))
        copy = InBracket(copy);
    Node_Object *power =
        NewPower(copy, new Value_Object(static_cast<double>(exponent), copy->owner), copy->owner);
    return power;
}

} // namespace

// Multiplies copies of the two bases, raised to m − k and k. A zero exponent adds no factor, so m
// must be at least 1 or the product would stay empty; the caller passes n − 1 with n at least 2.
Node_Object *BuildPowerDifferenceTerm(const Node_Object *a, const Node_Object *b, int k, int m,
                                      bool difference)
{
    const int parity = difference ? m : k;
    const char sign = (k == 0 || k == m || parity % 2 == 0) ? '+' : '-';
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, a->owner);
    if (m - k > 0)
        AppendChild(product, Raised(a, m - k));
    if (k > 0)
        AppendChild(product, Raised(b, k));
    // At k = 0 or k = m just one factor exists. It is unlinked before the product is deleted,
    // otherwise it would go with it, and it then stands as the term itself.
    if (product->childCount == 1) {
        Node_Object *only = Unlinked(product->firstChild);
        Node_Object::DeleteSubtree(product);
        product = only;
    }
    product->sign = sign;
    return product;
}

// Builds both factors completely from copies before touching the tree, because a and b point into
// sum itself. For x^3 + 2^3, m is 2 and the result is (x + 2)·(x^2 − x·2 + 2^2).
void BuildPowerDifferenceProduct(Node_Object *&sum, int m, bool difference)
{
    Tree_Object *line = sum->owner;
    const Node_Object *a = BaseOf(sum->firstChild);
    const Node_Object *b = BaseOf(sum->lastChild);

    Node_Object *binomial = NodeBuilder::Operator(NodeType::Plus, line);
    binomial->sign = '+';
    AppendChild(binomial, Raised(a, 1));
    Node_Object *second = Raised(b, 1);
    second->sign = difference ? '-' : '+';
    AppendChild(binomial, second);

    Node_Object *mixed = NodeBuilder::Operator(NodeType::Plus, line);
    mixed->sign = '+';
    // Both ends are included, so m + 1 terms arise: three for a cube.
    for (int k = 0; k <= m; ++k)
        AppendChild(mixed, BuildPowerDifferenceTerm(a, b, k, m, difference));

    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, InBracket(binomial));
    AppendChild(product, InBracket(mixed));
    // Read before the replacement, so that a minus in front of the whole sum carries over to the
    // product.
    const char sign = sum->sign;
    ReplaceSubtree(sum, product);
    product->sign = sign;
    sum = product;
}

namespace {

// Step levels for the preparing and the factoring step.
constexpr int kPrepareLevel = 3;
constexpr int kFactorLevel = 4;

} // namespace

void PreparePowerDifference(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (!IsPlus(sum) || sum->childCount != 2) {
        sum->mark = NodeMark::ArrangeSquareOrCube;
        return;
    }
    if (IsLiteral(sum->firstChild) || IsLiteral(sum->lastChild)) {
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    // Unequal signs mean a difference in either order: −9 + x^2 counts as well as x^2 − 9.
    const bool difference = sum->firstChild->sign != sum->lastChild->sign;
    PerfectPowerTest first;
    PerfectPowerTest second;
    const int n = FindCommonPowerDegree(rules, sum, difference, first, second);
    // A sum needs an odd degree, because A + B does not divide A^n + B^n for an even n: x^2 + 9 is
    // turned away here.
    const bool applicable = n > 0 && first.ok && second.ok && (difference || n % 2 == 1);
    // Swap and negate exclude each other: one needs unequal signs, the other two minus signs.
    const bool swap = difference && sum->firstChild->sign == '-';
    const bool negate = AllChildrenNegative(sum);
    // A binomial already in shape moves on to factoring without recording a step, and changed
    // stays false.
    if (!applicable || !(first.rewrite || second.rewrite || swap || negate)) {
        sum->mark = applicable ? NodeMark::FactorPowerDifference : NodeMark::ArrangeSquareOrCube;
        return;
    }
    // −A^n − B^n: the minus goes outside and the sum inside keeps its
    // state, so that a later pass factors it.
    RewriteStep step(*rules.context, sum, "PreparePowerDifference", kPrepareLevel);
    if (first.rewrite) {
        Node_Object *term = sum->firstChild;
        TakeRootOfTerm(rules, term, n, first);
    }
    if (second.rewrite) {
        Node_Object *term = sum->lastChild;
        TakeRootOfTerm(rules, term, n, second);
    }
    // The order "21" puts the second term first, turning −9 + x^2 into x^2 − 9 after any roots
    // have been written out.
    if (swap) {
        bool moved = false;
        ApplyTermOrder(sum, QStringLiteral("21"), moved);
    }
    if (negate)
        NegateInside(sum);
    if (sum->firstChild)
        sum->firstChild->done = true;
    if (sum->lastChild)
        sum->lastChild->done = true;
    sum->mark = NextFactoringState(sum->mark);
    changed = true;
    Node_Object *place = sum;
    const bool explicit1 = first.rewrite;
    const bool explicit2 = second.rewrite;
    step.Record(place, [=](Explanation &text) {
        ExplanationFactorize::PrepareDifferenceOfPowers(text, place, explicit1, explicit2, swap,
                                                        difference);
    });
}

// Tests the degree again on a copy instead of relying on the state alone, then replaces sum by the
// product. The copy also keeps the binomial as it was for the explanation, since sum points to the
// product by then.
void FactorPowerDifference(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (!IsPlus(sum) || sum->childCount != 2) {
        sum->mark = NodeMark::ArrangeSquareOrCube;
        return;
    }
    const bool difference = sum->firstChild->sign != sum->lastChild->sign;
    Node_Object *copy = DetachedCopy(sum);
    PerfectPowerTest first;
    PerfectPowerTest second;
    const int n = FindCommonPowerDegree(rules, copy, difference, first, second);
    // The bases are the n-th roots only once both powers are written out.
    if (n < 2 || !first.ok || !second.ok || first.rewrite || second.rewrite) {
        // The early exit has to free the copy too.
        Node_Object::DeleteSubtree(copy);
        sum->mark = NodeMark::ArrangeSquareOrCube;
        return;
    }
    RewriteStep step(*rules.context, sum, "FactorPowerDifference", kFactorLevel);
    // The highest exponent in the second factor is one below the degree: n = 3 passes 2.
    BuildPowerDifferenceProduct(sum, n - 1, difference);
    changed = true;
    step.Record(
        sum, [copy](Explanation &text) { ExplanationFactorize::DifferenceOfPowers(text, copy); });
    // The lambda above holds just the pointer, so the copy is freed after Record and not before.
    Node_Object::DeleteSubtree(copy);
}
