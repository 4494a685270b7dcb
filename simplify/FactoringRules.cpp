// The rule object of polynomial factoring: the method dispatcher, prime factors and the greatest
// common factor.
#include "simplify/FactoringRules.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationFactorize.h"
#include "expr/Data.h"
#include "expr/InlineList.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeMarks.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/ShortTexts.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/NodeQueries.h"

#include "simplify/BinomialPowerRules.h"
#include "simplify/CompletingSquareRules.h"
#include "simplify/ExactPrimes.h"
#include "simplify/FactoringTests.h"
#include "simplify/GroupingRules.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeValues.h"
#include "simplify/PowerDifferenceRules.h"
#include "simplify/QuadraticTrinomialRules.h"
#include "simplify/QuietWork.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// The factors of a term: a product's factors, else the term itself. The
// rules walk them many times per pass; a range over the links needs no list.
class FactorsOf
{
public:
    explicit FactorsOf(const Node_Object *term)
        : first(IsType(term, NodeType::Multiply) ? term->firstChild : term),
          single(!IsType(term, NodeType::Multiply))
    {
    }
    class Iterator
    {
    public:
        Iterator(const Node_Object *node, bool single) : node(node), single(single) {}
        const Node_Object *operator*() const { return node; }
        Iterator &operator++()
        {
            node = single ? nullptr : node->next;
            return *this;
        }
        bool operator!=(const Iterator &other) const { return node != other.node; }

    private:
        const Node_Object *node;
        bool single;
    };
    Iterator begin() const { return Iterator(first, single); }
    Iterator end() const { return Iterator(nullptr, single); }

private:
    const Node_Object *first;
    bool single;
};

// The numeric exponent of a factor: a power's number exponent (with its
// sign), 1 for anything that is not a power; false for other exponents.
bool NumericExponent(const Node_Object *node, double &exponent)
{
    if (!IsType(node, NodeType::Power)) {
        exponent = 1.0;
        return true;
    }
    const Node_Object *e = node->lastChild;
    if (!IsType(e, NodeType::Value) || node->childCount != 2)
        return false;
    exponent = e->sign == '-' ? -ValueOf(e) : ValueOf(e);
    return true;
}

bool SameUnsigned(const Node_Object *a, const Node_Object *b)
{
    // Compared in place; only a tree with a node that no copy keeps is
    // compared as its copies read.
    if (CopiesWhole(a) && CopiesWhole(b))
        return EqualTreesUnsigned(const_cast<Node_Object *>(a), const_cast<Node_Object *>(b));
    Node_Object *x = a->CloneSubtree();
    Node_Object *y = b->CloneSubtree();
    if (!x || !y) {
        Node_Object::DeleteSubtree(x);
        Node_Object::DeleteSubtree(y);
        return false;
    }
    x->sign = y->sign = '+';
    const bool equal = EqualTrees(x, y);
    Node_Object::DeleteSubtree(x);
    Node_Object::DeleteSubtree(y);
    return equal;
}

// A number, or a fraction of two numbers: its signed value.
bool NumericValue(const Node_Object *node, double &value)
{
    if (IsType(node, NodeType::Value)) {
        value = SignedValue(node);
        return true;
    }
    if (IsType(node, NodeType::Dive) && node->childCount == 2 &&
        IsType(node->firstChild, NodeType::Value) && IsType(node->lastChild, NodeType::Value) &&
        ValueOf(node->lastChild) != 0.0) {
        value = SignedValue(node->firstChild) / SignedValue(node->lastChild) *
                (node->sign == '-' ? -1.0 : 1.0);
        return true;
    }
    return false;
}

// A sum of numbers and fractions of two numbers not yet added (3/2 − 1/2):
// its value.
bool NumberSumValue(const Node_Object *node, double &value)
{
    if (!IsType(node, NodeType::Plus) || node->sign == '-' || !node->firstChild)
        return false;
    value = 0.0;
    for (const Node_Object *term = node->firstChild; term; term = term->next) {
        double termValue = 0.0;
        if (!NumericValue(term, termValue))
            return false;
        value += termValue;
    }
    return true;
}

// The size an exponent term is compared by: a number or a fraction of two
// numbers its value, any other fraction 0, a product its leading number,
// anything else 1.
double ExponentTermSize(const Node_Object *term)
{
    double value = 0.0;
    if (NumericValue(term, value))
        return value;
    if (IsType(term, NodeType::Dive))
        return 0.0;
    if (IsType(term, NodeType::Multiply) && IsType(term->firstChild, NodeType::Value))
        return SignedValue(term->firstChild);
    return 1.0;
}

// The smaller of two matching exponent terms (the one kept in the common factor).
const Node_Object *SmallerExponentTerm(const Node_Object *a, const Node_Object *b)
{
    double value = 0.0;
    if (NumericValue(a, value))
        return value < ExponentTermSize(b) ? a : b;
    if (IsType(a, NodeType::Multiply)) {
        if (!IsType(b, NodeType::Multiply))
            return b;
        if (!IsType(a->firstChild, NodeType::Value))
            return a;
        if (!IsType(b->firstChild, NodeType::Value))
            return b;
        return SignedValue(b->firstChild) < SignedValue(a->firstChild) ? b : a;
    }
    return a;
}

// An exponent that does not stand for a plain size: anything but a
// number, a fraction of two numbers above 1, or a sum ending in a number.
bool IsSymbolicExponent(const Node_Object *exponent)
{
    if (IsType(exponent, NodeType::Value))
        return false;
    if (IsType(exponent, NodeType::Dive) && exponent->childCount == 2 &&
        IsType(exponent->firstChild, NodeType::Value) &&
        IsType(exponent->lastChild, NodeType::Value))
        return !(ValueOf(exponent->firstChild) > ValueOf(exponent->lastChild));
    if (IsType(exponent, NodeType::Plus) && IsType(exponent->lastChild, NodeType::Value))
        return false;
    return true;
}

// The terms of an exponent: a sum's terms, else the exponent itself.
std::vector<const Node_Object *> ExponentTerms(const Node_Object *exponent)
{
    std::vector<const Node_Object *> terms;
    if (IsType(exponent, NodeType::Plus)) {
        for (const Node_Object *t = exponent->firstChild; t; t = t->next)
            terms.push_back(t);
    } else if (exponent) {
        terms.push_back(exponent);
    }
    return terms;
}

bool IsLeafOrBracket(const Node_Object *node)
{
    return node && (node->Category() == NodeCategory::Leaf || IsParenthesis(node));
}

// base^(sum of the terms) as a new node: the base alone for the single term 1.
Node_Object *PowerOfTerms(const Node_Object *base, const std::vector<const Node_Object *> &terms,
                          Tree_Object *owner)
{
    Node_Object *newBase = DetachedCopy(base);
    newBase->sign = '+';
    double value = 0.0;
    if (terms.size() == 1 && NumericValue(terms.front(), value) && value == 1.0)
        return newBase;
    Node_Object *exponent = nullptr;
    if (terms.size() == 1) {
        exponent = DetachedCopy(terms.front());
    } else {
        exponent = NodeBuilder::Operator(NodeType::Plus, owner);
        for (const Node_Object *t : terms)
            AppendChild(exponent, DetachedCopy(t));
    }
    if (!IsLeafOrBracket(newBase))
        newBase = InBracket(newBase);
    return NewPower(newBase, exponent, owner);
}

// Two sums of the same terms, in any order (x + y and y + x).
bool SameSumInAnyOrder(const Node_Object *a, const Node_Object *b)
{
    if (!IsType(a, NodeType::Plus) || !IsType(b, NodeType::Plus) || a->childCount != b->childCount)
        return false;
    std::vector<const Node_Object *> rest;
    for (const Node_Object *t = b->firstChild; t; t = t->next)
        rest.push_back(t);
    for (const Node_Object *t = a->firstChild; t; t = t->next) {
        auto match = rest.begin();
        while (match != rest.end() && !((*match)->sign == t->sign && SameUnsigned(*match, t)))
            ++match;
        if (match == rest.end())
            return false;
        rest.erase(match);
    }
    return true;
}

// A fraction of two numbers above 0 (1/2, 2/3): the exponent of a root.
bool IsPositiveNumberFraction(const Node_Object *exponent)
{
    double value = 0.0;
    return IsType(exponent, NodeType::Dive) && NumericValue(exponent, value) && value > 0.0;
}

