// Tree tests that the simplifier asks before it factors a sum or reduces a fraction.
#include "simplify/FactoringTests.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExpansionRules.h"
#include "simplify/FactoringRules.h"
#include "simplify/NodePosition.h"
#include "simplify/PerfectPowers.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <cmath>
#include <numeric>

namespace {

bool IsRelationAtSolverStage(const Node_Object *node)
{
    return node && node->Category() == NodeCategory::Relation &&
           (node->stage == 14 || node->stage == 20 || node->stage == 41);
}

// A term that is no product is its own only factor: the expansion stage
// writes out (y - 3x)^2 - 4 as it writes out 2(y - 3x)^2 - 4.
bool TermHasExpandableFactor(const Node_Object *term, StepContext *context)
{
    if (IsMultiply(term))
        return HasExpandableFactor(term, context);
    return KindOfFactor(context, term) != ExpandableKind::Fixed;
}

// A sum that is a side of a relation, or the bracket of a side that is a
// number times it (2(u^2 + 4u - 12) = 0 once the common factor is out).
bool IsSideSum(const Node_Object *n)
{
    if (!IsPlus(n) || !n->parent)
        return false;
    const Node_Object *up = IsParenthesis(n->parent) ? n->parent->parent : n->parent;
    if (IsMultiply(up) && up->childCount == 2 && IsValue(up->firstChild))
        up = up->parent;
    return up && up->Category() == NodeCategory::Relation;
}

// A side of a relation that is a difference of two squares, one of them a
// term the expansion would write out: (x^2 - x)^2 - 4 and x^2·(x - 5)^2 - 9
// are factored as they stand. Written out they are quartics, which the
// factoring would have to find again: x^2·(x - 5)^2 - 9 comes back, and the
// solving goes round.
// The whole number that leads a term (2 of 2x^2·(x - 1)^2, 8 of 8); 0
// for a term without one.
double LeadingWhole(const Node_Object *term)
{
    const Node_Object *number = IsMultiply(term) ? term->firstChild : term;
    if (!IsValue(number) || ValueOf(number) < 1.0 || ValueOf(number) > 1e9 ||
        std::floor(ValueOf(number)) != ValueOf(number))
        return 0.0;
    return ValueOf(number);
}

// The term with its leading whole number divided by g, in place: a number
// stays one, a product loses a factor that comes to 1.
void DivideLeadingWhole(Node_Object *term, double g)
{
    Node_Object *number = IsMultiply(term) ? term->firstChild : term;
    const double quotient = ValueOf(number) / g;
    if (quotient == 1.0 && IsMultiply(term) && term->childCount > 2) {
        RemoveSubtree(number);
        return;
    }
    auto *value = static_cast<Value_Object *>(number);
    value->value = quotient;
    value->UpdateText();
}

bool IsSideDifferenceOfSquares(const Node_Object *n, FactoringRules &rules)
{
    if (!IsSideSum(n) || n->childCount != 2 || n->firstChild->sign == n->lastChild->sign)
        return false;
    if (!TermHasExpandableFactor(n->firstChild, rules.context) &&
        !TermHasExpandableFactor(n->lastChild, rules.context))
        return false;
    PerfectPowerTest first;
    PerfectPowerTest second;
    if (FindCommonPowerDegree(rules, n, true, first, second) == 2)
        return true;
    // 2x^2·(x - 1)^2 - 8 is 2 times a difference of squares: the side's
    // factoring takes the 2 out and finds the squares in its bracket.
    const double a = LeadingWhole(n->firstChild);
    const double b = LeadingWhole(n->lastChild);
    if (a == 0.0 || b == 0.0)
        return false;
    const double g = std::gcd(static_cast<long long>(a), static_cast<long long>(b));
    if (g < 2.0)
        return false;
    const OwnedNode copy = Owned(DetachedCopy(n));
    DivideLeadingWhole(copy->firstChild, g);
    DivideLeadingWhole(copy->lastChild, g);
    return FindCommonPowerDegree(rules, copy.get(), true, first, second) == 2;
}

bool HoldsEqualSubtree(const Node_Object *tree, const Node_Object *wanted)
{
    if (EqualTrees(const_cast<Node_Object *>(tree), const_cast<Node_Object *>(wanted)))
        return true;
    for (const Node_Object *child = tree->firstChild; child; child = child->next) {
        if (HoldsEqualSubtree(child, wanted))
            return true;
    }
    return false;
}

// A power of a bracketed sum standing as a term of a relation's side, or
// as a factor of one, whose sum stands in another term of that side too:
// (x^2 - x)^2 + 4(x^2 - x) - 12 is a trinomial in x^2 - x, which the
// side's factoring finds only while both read alike; the common factor x
// of the squared bracket would hide it.
bool BracketRepeatsInSide(const Node_Object *power)
{
    if (!IsPower(power) || !power->firstChild)
        return false;
    const Node_Object *base = power->firstChild;
    if (IsParenthesis(base))
        base = base->firstChild;
    if (!IsPlus(base))
        return false;
    const Node_Object *term = IsMultiply(power->parent) ? power->parent : power;
    // A term over the common factor taken out, not yet reduced.
    if (IsDive(term->parent) && term->parent->firstChild == term)
        term = term->parent;
    const Node_Object *side = term->parent;
    if (!IsSideSum(side))
        return false;
    for (const Node_Object *other = side->firstChild; other; other = other->next) {
        if (other != term && HoldsEqualSubtree(other, base))
            return true;
    }
    return false;
}

// A side whose terms are a trinomial in a bracket (BracketRepeatsInSide), or
// the four terms its middle term is split into, or two terms that share the
// bracket: (x^2 + x)^2 - 4(x^2 + x) has the common factor x^2 + x, which
// writing the square out would hide.
bool IsSideTrinomialInBracket(const Node_Object *n)
{
    if (!IsSideSum(n) || n->childCount < 2 || n->childCount > 4)
        return false;
    for (const Node_Object *term = n->firstChild; term; term = term->next) {
        if (BracketRepeatsInSide(term))
            return true;
        for (const Node_Object *factor = IsMultiply(term) ? term->firstChild : nullptr; factor;
             factor = factor->next) {
            if (BracketRepeatsInSide(factor))
                return true;
        }
    }
    return false;
}

} // namespace