// What the candidate c shares with the factor g, as a new node, or null.
// Numbers share their greatest common divisor when both are whole; factors
// of one base share the smaller of each pair of matching exponent terms.
// Across a fraction bar (fractionParts) a root of the base counts as a
// plain size beside the base itself: x^(1/2)/x shares x^(1/2) and is
// 1/x^(1/2). The terms of a sum keep them apart: x + x^(1/2) stays.
Node_Object *CommonWith(FactoringRules &rules, const Node_Object *c, const Node_Object *g,
                        Tree_Object *owner, bool fractionParts)
{
    if (IsType(c, NodeType::Value) && IsType(g, NodeType::Value)) {
        const double a = ValueOf(c);
        const double b = ValueOf(g);
        if (IsIntegral(a) && IsIntegral(b) && a <= kLargestExactWhole && b <= kLargestExactWhole) {
            const long long d = std::gcd(static_cast<long long>(a), static_cast<long long>(b));
            return d > 1 ? new Value_Object(static_cast<double>(d), owner) : nullptr;
        }
        return a == b ? new Value_Object(a, owner) : nullptr;
    }
    const bool cPower = IsType(c, NodeType::Power) && c->childCount == 2;
    const bool gPower = IsType(g, NodeType::Power) && g->childCount == 2;
    if (!cPower && !gPower) {
        if (!SameUnsigned(c, g) && !FactorBasesMatch(rules, c, g))
            return nullptr;
        Node_Object *common = DetachedCopy(c);
        common->sign = '+';
        return common;
    }
    // (x + 1) and (x + 1)^2 share their base, bracketed or not.
    const Node_Object *base = PowerBase(c);
    if (!SameUnsigned(ThroughSingleChildBracket(base), ThroughSingleChildBracket(PowerBase(g))) &&
        !FactorBasesMatch(rules, c, g))
        return nullptr;
    const Node_Object *lone = cPower ? c->lastChild : g->lastChild;
    if (cPower != gPower && IsSymbolicExponent(lone) &&
        !(fractionParts && IsPositiveNumberFraction(lone)))
        return nullptr;
    // A factor without an exponent stands for base^1.
    Node_Object *one = new Value_Object(1.0, owner);
    const Node_Object *cExponent = cPower ? c->lastChild : one;
    const Node_Object *gExponent = gPower ? g->lastChild : one;
    // A whole power of a number is a whole number, which holds no root of
    // its prime: 2^2 and 2^(1/3) share nothing to take out (4 + ∛2 is no
    // multiple of ∛2), while 2^(7/3) and 2^2 share 2^2.
    const bool numberBase = IsType(ThroughSingleChildBracket(base), NodeType::Value);
    const auto whole = [](const Node_Object *term) {
        double value = 0.0;
        return NumericValue(term, value) && IsIntegral(value);
    };
    // Exponents of numbers not yet added are compared by their values: term
    // by term, x^(3/2 − 1/2) and x^(1/2 + 1) would share x^(1/2 + 1 − 1/2 −
    // 1/2), less than either, and the quotient would have the same kind of
    // common factor again on every pass.
    double cValue = 0.0;
    double gValue = 0.0;
    if ((IsType(cExponent, NodeType::Plus) || IsType(gExponent, NodeType::Plus)) &&
        (NumericValue(cExponent, cValue) || NumberSumValue(cExponent, cValue)) &&
        (NumericValue(gExponent, gValue) || NumberSumValue(gExponent, gValue))) {
        const bool cSmaller = cValue <= gValue;
        const Node_Object *smaller = cSmaller ? cExponent : gExponent;
        const double smallValue = cSmaller ? cValue : gValue;
        const double largeValue = cSmaller ? gValue : cValue;
        // x^0 is no factor to take out.
        Node_Object *result = nullptr;
        if (smallValue != 0.0 && !(numberBase && IsIntegral(largeValue) && !IsIntegral(smallValue)))
            result = PowerOfTerms(base, {smaller}, owner);
        Node_Object::DeleteSubtree(one);
        return result;
    }
    std::vector<const Node_Object *> common;
    for (const Node_Object *a : ExponentTerms(cExponent)) {
        for (const Node_Object *b : ExponentTerms(gExponent)) {
            if (!ExponentTermsMatch(rules, a, b))
                continue;
            const Node_Object *smaller = SmallerExponentTerm(a, b);
            const Node_Object *larger = smaller == a ? b : a;
            if (numberBase && whole(larger) && !whole(smaller))
                continue;
            common.push_back(smaller);
        }
    }
    Node_Object *result = common.empty() ? nullptr : PowerOfTerms(base, common, owner);
    Node_Object::DeleteSubtree(one);
    return result;
}

// The part of the candidate that every further term shares, or null;
// fractionParts as for CommonWith.
Node_Object *CommonPartOfFactor(FactoringRules &rules, const Node_Object *candidate,
                                const Node_Object *sum, bool fractionParts)
{
    if (IsType(candidate, NodeType::Value) && ValueOf(candidate) == 1.0)
        return nullptr;
    // The comparisons read the candidate without its sign; a candidate
    // that has none is read in place rather than from a copy.
    Node_Object *common = nullptr;
    const Node_Object *current = candidate;
    if (candidate->sign != '+' || !CopiesWhole(candidate) || !sum->firstChild->next) {
        common = candidate->CloneSubtree();
        if (!common)
            return nullptr;
        common->sign = '+';
        current = common;
    }
    for (const Node_Object *term = sum->firstChild->next; term && current; term = term->next) {
        Node_Object *match = nullptr;
        for (const Node_Object *factor : FactorsOf(term)) {
            if ((match = CommonWith(rules, current, ThroughSingleChildBracket(factor),
                                    candidate->owner, fractionParts)))
                break;
        }
        Node_Object::DeleteSubtree(common);
        common = match;
        current = match;
    }
    return common;
}

} // namespace

namespace {

// A product whose factors all have the sign '+'.
bool IsPositiveProduct(const Node_Object *node)
{
    if (!IsMultiply(node))
        return false;
    for (const Node_Object *f = node->firstChild; f; f = f->next) {
        if (f->sign == '-')
            return false;
    }
    return true;
}

// A radical's or power's base; the node itself otherwise.
const Node_Object *BaseOf(const Node_Object *node)
{
    if ((IsPower(node) || IsType(node, NodeType::Root)) && node->firstChild)
        return node->firstChild;
    return node;
}

} // namespace

bool FactorBasesMatch(FactoringRules &rules, const Node_Object *a, const Node_Object *b)
{
    if (!a || !b)
        return false;
    const bool aRoot = IsType(a, NodeType::Root);
    const bool bRoot = IsType(b, NodeType::Root);
    if (aRoot != bRoot)
        return false;
    bool equal = false;
    bool rewrite = false;
    if (aRoot) {
        if (a->childCount != b->childCount)
            return false;
        // The index first, then the radicand.
        if (CopiesWhole(b)) {
            const Node_Object *const mine[] = {a->lastChild, a->firstChild};
            const Node_Object *const theirs[] = {b->lastChild, b->firstChild};
            return FactorsMatchInPlace(mine, theirs, 2);
        }
        Node_Object *copy = DetachedCopy(b);
        MatchFactors(a->lastChild, copy->lastChild, 0, equal, rewrite);
        if (equal) {
            equal = false;
            MatchFactors(a->firstChild, copy->firstChild, 0, equal, rewrite);
        }
        Node_Object::DeleteSubtree(copy);
        return equal;
    }
    const Node_Object *x = BaseOf(a);
    const Node_Object *y = BaseOf(b);
    if (IsValue(ThroughAnyBracket(x)) && IsValue(ThroughAnyBracket(y)))
        return ValueOf(ThroughAnyBracket(x)) == ValueOf(ThroughAnyBracket(y));
    if (CopiesWhole(b))
        return LikeBasesMatch(a, b);
    StepContext *context = rules.context;
    const bool saved = context ? context->SuspendExplain() : false;
    LikeFactorRules likeRules(context);
    Node_Object *copy = DetachedCopy(b);
    MatchLikeBases(likeRules, copy, a, equal, rewrite);
    Node_Object::DeleteSubtree(copy);
    if (context)
        context->ResumeExplain(saved);
    return equal;
}

bool ExponentTermsMatch(FactoringRules &rules, const Node_Object *a, const Node_Object *b)
{
    if (!a || !b)
        return false;
    // 2x and x both count up from zero: 2^(2x) and 2^x share 2^x. A product
    // with a minus among its factors only matches another such product.
    const auto countsUp = [](const Node_Object *term) {
        return term->sign == '+' && (!IsMultiply(term) || IsPositiveProduct(term));
    };
    if (IsPositiveProduct(a) != IsPositiveProduct(b) && !(countsUp(a) && countsUp(b)))
        return false;
    if (IsNumber(a) && IsNumber(b))
        return true;
    if (CopiesWhole(a))
        return LikeTermsMatch(b, a);
    StepContext *context = rules.context;
    const bool saved = context ? context->SuspendExplain() : false;
    LikeFactorRules likeRules(context);
    Node_Object *copy = DetachedCopy(a);
    bool equal = false;
    bool rewrite = false;
    MatchLikeTerms(likeRules, copy, b, equal, rewrite);
    Node_Object::DeleteSubtree(copy);
    if (context)
        context->ResumeExplain(saved);
    return equal;
}

namespace {

// A whole number raised to a whole exponent, as a prime power of a
// fraction's part is written (2^3).
bool IsWholeNumberPower(const Node_Object *node)
{
    return IsPower(node) && IsType(node->firstChild, NodeType::Value) &&
           IsType(node->lastChild, NodeType::Value) && node->lastChild->sign == '+' &&
           IsIntegral(ValueOf(node->firstChild)) && IsIntegral(ValueOf(node->lastChild));
}

// The numbers among a term's factors multiplied (1 for none), a power of a
// whole number by its value; false when one of them is not a whole number
// a double holds exactly.
bool WholeCoefficient(const Node_Object *term, double &coefficient)
{
    coefficient = 1.0;
    for (const Node_Object *factor : FactorsOf(term)) {
        const Node_Object *f = ThroughSingleChildBracket(factor);
        if (IsType(f, NodeType::Multiply) && f != term) {
            // (2^2·3)·x: a number written in its primes beside a letter.
            double inner = 1.0;
            if (!WholeCoefficient(f, inner) || inner * coefficient > kLargestExactWhole)
                return false;
            coefficient *= inner;
            continue;
        }
        const bool power = IsWholeNumberPower(f);
        if (!IsType(f, NodeType::Value) && !power)
            continue;
        const double value =
            power ? std::pow(ValueOf(f->firstChild), ValueOf(f->lastChild)) : ValueOf(f);
        if (!IsIntegral(value) || value * coefficient > kLargestExactWhole)
            return false;
        coefficient *= value;
    }
    return true;
}

Node_Object *PrimePowerProduct(const std::vector<std::uint64_t> &primes, Tree_Object *line);

// The terms' whole-number coefficients: false when one of them is not a
// whole number; else their greatest common divisor, and whether the terms
// show their numbers as prime powers or as several factors.
bool WholeDivisor(const Node_Object *sum, long long &divisor, bool &primePowers)
{
    divisor = 0;
    primePowers = false;
    for (const Node_Object *term = sum->firstChild; term; term = term->next) {
        double coefficient = 1.0;
        if (!WholeCoefficient(term, coefficient))
            return false;
        divisor = std::gcd(divisor, static_cast<long long>(coefficient));
        int numbers = 0;
        for (const Node_Object *factor : FactorsOf(term)) {
            const Node_Object *f = ThroughSingleChildBracket(factor);
            primePowers = primePowers || IsWholeNumberPower(f) ||
                          (IsType(f, NodeType::Multiply) && f != term);
            numbers += IsType(f, NodeType::Value) ? 1 : 0;
        }
        primePowers = primePowers || numbers > 1;
    }
    return true;
}

// The greatest common divisor of the terms' whole-number coefficients, as
// a new number; null when it is 1 or a coefficient is not whole. Where the
// terms show their numbers as prime powers or as several factors, the
// divisor is written in its primes (2^2, or 2·3), so that it divides them
// factor by factor.
Node_Object *DivisorNumber(long long divisor, bool primePowers, Tree_Object *line)
{
    if (primePowers)
        return PrimePowerProduct(ExactPrimeFactors(static_cast<std::uint64_t>(divisor)), line);
    return new Value_Object(static_cast<double>(divisor), line);
}

Node_Object *CommonNumber(const Node_Object *sum)
{
    long long divisor = 0;
    bool primePowers = false;
    if (!WholeDivisor(sum, divisor, primePowers) || divisor <= 1)
        return nullptr;
    return DivisorNumber(divisor, primePowers, sum->owner);
}

// A factor of the first term as the common factor is looked for: a
// product's factors are seen through their brackets, a lone term is not.
const Node_Object *CommonFactorCandidate(const Node_Object *first, const Node_Object *factor)
{
    return IsType(first, NodeType::Multiply) ? ThroughSingleChildBracket(factor) : factor;
}

} // namespace

Node_Object *FindCommonFactor(FactoringRules &rules, Node_Object *node, int, bool *found)
{
    if (!node || (node->type != NodeType::Plus && node->type != NodeType::Forest) ||
        node->childCount < 2 || !node->firstChild || !node->firstChild->next)
        return node;
    return CommonFactorOfChildren(rules, node, found);
}

Node_Object *CommonFactorOfChildren(FactoringRules &rules, const Node_Object *node, bool *found)
{
    const Node_Object *first = node->firstChild;
    if (IsType(first, NodeType::Value) && ValueOf(first) == 0.0) {
        if (found)
            *found = false;
        return nullptr;
    }
    InlineList<Node_Object *, 8> parts;
    // Whole numbers share their greatest common divisor once, as one number:
    // each number of a term counts towards one common factor only.
    long long divisor = 0;
    bool primePowers = false;
    const bool whole = WholeDivisor(node, divisor, primePowers);
    if (whole && divisor > 1) {
        if (Node_Object *number = DivisorNumber(divisor, primePowers, node->owner)) {
            if (IsMultiply(number)) {
                while (number->firstChild)
                    parts.push_back(Unlinked(number->firstChild));
                Node_Object::DeleteSubtree(number);
            } else {
                parts.push_back(number);
            }
        }
    }
    for (const Node_Object *factor : FactorsOf(first)) {
        const Node_Object *candidate = CommonFactorCandidate(first, factor);
        if (whole && (IsType(candidate, NodeType::Value) || IsWholeNumberPower(candidate)))
            continue;
        if (Node_Object *part = CommonPartOfFactor(rules, candidate, node, IsDive(node)))
            parts.push_back(part);
    }
    if (found)
        *found = true;
    if (parts.empty())
        return new Value_Object(1.0, node->owner);
    if (parts.size() == 1)
        return parts.front();
    auto *product = new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, node->owner);
    for (Node_Object *part : parts)
        Node_Object::InsertChildAfter(part, product, product->lastChild);
    return product;
}

bool CommonFactorIsOne(FactoringRules &rules, const Node_Object *node)
{
    // The search of CommonFactorOfChildren, stopped at the first part that
    // makes the factor more than the number 1, and no factor built.
    const Node_Object *first = node->firstChild;
    if (IsType(first, NodeType::Value) && ValueOf(first) == 0.0)
        return false;
    long long divisor = 0;
    bool primePowers = false;
    const bool whole = WholeDivisor(node, divisor, primePowers);
    if (whole && divisor > 1)
        return false;
    bool one = false;
    for (const Node_Object *factor : FactorsOf(first)) {
        const Node_Object *candidate = CommonFactorCandidate(first, factor);
        if (whole && (IsType(candidate, NodeType::Value) || IsWholeNumberPower(candidate)))
            continue;
        Node_Object *part = CommonPartOfFactor(rules, candidate, node, IsDive(node));
        if (!part)
            continue;
        // A second part makes a product; a first one counts only as 1.
        const bool alone = !one && IsPositiveOne(part);
        Node_Object::DeleteSubtree(part);
        if (!alone)
            return false;
        one = true;
    }
    return true;
}

namespace {

constexpr int kPrimeFactorLevel = 2;
constexpr int kGcfLevel = 4;
// The dispatcher runs at most this many methods in one call: a chain that
// returns from its last method to its first still ends.
constexpr int kMaxMethodRuns = 64;

// The prime powers of the list, ascending: p, or p^k for a run of k equal
// primes. Each prime is written with all its digits.
Node_Object *PrimePowerProduct(const std::vector<std::uint64_t> &primes, Tree_Object *line)
{
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    for (size_t i = 0; i < primes.size();) {
        size_t end = i;
        while (end < primes.size() && primes[end] == primes[i])
            ++end;
        Node_Object *factor = new Value_Object(WholeNumberText(primes[i]), line);
        if (end - i > 1) {
            auto *power = new Pow_Object(line);
            AppendChild(power, factor);
            AppendChild(power, new Value_Object(static_cast<double>(end - i), line));
            factor = power;
        }
        AppendChild(product, factor);
        i = end;
    }
    if (product->childCount == 1) {
        Node_Object *only = Unlinked(product->firstChild);
        Node_Object::DeleteSubtree(product);
        return only;
    }
    return product;
}

// The numbers FactorIntegers writes in their primes, each handed to visit
// through the link that holds it, where the rule may put its primes; the
// walk stops at the first visit that answers true, and answers whether one
// did. They are a sum's terms and a product's factors (not a zero factor)
// and, below a power or radical, its numbers but the exponent, a bracketed
// product having its own numbers factored. The primes of a lone number wait
// for the common factor, as those of a factor do: multiplied back first,
// 2x − 2·3 would be 2x − 6 again.
template <typename Visit>
bool VisitIntegersInProduct(Node_Object *product, Visit &visit);

template <typename Visit>
bool VisitIntegersInPower(Node_Object *node, Visit &visit)
{
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *following = child->next;
        const bool exponent = IsPower(node) && child == node->lastChild;
        if (!exponent && IsValue(child) && ValueOf(child) != 0.0) {
            if (visit(child))
                return true;
        } else if (!exponent && IsParenthesis(child) && IsMultiply(child->firstChild)) {
            if (VisitIntegersInProduct(child->firstChild, visit))
                return true;
        }
        child = following;
    }
    return false;
}