bool IsRepeatedBracketTerm(const Node_Object *term)
{
    if (!IsParenthesis(term) || !IsPlus(term->firstChild) || !IsSideSum(term->parent))
        return false;
    for (const Node_Object *other = term->parent->firstChild; other; other = other->next) {
        const Node_Object *factor = IsMultiply(other) ? other->firstChild : other;
        for (; factor; factor = IsMultiply(other) ? factor->next : nullptr) {
            if (IsPower(factor) && IsParenthesis(factor->firstChild) &&
                EqualTrees(factor->firstChild->firstChild, term->firstChild))
                return true;
        }
    }
    return false;
}

bool FractionIsReduced(const Node_Object *x, FactoringRules &rules)
{
    if (!x)
        return false;
    return ScratchFractionIsReduced(x->CloneSubtree(), rules);
}

bool ScratchFractionIsReduced(Node_Object *scratch, FactoringRules &rules)
{
    if (!scratch)
        return false;
    // The two parts become the two terms of a sum.
    if (scratch->type == NodeType::Dive || scratch->Category() == NodeCategory::Relation)
        scratch->type = NodeType::Plus;
    // A tree with nothing to search (another type, fewer than two terms)
    // has no factor of 1.
    const bool searchable =
        (scratch->type == NodeType::Plus || scratch->type == NodeType::Forest) &&
        scratch->childCount >= 2 && scratch->firstChild && scratch->firstChild->next;
    const bool reduced = searchable && CommonFactorIsOne(rules, scratch);
    Node_Object::DeleteSubtree(scratch);
    return reduced;
}

bool UnderRelationAtStage(const Node_Object *n)
{
    if (!n || !n->parent)
        return false;
    return IsRelationAtSolverStage(n->parent) || IsRelationAtSolverStage(n->parent->parent);
}

bool SumNeedsFactoring(Node_Object *n, FactoringRules &rules)
{
    if (!n)
        return false;
    const Node_Object *p = n->parent;
    if (IsParenthesis(p))
        p = p->parent;
    const bool manipulated =
        rules.context && rules.context->problem && rules.context->problem->Manipulated();

    // Any one reason to factor is enough, and none counts for a radical
    // denominator or a sum with an imaginary part: the reasons that copy a
    // fraction or walk the factors are asked last, and only when needed.
    const auto wanted = [&]() {
        if (UnderRelationAtStage(n) && !IsExponentOrIndex(n))
            return true;
        if ((IsBaseOfPowerOrRoot(n) && !BracketRepeatsInSide(p)) ||
            (IsMultiply(p) && IsBaseOfPowerOrRoot(p)))
            return true;
        if (p && ((n->mark != NodeMark::Plain && p->mark != NodeMark::GroupedAlike) ||
                  (manipulated && IsMultiply(p))))
            return true;
        if (IsDive(p) && FractionIsReduced(p, rules))
            return true;
        if (ParentChainIs(n, NodeType::Multiply, NodeType::Dive)) {
            for (const Node_Object *child = n->firstChild; child; child = child->next) {
                if (TermHasExpandableFactor(child, rules.context))
                    return true;
            }
        }
        if (IsMultiply(p) && IsPlus(p->parent) && p->parent->mark == NodeMark::Grouped &&
            FractionIsReduced(p->parent, rules))
            return true;
        return IsSideDifferenceOfSquares(n, rules) || IsSideTrinomialInBracket(n);
    };
    const bool needed =
        !(IsDenominator(n) && ContainsRoot(n)) && !SumHasImaginaryPart(n) && wanted();

    // The mode is set after the tests, which read the rules as the caller left them.
    rules.mode = HasRootBelow(n) ? NodeMark::FirstFactoring : NodeMark::NoFactoringLeft;
    return needed;
}