template <typename Visit>
bool VisitIntegersInProduct(Node_Object *product, Visit &visit)
{
    for (Node_Object *factor = product->firstChild; factor;) {
        Node_Object *following = factor->next;
        if (IsValue(factor) && ValueOf(factor) != 0.0) {
            if (visit(factor))
                return true;
        } else if (IsPower(factor) && VisitIntegersInPower(factor, visit)) {
            return true;
        }
        factor = following;
    }
    return false;
}

template <typename Visit>
bool VisitIntegersInTerm(Node_Object *&term, Visit &visit)
{
    if (IsMultiply(term))
        return VisitIntegersInProduct(term, visit);
    if (IsPower(term))
        return VisitIntegersInPower(term, visit);
    return IsValue(term) && visit(term);
}

template <typename Visit>
bool VisitIntegers(Node_Object *&node, Visit &visit)
{
    if (!IsPlus(node))
        return IsMultiply(node) ? VisitIntegersInProduct(node, visit)
                                : VisitIntegersInTerm(node, visit);
    for (Node_Object *term = node->firstChild; term;) {
        Node_Object *following = term->next;
        if (VisitIntegersInTerm(term, visit))
            return true;
        term = following;
    }
    return false;
}

// State 1: the integers are prime-factored first where their primes make
// the common factor: where the numbers share a divisor (12x + 18 as
// 2^2·3·x + 2·3^2, whose common factor 2·3 the next state takes out), or
// where they show a difference or sum of powers (9 as 3^2 in x^2 − 9).
// Tried on a copy; only the chosen step touches the sum.
void ProbeIntegerFactoring(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    bool helps = false;
    bool powersHelp = false;
    // A group factored out of sight while its sum is grouped keeps its
    // numbers as they stand where they already share their divisor: its
    // factor 4 would otherwise come out as 2^2 and be evaluated back
    // between the grouping's steps.
    const bool inGroup =
        rules.mode > NodeMark::FirstFactoring && rules.mode < NodeMark::NoFactoringLeft;
    // Every trial below starts from the integers in their primes: a sum
    // without one to factor is not copied to find that nothing helps.
    if (FactorIntegersWouldAct(sum)) {
        QuietWork quiet(*rules.context);
        Node_Object *copy = DetachedCopy(sum);
        bool plain = false;
        if (inGroup) {
            FactorOutGCF(rules, copy, plain);
            Node_Object::DeleteSubtree(copy);
            // A plain common factor settles it: nothing below reads the copy.
            copy = plain ? nullptr : DetachedCopy(sum);
        }
        bool factored = false;
        if (!plain)
            FactorIntegers(rules, copy, factored);
        if (factored && inGroup) {
            bool common = false;
            FactorOutGCF(rules, copy, common);
            helps = common;
        } else if (factored && !rules.keepSharedNumbers) {
            Node_Object *divisor = CommonNumber(sum);
            helps = divisor != nullptr;
            Node_Object::DeleteSubtree(divisor);
        }
        if (factored && !helps && IsPlus(copy)) {
            bool prepared = false;
            copy->mark = NodeMark::PreparePowerDifference;
            RunFactoringMethod(rules, copy, prepared);
            if (IsPlus(copy) && copy->mark == NodeMark::FactorPowerDifference)
                RunFactoringMethod(rules, copy, powersHelp);
        }
        Node_Object::DeleteSubtree(copy);
    }
    if (helps || powersHelp)
        FactorIntegers(rules, sum, changed);
    // After the primes of a power difference the next call finds no
    // integer left and goes on to the common factor.
    sum->mark = powersHelp && changed ? NodeMark::FirstFactoring : NodeMark::CommonFactor;
}

// The sums directly inside a product's factors (or their brackets).
void FactorSumFactor(FactoringRules &rules, Node_Object *&sum, bool &local)
{
    sum->stage = 6;
    RunFactoringMethods(rules, sum, local);
    if (local && sum->stage == 5)
        sum->stage = 6;
}

} // namespace

void RunFactoringMethod(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    switch (sum->mark) {
    // prime factors of the integers, where they let a common factor show
    case NodeMark::FirstFactoring:
        ProbeIntegerFactoring(rules, sum, changed);
        break;
    // a·g + b·g → g·(a + b)
    case NodeMark::CommonFactor:
        FactorOutGCF(rules, sum, changed);
        if (IsPlus(sum))
            sum->mark = NodeMark::PreparePowerDifference;
        break;
    // A^n ± B^n: powers written out, the positive term first
    case NodeMark::PreparePowerDifference:
        PreparePowerDifference(rules, sum, changed);
        break;
    // A^n − B^n → (A − B)·(A^(n−1) + … + B^(n−1)), and sums of odd powers
    case NodeMark::FactorPowerDifference:
        FactorPowerDifference(rules, sum, changed);
        break;
    // the square or cube of a binomial written in expansion order
    case NodeMark::ArrangeSquareOrCube:
        ArrangeForSquareOrCube(rules, sum, false, changed);
        break;
    // A^2 + 2·A·B + B^2 with A and B explicit
    case NodeMark::WriteSquareTermsExplicitly:
        WriteSquareTermsExplicitly(rules, sum, changed);
        break;
    // A^2 + 2·A·B + B^2 → (A + B)^2, and the cube
    case NodeMark::FactorBinomialPower:
        FactorBinomialPower(rules, sum, changed);
        break;
    // three terms in the order A·R^2 + B·R + C, the leading term positive
    case NodeMark::ArrangeQuadraticTrinomial:
        ArrangeQuadraticTrinomial(rules, sum, changed);
        break;
    // A·(R)^2 + B·R + C with the square written out
    case NodeMark::MakeTrinomialSquareExplicit:
        MakeTrinomialSquareExplicit(rules, sum, changed);
        break;
    // B·R split into P·R + M·R, or the roots by the quadratic formula
    case NodeMark::FactorQuadraticTrinomial:
        FactorQuadraticTrinomial(rules, sum, changed);
        break;
    // four terms put in an order that groups 2+2 or 3+1
    case NodeMark::RearrangeTwoTwo:
        RearrangeTwoTwo(rules, sum, changed);
        break;
    // (a·x + a·y) + (b·x + b·y) → a·(x + y) + b·(x + y)
    case NodeMark::FactorTwoTwo:
    // (A^2 + 2·A·B + B^2) − C^2 → (A + B)^2 − C^2
    case NodeMark::FactorSquarePlusOne:
        FactorGroupsOfFour(rules, sum, changed);
        break;
    // the groups are factored: the common factor comes next
    case NodeMark::Grouped:
    case NodeMark::GroupedAlike:
        sum->mark = NodeMark::FirstFactoring;
        break;
    // five terms put in an order that groups 3+2
    case NodeMark::RearrangeThreeTwo:
        RearrangeThreeTwo(rules, sum, changed);
        break;
    // (A^2 + 2·A·B + B^2) + (c·A + c·B) → (A + B)^2 + c·(A + B)
    case NodeMark::FactorThreeTwo:
        FactorThreeTwo(rules, sum, changed);
        break;
    // six terms tried as the square of a trinomial
    case NodeMark::TryTrinomialSquare:
        TryTrinomialSquare(rules, sum, changed);
        break;
    // A^2 + B^2 + C^2 + 2·A·B + 2·B·C + 2·A·C → (A + B + C)^2
    case NodeMark::FactorTrinomialSquare:
        FactorTrinomialSquare(rules, sum, changed);
        break;
    // six terms put in an order that groups 3+3
    case NodeMark::RearrangeThreeThree:
        RearrangeThreeThree(rules, sum, changed);
        break;
    // (a·x + a·y + a·z) + (b·x + b·y + b·z) → a·(x + y + z) + b·(x + y + z)
    case NodeMark::FactorThreeThree:
        FactorThreeThree(rules, sum, changed);
        break;
    // six terms put in an order that groups 3+2+1
    case NodeMark::RearrangeThreeTwoOne:
        RearrangeThreeTwoOne(rules, sum, changed);
        break;
    // (A^2 + 2·A·B + B^2) + (c·A + c·B) + d, the first two groups factored
    case NodeMark::FactorThreeTwoOne:
        FactorThreeTwoOne(rules, sum);
        break;
    // a·x^2 + b·x + c + d → a·x^2 + b·x + (c + d), a trinomial to factor
    case NodeMark::TryConstantGroup:
        TryConstantGroup(rules, sum, changed);
        break;
    // (a·R^2 + b·R) + c: the coefficient out, then the square completed
    case NodeMark::CompleteSquareInTrinomial:
        CompleteSquareInTrinomial(rules, sum, changed);
        break;
    // the completed square folded
    case NodeMark::FoldCompletedSquare:
        FoldCompletedSquare(rules, sum, changed);
        break;
    // A^2 + B^2 → A^2 + 2·A·B + B^2 − 2·A·B, 2·A·B a perfect square
    case NodeMark::CompleteSumOfSquares:
        CompleteSumOfSquares(rules, sum, changed);
        break;
    // A^2 + A·B + B^2 → A^2 + A·B + B^2 + A·B − A·B, A·B a perfect square
    case NodeMark::CompleteTrinomialSquare:
        CompleteTrinomialSquare(rules, sum, changed);
        break;
    // P + R + Q + T − T → P + R + T + Q − T
    case NodeMark::MovePositiveLikeTerm:
        MovePositiveLikeTerm(rules, sum, changed);
        break;
    // P + R + T + Q − T → P + 2·T + Q − T
    case NodeMark::CombineCompletingTerms:
        CombineCompletingTerms(rules, sum, changed);
        break;
    default:
        sum->mark = NodeMark::NoFactoringLeft;
        break;
    }
}

std::vector<double> PrimeFactors(double value)
{
    const double magnitude = std::fabs(value);
    if (!std::isfinite(magnitude) || magnitude != std::floor(magnitude) ||
        magnitude > kLargestExactWhole)
        return {value};
    return ExactPrimeFactorsAsDoubles(static_cast<std::uint64_t>(magnitude));
}

bool SomePrimeRepeats(double value, double times)
{
    const std::vector<double> primes = PrimeFactors(value);
    size_t run = 1;
    for (size_t i = 1; i < primes.size(); ++i) {
        run = primes[i] == primes[i - 1] ? run + 1 : 1;
        if (static_cast<double>(run) >= times)
            return true;
    }
    return false;
}

bool FactorIntegerWouldAct(const Node_Object *node)
{
    if (!IsValue(node))
        return false;
    std::uint64_t value = 0;
    bool tooLarge = false;
    if (!ReadWholeNumber(static_cast<const Value_Object *>(node)->text, value, tooLarge))
        return tooLarge;
    return HasTwoPrimes(value);
}

FactoringRules::~FactoringRules()
{
    if (context)
        context->ReportRefusal();
}

void FactorInteger(FactoringRules &rules, Node_Object *&node, bool &changed)
{
    changed = false;
    if (!IsValue(node))
        return;
    // The digits, not the value: beyond 2^53 the value is rounded, and
    // 9007199254740993 must not be factored as 2^53.
    std::uint64_t value = 0;
    bool tooLarge = false;
    if (!ReadWholeNumber(static_cast<Value_Object *>(node)->text, value, tooLarge)) {
        if (tooLarge && rules.context && rules.context->problem)
            rules.context->Refuse(kNumberTooLong);
        return;
    }
    // A prime (or 0 or 1) is told without building the list of its primes:
    // most numbers the rules hand here stay as they are.
    if (!HasTwoPrimes(value))
        return;
    const std::vector<std::uint64_t> primes = ExactPrimeFactors(value);
    if (primes.size() < 2)
        return;
    RewriteStep step(*rules.context, node, "FactorInteger", kPrimeFactorLevel);
    Tree_Object *line = node->owner;
    Node_Object *built = PrimePowerProduct(primes, line);
    // Inside a product, a product of primes beside a leaf or a bracket is
    // bracketed so that it reads as one factor where the line is shown;
    // where the view hides the line, a bracket beside a leaf would only be
    // removed as the next shown step, explained as a bracket the reader
    // never saw (6x·√3/3 → 2·3x·√3/3). Under a radical it is
    // bracketed whatever stands beside it: the bracket is taken apart next,
    // and the primes stand among the radicand's own factors, where those
    // that can leave the radical are found (∛(24a²) → ∛((2³·3)·a²) →
    // ∛(2³·3·a²) → 2∛(3a²)); a product of primes nested without one would
    // hide them for good.
    const bool inProduct = IsMultiply(node->parent) && IsMultiply(built);
    const Data *problem = rules.context->problem;
    const bool lineShown = !problem || problem->VisibilityLevel() > kVisibilityMedium;
    const auto bracketedBeside = [lineShown](const Node_Object *n) {
        return n && (IsParenthesis(n) || (lineShown && IsLeafOrBracket(n)));
    };
    if (inProduct && (bracketedBeside(node->previous) || bracketedBeside(node->next) ||
                      IsBaseOfRoot(node->parent))) {
        auto *bracket = new Par_Object(0, line, false);
        built = AppendChild(bracket, built);
    }
    Node_Object *product = node->parent;
    ReplaceSubtree(node, built);
    node = built;
    // Otherwise the primes stand among the product's own factors, as the
    // line reads them: 6·√3 is 2·3·√3, not a product within a product that
    // a later step would only take apart.
    Node_Object *target = built;
    if (inProduct && IsMultiply(built) && built->sign == '+') {
        node = built->lastChild;
        UnwrapNode(built);
        product->restart = true;
        target = product;
    }
    changed = true;
    // The text is written within Record: the primes are lent, not copied
    // into the text's holder (which would allocate for them besides).
    step.Record(target, [&primes, value](Explanation &e) {
        ExplanationFactorize::PrimeFactorization(e, primes, value);
    });
}

bool FactorIntegersWouldAct(const Node_Object *node)
{
    // The walk only reads the tree when its visit does.
    auto *walked = const_cast<Node_Object *>(node);
    auto wouldAct = [](Node_Object *&number) { return FactorIntegerWouldAct(number); };
    return VisitIntegers(walked, wouldAct);
}

void FactorIntegers(FactoringRules &rules, Node_Object *&node, bool &changed)
{
    changed = false;
    auto factor = [&](Node_Object *&number) {
        bool one = false;
        FactorInteger(rules, number, one);
        if (one)
            number->done = true;
        changed = changed || one;
        return false;
    };
    VisitIntegers(node, factor);
}

void FactorOutGCF(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    StepContext &context = *rules.context;
    if (!IsPlus(sum) || sum->childCount < 2)
        return;
    bool found = false;
    Node_Object *common = FindCommonFactor(rules, sum, 0, &found);
    if (common == sum)
        return;
    if (!common || IsPositiveOne(common)) {
        Node_Object::DeleteSubtree(common);
        return;
    }
    RewriteStep step(context, sum, "FactorOutGCF", kGcfLevel);
    BuildGCFProduct(sum, common);
    Node_Object *product = sum;
    Node_Object *bracket = product->lastChild;
    changed = true;
    step.Record(product, [](Explanation &e) { ExplanationFactorize::FactorOutGCF(e); });
    product->mark = NextFactoringState(product->mark);

    // Coarser views see the quotient finished in the same step. Out of
    // sight it is finished too: its terms, fractions over the common factor
    // not yet reduced, would be added over a common denominator first, the
    // sum given back and factored again a level deeper without end.
    const int visibility = context.problem->VisibilityLevel();
    if (!context.explain) {
        if (!rules.quotientAsWritten) {
            Node_Object *quotient = bracket->firstChild;
            ResimplifyChildren(&context, quotient, StepPurpose::Simplify);
        }
    } else if (visibility != kVisibilityHigh && visibility != kVisibilityAll) {
        Node_Object *quotient = bracket->firstChild;
        ResimplifyChildren(&context, quotient, StepPurpose::Simplify);
        // The factors of the GCF too, with the quotient taken out: 2^2
        // is shown as 4.
        Unlinked(bracket);
        ResimplifyChildren(&context, product, StepPurpose::Simplify);
        AppendChild(product, bracket);
        ClearDoneFlags(product);
    }
    sum = product;
}

void BuildGCFProduct(Node_Object *&sum, Node_Object *common)
{
    Tree_Object *line = sum->owner;
    // Every term t becomes t/g; the sum goes into brackets behind g.
    for (Node_Object *term = sum->firstChild; term;) {
        Node_Object *following = term->next;
        const char sign = term->sign;
        Node_Object *numerator = DetachedCopy(term);
        numerator->sign = '+';
        auto *fraction = new Dive_Object(line);
        AppendChild(fraction, numerator);
        AppendChild(fraction, DetachedCopy(common));
        ReplaceSubtree(term, fraction);
        fraction->sign = sign;
        term = following;
    }
    sum->done = false;
    sum->stage = 0;
    sum->mark = NodeMark::FirstFactoring;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    // A sum shared by the terms stands in brackets as a factor.
    const auto appendFactor = [product](Node_Object *factor) {
        AppendChild(product, IsPlus(factor) ? InBracket(factor) : factor);
    };
    if (IsMultiply(common)) {
        while (common->firstChild)
            appendFactor(Unlinked(common->firstChild));
        Node_Object::DeleteSubtree(common);
    } else {
        appendFactor(common);
    }
    // The sum moves into the bracket: it is taken out, not deleted.
    MoveUnder(sum, product);
    Node_Object *bracket = InBracket(sum);
    AppendChild(product, bracket);
    sum = product;
}

bool QuietTakeOutGCF(FactoringRules &rules, Node_Object *&sum)
{
    StepContext &context = *rules.context;
    const bool saved = context.SuspendExplain();
    bool factored = false;
    bool changed = false;
    // Whole numbers share their greatest common divisor as they stand; their
    // primes are written out only when that finds nothing. A composite
    // coefficient in its primes stands bracketed, (2·3)·x, where it no
    // longer meets the 3 of 6x + 3.
    FactorOutGCF(rules, sum, changed);
    if (!changed) {
        FactorIntegers(rules, sum, factored);
        FactorOutGCF(rules, sum, changed);
    }
    context.ResumeExplain(saved);
    return changed;
}

bool QuietFactorOutGCF(FactoringRules &rules, Node_Object *&sum)
{
    const bool changed = QuietTakeOutGCF(rules, sum);
    if (changed && IsMultiply(sum) && IsParenthesis(sum->lastChild)) {
        StepContext &context = *rules.context;
        const bool saved = context.SuspendExplain();
        Node_Object *quotient = sum->lastChild->firstChild;
        bool simplified = false;
        context.RunUntilStable(quotient, simplified, StepPurpose::NoSumFactoring);
        context.ResumeExplain(saved);
    }
    return changed;
}

Node_Object *FactorInSum(FactoringRules &rules, Node_Object *node, bool &changed)
{
    changed = false;
    StepContext &context = *rules.context;
    // A sum of numbers is added up, never factored; but a numerator of
    // numbers with a radical, which no addition joins, gives its common
    // factor to the reduction of its fraction: (2√2 + 4)/4 → 2(√2 + 2)/4.
    const Node_Object *holder = IsParenthesis(node->parent) ? node->parent : node;
    const Node_Object *parent = holder->parent;
    const bool radicalNumerator = IsDive(parent) && parent->firstChild == holder &&
                                  ContainsRoot(node) && AllLeavesConstant(parent->lastChild);
    if (context.purpose == StepPurpose::NoSumFactoring || context.problem->NoSumFactoring() ||
        (AllLeavesConstant(node) && !radicalNumerator))
        return node;
    if (AllLeavesConstant(node)) {
        // The numbers in their primes and the common factor out in one
        // pass, and only when there is one: a number left in its primes
        // would be multiplied back by the sum's own evaluation.
        bool shares = false;
        {
            QuietWork quiet(context);
            Node_Object *copy = DetachedCopy(node);
            bool ignored = false;
            FactorIntegers(rules, copy, ignored);
            Node_Object *common = FindCommonFactor(rules, copy, 0, nullptr);
            shares = common && common != copy && !IsPositiveOne(common);
            if (common != copy)
                Node_Object::DeleteSubtree(common);
            Node_Object::DeleteSubtree(copy);
        }
        if (!shares)
            return node;
        bool factored = false;
        FactorIntegers(rules, node, factored);
        FactorOutGCF(rules, node, changed);
        changed = changed || factored;
        return node;
    }
    // Plain simplification leaves a sum as a sum: only where factoring helps
    // (a base, a fraction that reduces, a factoring already under way) is
    // it factored. Otherwise expansion and factoring would undo each other.
    if (!SumNeedsFactoring(node, rules))
        return node;
    // A sum with a radical below it is tried from its first method every time.
    if (rules.mode == NodeMark::FirstFactoring)
        node->mark = NodeMark::FirstFactoring;
    FactorPolynomial(rules, node, changed);
    return node;
}

bool FactoringSplitsNumbers(FactoringRules &rules, Node_Object *sum)
{
    const StepContext *context = rules.context;
    if (!IsPlus(sum) || sum->childCount < 2 || !context ||
        context->purpose == StepPurpose::NoSumFactoring || context->problem->NoSumFactoring() ||
        AllLeavesConstant(sum))
        return false;
    // A fraction among the terms, or among a term's factors, is first
    // multiplied in and added over the common denominator.
    for (const Node_Object *term = sum->firstChild; term; term = term->next) {
        const Node_Object *t = ThroughSingleChildBracket(term);
        if (IsDive(t))
            return false;
        for (const Node_Object *factor : FactorsOf(t)) {
            if (IsDive(ThroughSingleChildBracket(factor)))
                return false;
        }
    }
    Node_Object *divisor = CommonNumber(sum);
    if (!divisor)
        return false;
    Node_Object::DeleteSubtree(divisor);
    const NodeMark mode = rules.mode;
    const bool needed = SumNeedsFactoring(sum, rules);
    rules.mode = mode;
    return needed;
}

void FactorPolynomial(FactoringRules &rules, Node_Object *&node, bool &changed)
{
    changed = false;
    if (IsPlus(node)) {
        node->stage = 6;
        if (node->childCount > 1)
            RunFactoringMethods(rules, node, changed);
    } else if (IsMultiply(node)) {
        bool local = false;
        for (Node_Object *factor = node->firstChild; factor;) {
            Node_Object *following = factor->next;
            if (IsPlus(factor)) {
                FactorSumFactor(rules, factor, local);
            } else if (IsParenthesis(factor) && IsPlus(factor->firstChild)) {
                Node_Object *content = factor->firstChild;
                FactorSumFactor(rules, content, local);
                if (local)
                    factor->done = false;
            }
            changed = changed || local;
            factor = following;
        }
    }
    if (changed && node)
        node->done = false;
}

void RunFactoringMethods(FactoringRules &rules, Node_Object *&node, bool &changed)
{
    const int stage = node->stage;
    if (node->mark == NodeMark::Keep)
        return;
    if (node->mark < NodeMark::FirstFactoring || node->mark > NodeMark::NoFactoringLeft)
        node->mark = NodeMark::FirstFactoring;
    for (int runs = 0; runs < kMaxMethodRuns; ++runs) {
        RunFactoringMethod(rules, node, changed);
        if (!IsPlus(node))
            break;
        if (node->mark == NodeMark::NoFactoringLeft && rules.mode <= NodeMark::NoFactoringLeft)
            break;
        if (changed)
            break;
    }
    if (!node)
        return;
    if (node->mark == NodeMark::NoFactoringLeft || !IsPlus(node)) {
        if (IsPlus(node))
            node->mark = NodeMark::FirstFactoring;
        return;
    }
    // The sum's machine runs its factoring stage again in the next pass.
    node->stage = stage - 1;
    // A trinomial about to be split keeps its terms open for the split.
    if (node->childCount > 2 &&
        !(node->mark == NodeMark::FactorQuadraticTrinomial && node->childCount == 3)) {
        for (Node_Object *term = node->firstChild; term; term = term->next)
            term->done = true;
    }
}

namespace {

// The factor leaves the part (a detached copy); a product left with one
// factor gives way to it, one left with none to the number 1.
void RemoveFactor(Node_Object *&part, Node_Object *factor)
{
    if (factor == part) {
        auto *one = new Value_Object(1.0, part->owner);
        one->sign = part->sign;
        Node_Object::DeleteSubtree(part);
        part = one;
        return;
    }
    if (factor->sign == '-')
        part->sign = part->sign == '-' ? '+' : '-';
    Node_Object::Unlink(factor, true);
    if (part->childCount == 0) {
        auto *one = new Value_Object(1.0, part->owner);
        one->sign = part->sign;
        Node_Object::DeleteSubtree(part);
        part = one;
    } else if (part->childCount == 1) {
        Node_Object *only = Unlinked(part->firstChild);
        if (part->sign == '-')
            only->sign = only->sign == '-' ? '+' : '-';
        Node_Object::DeleteSubtree(part);
        part = only;
    }
}

// Two sums whose terms are each other's opposites, in any order.
bool OppositeSums(const Node_Object *a, const Node_Object *b)
{
    if (!IsType(a, NodeType::Plus) || !IsType(b, NodeType::Plus) || a->sign != b->sign)
        return false;
    Node_Object *flipped = DetachedCopy(b);
    for (Node_Object *t = flipped->firstChild; t; t = t->next)
        t->sign = t->sign == '-' ? '+' : '-';
    const bool opposite = SameSumInAnyOrder(a, flipped);
    Node_Object::DeleteSubtree(flipped);
    return opposite;
}

// A symbolic exponent as a whole multiple of its core: 2x as 2 and x, x
// as 1 and x; false for a negative exponent or one with another form.
bool MultipleOfCore(const Node_Object *exponent, double &multiple, const Node_Object *&core)
{
    if (!exponent || exponent->sign != '+' || IsValue(exponent))
        return false;
    multiple = 1.0;
    core = exponent;
    if (IsMultiply(exponent) && exponent->childCount == 2 && IsValue(exponent->firstChild) &&
        exponent->firstChild->sign == '+' && exponent->lastChild->sign == '+' &&
        IsIntegral(ValueOf(exponent->firstChild))) {
        multiple = ValueOf(exponent->firstChild);
        core = exponent->lastChild;
    }
    return true;
}

// a^(m·e) / a^(n·e) → a^((m−n)·e) for m ≥ n, so that a factor taken out of
// powers with one symbolic exponent leaves them reduced: 2^(2x) / 2^x → 2^x.
bool DivideSymbolicPower(Node_Object *&part, Node_Object *f, const Node_Object *factor)
{
    if (!IsPower(f) || !IsPower(factor) || f->childCount != 2 || factor->childCount != 2 ||
        !SameUnsigned(ThroughAnyBracket(PowerBase(f)),
                      ThroughSingleChildBracket(PowerBase(factor))))
        return false;
    double m = 0.0;
    double n = 0.0;
    const Node_Object *fCore = nullptr;
    const Node_Object *core = nullptr;
    if (!MultipleOfCore(f->lastChild, m, fCore) || !MultipleOfCore(factor->lastChild, n, core) ||
        m < n || !SameUnsigned(fCore, core))
        return false;
    const double rest = m - n;
    if (rest == 0.0) {
        RemoveFactor(part, f);
        return true;
    }
    Tree_Object *line = f->owner;
    Node_Object *exponent = DetachedCopy(core);
    if (rest != 1.0) {
        Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
        AppendChild(product, new Value_Object(rest, line));
        AppendChild(product, exponent);
        exponent = product;
    }
    exponent->sign = '+';
    Node_Object::SetOwnerRecursive(line, exponent);
    Node_Object::ReplaceBy(f->lastChild, exponent, true);
    exponent->sign = '+';
    return true;
}

// The value of an exponent written with numbers only: a number, or a
// fraction of two numbers (1/2); false for any other.
bool NumberExponentValue(const Node_Object *exponent, double &value)
{
    const auto signedValue = [](const Node_Object *n) {
        return n->sign == '-' ? -ValueOf(n) : ValueOf(n);
    };
    if (IsValue(exponent)) {
        value = signedValue(exponent);
        return true;
    }
    if (!IsDive(exponent) || exponent->childCount != 2 || !IsValue(exponent->firstChild) ||
        !IsValue(exponent->lastChild) || ValueOf(exponent->lastChild) == 0.0)
        return false;
    value = signedValue(exponent->firstChild) / signedValue(exponent->lastChild);
    if (exponent->sign == '-')
        value = -value;
    return true;
}

// t = n·c taken off the first term m·c of terms with m > n, which
// becomes (m − n)·c; false when no term is such a multiple.
bool TakeOffMultiple(std::vector<Node_Object *> &terms, const Node_Object *t, Tree_Object *line)
{
    double n = 0.0;
    const Node_Object *core = nullptr;
    if (!MultipleOfCore(t, n, core))
        return false;
    for (Node_Object *&u : terms) {
        double m = 0.0;
        const Node_Object *uCore = nullptr;
        if (!MultipleOfCore(u, m, uCore) || m <= n || !SameUnsigned(uCore, core))
            continue;
        Node_Object *rest = DetachedCopy(core);
        rest->sign = '+';
        if (m - n != 1.0) {
            Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
            AppendChild(product, new Value_Object(m - n, line));
            AppendChild(product, rest);
            rest = product;
        }
        Node_Object::SetOwnerRecursive(line, rest);
        Node_Object::DeleteSubtree(u);
        u = rest;
        return true;
    }
    return false;
}

// The terms of the sum e less those of g (a term, or a sum of terms), or
// null: each term of g takes away an equal term of e (n + 1 − n leaves 1),
// or a number takes itself off a number term at least as large (x + 2 − 1
// leaves x + 1), or a whole multiple of a letter's term takes itself off a
// larger multiple of it (2y + 2 − y leaves y + 2: the common factor of
// 2^(2y + 2) and 2^y is 2^y).
Node_Object *RestOfExponent(const Node_Object *e, const Node_Object *g, Tree_Object *line)
{
    std::vector<Node_Object *> terms;
    for (const Node_Object *t = e->firstChild; t; t = t->next)
        terms.push_back(DetachedCopy(t));
    const auto release = [&terms]() {
        for (Node_Object *t : terms)
            Node_Object::DeleteSubtree(t);
    };
    for (const Node_Object *t : ExponentTerms(g)) {
        auto match = std::find_if(terms.begin(), terms.end(), [t](const Node_Object *u) {
            return u->sign == t->sign && SameUnsigned(u, t);
        });
        if (match != terms.end()) {
            Node_Object::DeleteSubtree(*match);
            terms.erase(match);
            continue;
        }
        auto number = std::find_if(terms.begin(), terms.end(), [t](const Node_Object *u) {
            return IsValue(u) && IsValue(t) && SignedValue(u) >= SignedValue(t);
        });
        if (number == terms.end() && TakeOffMultiple(terms, t, line))
            continue;
        if (number == terms.end()) {
            release();
            return nullptr;
        }
        const double left = SignedValue(*number) - SignedValue(t);
        Node_Object::DeleteSubtree(*number);
        terms.erase(number);
        if (left != 0.0)
            terms.push_back(new Value_Object(left, line));
    }
    if (terms.empty())
        return new Value_Object(0.0, line);
    Node_Object *rest = NodeBuilder::Operator(NodeType::Plus, line);
    for (Node_Object *t : terms)
        AppendChild(rest, t);
    return rest;
}

// result takes the place of the factor f of part (of part itself when f is
// part); f is deleted.
void PutInPlaceOfFactor(Node_Object *&part, Node_Object *f, Node_Object *result)
{
    if (f == part) {
        Node_Object::DeleteSubtree(part);
        part = result;
    } else {
        Node_Object::ReplaceBy(f, result, true);
    }
}

// (2·3^2)·x / 2 → 3^2·x: a product among the part's factors, bracketed or
// not (a number written in its primes beside other factors), is divided
// inside; the common number of the parts counts its numbers too, and a
// factor that counts but cannot be divided stays in the part for good.
bool DivideNestedProduct(Node_Object *&part, Node_Object *f, const Node_Object *factor)
{
    Node_Object *inner = ThroughAnyBracket(f);
    if (!IsMultiply(inner) || inner == part)
        return false;
    Node_Object *quotient = DetachedCopy(inner);
    if (!DivideOutFactor(quotient, factor)) {
        Node_Object::DeleteSubtree(quotient);
        return false;
    }
    Node_Object::SetOwnerRecursive(f->owner, quotient);
    const char sign = quotient->sign;
    if (inner == f)
        PutInPlaceOfFactor(part, f, quotient);
    else
        Node_Object::ReplaceBy(inner, quotient, true);
    quotient->sign = sign;
    return true;
}

// a^E / a^F → a^(E − F) whatever the exponents are (a bare a counts as
// a^1): x^2 / x^(1/2) → x^(2 − 1/2), x^(n + 1) / x^n → x^1, so that no
// power of the common factor is left over as a fraction of its own (which
// the common denominator would only factor again, a level deeper each
// time). Exponents of numbers only must not leave a negative rest; an
// exponent F that is a term of E simply leaves the other terms; later
// passes work any other difference out.
bool DividePowerOfBase(Node_Object *&part, Node_Object *f, const Node_Object *factor)
{
    if ((!IsPower(f) && !IsPower(factor)) || (IsPower(f) && f->childCount != 2) ||
        (IsPower(factor) && factor->childCount != 2) ||
        !SameUnsigned(ThroughAnyBracket(PowerBase(f)),
                      ThroughSingleChildBracket(PowerBase(factor))))
        return false;
    Tree_Object *line = f->owner;
    Node_Object *one = new Value_Object(1.0, line);
    const Node_Object *e = IsPower(f) ? ThroughAnyBracket(f->lastChild) : one;
    const Node_Object *g = IsPower(factor) ? ThroughAnyBracket(factor->lastChild) : one;
    double ev = 0.0;
    double gv = 0.0;
    Node_Object *rest = nullptr;
    if (NumberExponentValue(e, ev) && NumberExponentValue(g, gv)) {
        if (ev == gv) {
            Node_Object::DeleteSubtree(one);
            RemoveFactor(part, f);
            return true;
        }
        if (ev > gv) {
            rest = NodeBuilder::Operator(NodeType::Plus, line);
            AppendChild(rest, DetachedCopy(e));
            Node_Object *subtracted = DetachedCopy(g);
            subtracted->sign = subtracted->sign == '-' ? '+' : '-';
            AppendChild(rest, subtracted);
        }
    } else if (IsPlus(e) && e->sign == '+' && (!IsPlus(g) || g->sign == '+')) {
        rest = RestOfExponent(e, g, line);
    }
    Node_Object::DeleteSubtree(one);
    if (!rest)
        return false;
    if (rest->childCount == 1) {
        Node_Object *only = Unlinked(rest->firstChild);
        Node_Object::DeleteSubtree(rest);
        rest = only;
    }
    const char sign = f->sign;
    Node_Object *result = nullptr;
    if (IsValue(rest) && rest->sign == '+' && ValueOf(rest) == 1.0) {
        Node_Object::DeleteSubtree(rest);
        result = DetachedCopy(PowerBase(f));
    } else {
        Node_Object *base = DetachedCopy(PowerBase(f));
        // A bare factor's sign is the result's, not its base's.
        if (!IsPower(f))
            base->sign = '+';
        result = new Pow_Object(line);
        AppendChild(result, base);
        AppendChild(result, rest);
    }
    Node_Object::SetOwnerRecursive(line, result);
    PutInPlaceOfFactor(part, f, result);
    result->sign = sign;
    return true;
}

// b^k / p → b^(k−1)·(b/p) for whole numbers where p divides b: the common
// factor of numbers is found from their values, so 4^9 shares 2 with 6
// although 2 is no power of 4. Left in the part, the 2 would come back on
// every factoring round.
bool DividePowerOfNumber(Node_Object *&part, Node_Object *f, const Node_Object *factor)
{
    if (!IsPower(f) || f->childCount != 2 || !IsValue(f->firstChild) || !IsValue(f->lastChild) ||
        f->lastChild->sign != '+' || !IsValue(factor))
        return false;
    const double base = ValueOf(f->firstChild);
    const double k = ValueOf(f->lastChild);
    const double p = ValueOf(factor);
    if (p <= 1.0 || !IsIntegral(base) || !IsIntegral(k) || k < 1.0 || !IsIntegral(p) ||
        std::fmod(base, p) != 0.0)
        return false;
    Tree_Object *line = f->owner;
    Node_Object *rest = NodeBuilder::Operator(NodeType::Multiply, line);
    if (k > 2.0) {
        auto *power = new Pow_Object(line);
        AppendChild(power, new Value_Object(base, line));
        AppendChild(power, new Value_Object(k - 1.0, line));
        AppendChild(rest, power);
    } else if (k == 2.0) {
        AppendChild(rest, new Value_Object(base, line));
    }
    if (base / p != 1.0)
        AppendChild(rest, new Value_Object(base / p, line));
    Node_Object *result = rest;
    if (rest->childCount == 1) {
        result = Unlinked(rest->firstChild);
        Node_Object::DeleteSubtree(rest);
    } else if (rest->childCount == 0) {
        Node_Object::DeleteSubtree(rest);
        result = new Value_Object(1.0, line);
    }
    const char sign = f->sign;
    if (f != part && IsMultiply(result)) {
        // The factors join the part's product.
        Node_Object *at = f;
        while (result->firstChild) {
            Node_Object *child = Unlinked(result->firstChild);
            Node_Object::InsertChildAfter(child, part, at);
            at = child;
        }
        Node_Object::DeleteSubtree(result);
        Node_Object::Unlink(f, true);
        result = nullptr;
    } else {
        PutInPlaceOfFactor(part, f, result);
    }
    if (result)
        result->sign = sign;
    else if (sign == '-')
        FlipSign(part);
    return true;
}

} // namespace

bool DivideOutFactor(Node_Object *&part, const Node_Object *factor)
{
    // The factors as they stand before one is divided: a reduction asks
    // this of each part for each common factor.
    InlineList<Node_Object *, 16> factors;
    if (IsMultiply(part)) {
        for (Node_Object *f = part->firstChild; f; f = f->next)
            factors.push_back(f);
    } else {
        factors.push_back(part);
    }
    for (Node_Object *f : factors) {
        // n·m / n → m for whole numbers.
        if (IsValue(f) && IsValue(factor)) {
            const double a = ValueOf(f);
            const double b = ValueOf(factor);
            if (b == 0.0 || !IsIntegral(a) || !IsIntegral(b) || std::fmod(a, b) != 0.0)
                continue;
            auto *number = static_cast<Value_Object *>(f);
            number->value = a / b;
            number->UpdateText();
            if (number->value == 1.0 && IsMultiply(part))
                RemoveFactor(part, f);
            return true;
        }
        // a^m / a^n → a^(m−n), numeric exponents.
        double fe = 0.0;
        double pe = 0.0;
        if ((IsPower(f) || IsPower(factor)) && NumericExponent(f, pe) &&
            NumericExponent(factor, fe) && pe >= fe &&
            SameUnsigned(ThroughAnyBracket(PowerBase(f)),
                         ThroughSingleChildBracket(PowerBase(factor)))) {
            const double rest = pe - fe;
            if (rest == 0.0) {
                RemoveFactor(part, f);
            } else if (rest == 1.0) {
                Node_Object *base = Unlinked(f->firstChild);
                const char sign = f->sign;
                if (f == part) {
                    Node_Object::DeleteSubtree(part);
                    part = base;
                } else {
                    Node_Object::ReplaceBy(f, base, true);
                }
                base->sign = sign;
            } else if (!IsPower(f)) {
                // Only the factor is a power (a / a^(-n)): a becomes a power.
                Tree_Object *line = f->owner;
                const char sign = f->sign;
                Node_Object *base = DetachedCopy(f);
                base->sign = '+';
                if (IsPlus(base))
                    base = InBracket(base);
                Node_Object *power = NewPower(base, new Value_Object(rest, line), line);
                if (f == part) {
                    Node_Object::DeleteSubtree(part);
                    part = power;
                } else {
                    Node_Object::ReplaceBy(f, power, true);
                }
                power->sign = sign;
            } else {
                auto *exponent = static_cast<Value_Object *>(f->lastChild);
                exponent->value = std::fabs(rest);
                exponent->sign = rest < 0 ? '-' : '+';
                exponent->UpdateText();
            }
            return true;
        }
        if (DivideSymbolicPower(part, f, factor) || DividePowerOfBase(part, f, factor) ||
            DividePowerOfNumber(part, f, factor))
            return true;
        // A bracketed factor is the same factor as its content, a sum the
        // same as its terms in another order.
        const Node_Object *inner = ThroughAnyBracket(f);
        const Node_Object *common = ThroughSingleChildBracket(factor);
        if (SameUnsigned(inner, common) || SameSumInAnyOrder(inner, common)) {
            RemoveFactor(part, f);
            return true;
        }
        // |−e| is the factor |e|: the sign inside the bars does not count,
        // as the common factor found them alike.
        if (IsType(inner, NodeType::Abs) && IsType(common, NodeType::Abs) &&
            (SameUnsigned(inner->firstChild, common->firstChild) ||
             OppositeSums(inner->firstChild, common->firstChild))) {
            RemoveFactor(part, f);
            return true;
        }
        // 1 − x is −(x − 1): the factor goes and leaves its minus.
        if (OppositeSums(inner, common)) {
            RemoveFactor(part, f);
            part->sign = part->sign == '-' ? '+' : '-';
            return true;
        }
        if (DivideNestedProduct(part, f, factor))
            return true;
    }
    return false;
}

void FactorIntegerUnderRoot(FactoringRules &rules, Node_Object *&node, bool &changed)
{
    changed = false;
    Node_Object *radical = node ? node->parent : nullptr;
    if (!IsValue(node) || !IsType(radical, NodeType::Root) || radical->firstChild != node ||
        !IsValue(radical->lastChild) || ValueOf(radical->lastChild) < 2.0 ||
        node->mark == NodeMark::Keep)
        return;
    const double index = ValueOf(radical->lastChild);
    const std::vector<double> primes = PrimeFactors(ValueOf(node));
    if (primes.size() < 2)
        return;
    // A prime that occurs index times leaves the radical. When the index
    // shares a factor with how often every prime occurs, the index is
    // reduced instead: ¹²√121 is ¹²√(11^2), which is ⁶√11.
    size_t run = 1;
    bool leaves = false;
    long long shared = static_cast<long long>(index);
    for (size_t i = 1; i <= primes.size() && !leaves; ++i) {
        if (i < primes.size() && primes[i] == primes[i - 1]) {
            leaves = static_cast<double>(++run) >= index;
            continue;
        }
        shared = std::gcd(shared, static_cast<long long>(run));
        run = 1;
    }
    if (leaves || (shared > 1 && IsWholeNumber(index)))
        FactorInteger(rules, node, changed);
}
