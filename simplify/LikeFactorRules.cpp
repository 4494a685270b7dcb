// The rule object of like factors: it makes negative bases under powers like and matches like terms
// and bases.
#include "simplify/LikeFactorRules.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationAuxiliary.h"
#include "expr/InlineList.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kMakeLikeLevel = 2;

// b matched a: b's value, signs included, is a's value (rather than its
// negation).
bool SameSigned(const Node_Object *a, const Node_Object *b)
{
    return (a->sign == b->sign) == b->factorFlag;
}

const Node_Object *Content(const Node_Object *node)
{
    return IsType(node, NodeType::Parenthesis) && node->firstChild ? node->firstChild : node;
}

Node_Object *Content(Node_Object *node)
{
    return IsType(node, NodeType::Parenthesis) && node->firstChild ? node->firstChild : node;
}

bool IsBaseAndExponent(const Node_Object *node)
{
    return (IsType(node, NodeType::Power) || IsType(node, NodeType::Root)) && node->childCount == 2;
}

// A whole number exponent: even tells whether it is even. Numbers only:
// a symbolic exponent may be odd or not whole.
bool WholeExponent(const Node_Object *exponent, bool &even)
{
    const Node_Object *number = Content(exponent);
    if (!IsValue(number) || number->sign != '+')
        return false;
    const double value = ValueOf(number);
    if (!IsWholeNumber(value))
        return false;
    even = std::fmod(value, 2.0) == 0.0;
    return true;
}

// Pairs every child of a (from first on) with the first unpaired child of b
// (from second on) that matches it; a pair is "same" when its values agree
// with the signs. Returns false when a child found no partner.
bool PairChildren(const Node_Object *a, const Node_Object *first, Node_Object *b,
                  Node_Object *second, int &same, int &opposite, bool &moved, bool &inner)
{
    for (Node_Object *child = b->firstChild; child; child = child->next)
        child->factorMark = false;
    same = opposite = 0;
    moved = inner = false;
    int position = 0;
    bool all = true;
    for (const Node_Object *x = first; x && all; x = x->next, ++position) {
        int other = 0;
        Node_Object *partner = nullptr;
        for (Node_Object *y = second; y; y = y->next, ++other) {
            if (y->factorMark)
                continue;
            bool equal = false;
            bool rewrite = false;
            MatchFactors(x, y, 0, equal, rewrite);
            if (equal) {
                partner = y;
                inner = inner || rewrite;
                break;
            }
        }
        if (!partner) {
            all = false;
            break;
        }
        partner->factorMark = true;
        moved = moved || other != position;
        if (SameSigned(x, partner))
            ++same;
        else
            ++opposite;
    }
    for (Node_Object *child = b->firstChild; child; child = child->next)
        child->factorMark = false;
    (void)a;
    return all;
}

const Node_Object *AfterLeadingNumber(const Node_Object *product)
{
    return IsValue(product->firstChild) ? product->firstChild->next : product->firstChild;
}

Node_Object *AfterLeadingNumber(Node_Object *product)
{
    return IsValue(product->firstChild) ? product->firstChild->next : product->firstChild;
}

int CountFrom(const Node_Object *child)
{
    int count = 0;
    for (; child; child = child->next)
        ++count;
    return count;
}

// The comparison of a content under a bracket against the other side: b's
// flag then says how the bracket's value relates to a's.
void CompareContents(const Node_Object *a, Node_Object *b, bool &equal, bool &rewrite)
{
    Node_Object *inside = b->firstChild;
    MatchFactors(a, inside, 0, equal, rewrite);
    b->factorFlag = inside->factorFlag == (inside->sign == '+');
}

} // namespace

void MatchFactors(const Node_Object *a, Node_Object *b, int mode, bool &equal, bool &rewrite)
{
    if (!a || !b)
        return;
    equal = false;
    rewrite = false;
    b->factorFlag = true;

    if (a->type != b->type) {
        if (IsType(a, NodeType::Parenthesis) && a->firstChild) {
            // (e) against f: f against the bracket's value, the sign inside
            // included.
            MatchFactors(a->firstChild, b, mode, equal, rewrite);
            if (a->firstChild->sign == '-')
                b->factorFlag = !b->factorFlag;
            rewrite = rewrite || a->firstChild->sign == '-';
        } else if (IsType(b, NodeType::Parenthesis) && b->firstChild) {
            CompareContents(a, b, equal, rewrite);
            rewrite = rewrite || b->firstChild->sign == '-';
        }
        return;
    }

    switch (a->type) {
    case NodeType::Literal: {
        const auto *x = static_cast<const Literal_Object *>(a);
        const auto *y = static_cast<const Literal_Object *>(b);
        equal = x->text == y->text && x->constant == y->constant;
        return;
    }
    case NodeType::Value:
        equal = ValueOf(a) == ValueOf(b);
        return;
    case NodeType::Plus: {
        // Terms in any order; the whole sum may be the negation of the other.
        if (a->childCount != b->childCount)
            return;
        int same = 0;
        int opposite = 0;
        bool moved = false;
        bool inner = false;
        if (!PairChildren(a, a->firstChild, b, b->firstChild, same, opposite, moved, inner))
            return;
        if (same > 0 && opposite > 0)
            return;
        equal = true;
        b->factorFlag = opposite == 0;
        rewrite = inner || moved || !b->factorFlag;
        return;
    }
    case NodeType::Multiply: {
        const Node_Object *firstA = mode == 1 ? AfterLeadingNumber(a) : a->firstChild;
        Node_Object *firstB = mode == 1 ? AfterLeadingNumber(b) : b->firstChild;
        if (mode != 1 && a->childCount != b->childCount)
            return;
        if (CountFrom(AfterLeadingNumber(a)) != CountFrom(AfterLeadingNumber(b)))
            return;
        int same = 0;
        int opposite = 0;
        bool moved = false;
        bool inner = false;
        if (!PairChildren(a, firstA, b, firstB, same, opposite, moved, inner))
            return;
        equal = true;
        b->factorFlag = opposite % 2 == 0;
        rewrite = inner || moved || opposite > 0;
        return;
    }
    case NodeType::Dive: {
        bool numeratorEqual = false;
        bool numeratorRewrite = false;
        bool denominatorEqual = false;
        bool denominatorRewrite = false;
        MatchFactors(a->firstChild, b->firstChild, 0, numeratorEqual, numeratorRewrite);
        MatchFactors(a->lastChild, b->lastChild, 0, denominatorEqual, denominatorRewrite);
        if (!numeratorEqual || !denominatorEqual)
            return;
        equal = true;
        const bool numeratorSame = SameSigned(a->firstChild, b->firstChild);
        const bool denominatorSame = SameSigned(a->lastChild, b->lastChild);
        b->factorFlag = numeratorSame == denominatorSame;
        rewrite = numeratorRewrite || denominatorRewrite || !numeratorSame || !denominatorSame;
        return;
    }
    case NodeType::Root:
    case NodeType::Power: {
        if (a->childCount != 2 || b->childCount != 2)
            return;
        bool baseEqual = false;
        bool baseRewrite = false;
        bool exponentEqual = false;
        bool exponentRewrite = false;
        MatchFactors(a->firstChild, b->firstChild, 0, baseEqual, baseRewrite);
        MatchFactors(a->lastChild, b->lastChild, 0, exponentEqual, exponentRewrite);
        if (!baseEqual || !exponentEqual || !SameSigned(a->lastChild, b->lastChild))
            return;
        rewrite = baseRewrite || exponentRewrite;
        if (SameSigned(a->firstChild, b->firstChild)) {
            equal = true;
            return;
        }
        // Negated bases: (−e)^(2n) = e^(2n), (−e)^(2n+1) = −e^(2n+1); under
        // any other exponent (symbolic or not whole) the two are not alike.
        bool even = false;
        if (!WholeExponent(b->lastChild, even))
            return;
        equal = true;
        rewrite = true;
        b->factorFlag = even;
        return;
    }
    case NodeType::Parenthesis: {
        bool contentRewrite = false;
        MatchFactors(a->firstChild, b->firstChild, 0, equal, contentRewrite);
        if (!equal || !a->firstChild || !b->firstChild)
            return;
        b->factorFlag = SameSigned(a->firstChild, b->firstChild);
        rewrite = contentRewrite || a->firstChild->sign != b->firstChild->sign;
        return;
    }
    case NodeType::Abs: {
        // |−e| = |e|: the sign inside does not count.
        bool contentRewrite = false;
        MatchFactors(a->firstChild, b->firstChild, 0, equal, contentRewrite);
        rewrite = equal && (contentRewrite || !SameSigned(a->firstChild, b->firstChild));
        return;
    }
    case NodeType::Log: {
        bool argumentEqual = false;
        bool argumentRewrite = false;
        bool baseEqual = false;
        bool baseRewrite = false;
        MatchFactors(a->firstChild, b->firstChild, 0, argumentEqual, argumentRewrite);
        MatchFactors(a->lastChild, b->lastChild, 0, baseEqual, baseRewrite);
        equal = argumentEqual && baseEqual && SameSigned(a->firstChild, b->firstChild) &&
                SameSigned(a->lastChild, b->lastChild) &&
                const_cast<Node_Object *>(a)->String() == b->String();
        rewrite = equal && (argumentRewrite || baseRewrite);
        return;
    }
    case NodeType::Trig: {
        bool argumentRewrite = false;
        MatchFactors(a->firstChild, b->firstChild, 0, equal, argumentRewrite);
        equal = equal && SameSigned(a->firstChild, b->firstChild) &&
                const_cast<Node_Object *>(a)->String() == b->String();
        rewrite = equal && argumentRewrite;
        return;
    }
    default:
        return;
    }
}

namespace {

// A copy of the term without its leading number and without its own sign:
// the literal part that like terms share. Its value is the product of the
// remaining factors with their signs.
Node_Object *LiteralPart(const Node_Object *term)
{
    if (IsMultiply(term) && IsValue(term->firstChild) && term->childCount == 2) {
        Node_Object *only = term->lastChild->CloneSubtree();
        DetachClone(only, false);
        return only;
    }
    Node_Object *copy = term->CloneSubtree();
    DetachClone(copy, false);
    if (IsMultiply(copy) && IsValue(copy->firstChild))
        Node_Object::Unlink(copy->firstChild, true);
    copy->sign = '+';
    return copy;
}

// A leading number with its sign, or 1.
double Coefficient(const Node_Object *term)
{
    return IsMultiply(term) && IsValue(term->firstChild) ? SignedValue(term->firstChild) : 1.0;
}

// k · part as a new term: the number |k| in front (left out for 1), the
// sign of k on the term.
Node_Object *ScaledTerm(Node_Object *part, double k)
{
    const double magnitude = std::fabs(k);
    Node_Object *result = magnitude != 1.0 ? NumberTimes(magnitude, part) : part;
    if (k < 0)
        FlipSign(result);
    return result;
}

// Puts replacement in place of old with the sign the caller gave it.
Node_Object *Exchange(Node_Object *old, Node_Object *replacement)
{
    const char sign = replacement->sign;
    ReplaceSubtree(old, replacement);
    replacement->sign = sign;
    return replacement;
}

} // namespace

namespace {

// What MatchLikeTerms finds before it rewrites anything: whether second is
// like first, whether it is to be rewritten to show it, and the relation
// of second's literal part to first's (1 or -1). True when the rewrite is
// due. Only the comparison flags of second's nodes are written.
bool LikeTermsDue(const Node_Object *first, Node_Object *second, bool &equal, bool &rewrite,
                  double &relation)
{
    equal = false;
    rewrite = false;
    if (IsValue(first) && IsValue(second)) {
        equal = true;
        return false;
    }
    relation = 1.0;
    if (first->type == second->type) {
        if (IsMultiply(first)) {
            if (CountFrom(AfterLeadingNumber(first)) != CountFrom(AfterLeadingNumber(second)))
                return false;
        } else if (first->childCount != second->childCount) {
            return false;
        }
        MatchFactors(first, second, 1, equal, rewrite);
        if (!equal)
            return false;
        relation = second->factorFlag ? 1.0 : -1.0;
    } else if (IsMultiply(first) && first->childCount == 2 && IsValue(first->firstChild)) {
        // c·X against Y: X against Y.
        const Node_Object *x = first->lastChild;
        if (x->childCount != second->childCount)
            return false;
        MatchFactors(x, second, 0, equal, rewrite);
        if (!equal)
            return false;
        relation = (second->factorFlag ? 1.0 : -1.0) * SignFactor(x);
    } else if (IsMultiply(second) && second->childCount == 2 && IsValue(second->firstChild)) {
        // X against c·Y: X against Y.
        Node_Object *y = second->lastChild;
        if (y->childCount != first->childCount)
            return false;
        MatchFactors(first, y, 0, equal, rewrite);
        if (!equal)
            return false;
        relation = (y->factorFlag ? 1.0 : -1.0) * SignFactor(y);
    } else {
        return false;
    }
    rewrite = rewrite || relation < 0;
    return rewrite;
}

// Where MatchLikeBases rewrites: y (second's base) becomes a copy of x
// (first's base); b is second's content, a power or radical when power.
struct LikeBases
{
    const Node_Object *x = nullptr;
    Node_Object *y = nullptr;
    Node_Object *b = nullptr;
    bool same = true;
    bool even = false;
    bool power = false;
};

// What MatchLikeBases finds before it rewrites anything; true when the
// rewrite is due. Only the comparison flags of second's nodes are written.
bool LikeBasesDue(const Node_Object *first, Node_Object *second, bool &equal, bool &rewrite,
                  LikeBases &found)
{
    equal = false;
    rewrite = false;
    const Node_Object *a = Content(first);
    Node_Object *b = Content(second);
    if (IsValue(a) && IsValue(b)) {
        equal = true;
        return false;
    }
    const Node_Object *x = IsBaseAndExponent(a) ? Content(a->firstChild) : a;
    Node_Object *y = IsBaseAndExponent(b) ? Content(b->firstChild) : b;
    if (x->childCount != y->childCount || IsType(a, NodeType::Root) != IsType(b, NodeType::Root))
        return false;
    MatchFactors(x, y, 0, equal, rewrite);
    if (!equal)
        return false;
    found.x = x;
    found.y = y;
    found.b = b;
    found.same = SameSigned(x, y);
    found.power = IsBaseAndExponent(b);
    if (!found.power) {
        rewrite = rewrite || !found.same;
        return rewrite;
    }
    // A power or radical: the exponent decides what a negated base gives.
    const bool whole = WholeExponent(b->lastChild, found.even);
    if (!found.same && (!whole || IsType(b, NodeType::Root))) {
        equal = false;
        return false;
    }
    rewrite = rewrite || !found.same;
    return rewrite;
}

// The comparison flags of a subtree, kept while a comparison runs on the
// tree itself and put back afterwards: the tree reads as if it had been
// compared on a copy. A comparison runs on small terms many times a pass:
// their flags fit on the stack, and only a large subtree takes a list.
class ComparisonFlags
{
public:
    void Save(Node_Object *node)
    {
        saved.push_back({node, node->factorFlag, node->factorMark});
        for (Node_Object *child = node->firstChild; child; child = child->next)
            Save(child);
    }
    void Restore()
    {
        for (const Saved &entry : saved) {
            entry.node->factorFlag = entry.flag;
            entry.node->factorMark = entry.mark;
        }
        saved.clear();
    }

private:
    struct Saved
    {
        Node_Object *node;
        bool flag;
        bool mark;
    };
    InlineList<Saved, 32> saved;
};

} // namespace

bool CopiesWhole(const Node_Object *node)
{
    if (node->type <= NodeType::NoType || node->type >= NodeType::Count)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!CopiesWhole(child))
            return false;
    }
    return true;
}

namespace {

// The verdict of compare run on second where it stands, the comparison
// flags it writes there put back.
template <typename Compare>
bool EqualInPlace(const Node_Object *second, const Compare &compare)
{
    auto *b = const_cast<Node_Object *>(second);
    ComparisonFlags flags;
    flags.Save(b);
    bool equal = false;
    bool rewrite = false;
    compare(b, equal, rewrite);
    flags.Restore();
    return equal;
}

} // namespace

bool LikeTermsMatch(const Node_Object *first, const Node_Object *second)
{
    return EqualInPlace(second, [first](Node_Object *b, bool &equal, bool &rewrite) {
        double relation = 1.0;
        LikeTermsDue(first, b, equal, rewrite, relation);
    });
}

bool LikeBasesMatch(const Node_Object *first, const Node_Object *second)
{
    return EqualInPlace(second, [first](Node_Object *b, bool &equal, bool &rewrite) {
        LikeBases found;
        LikeBasesDue(first, b, equal, rewrite, found);
    });
}

bool FactorsMatchInPlace(const Node_Object *const a[], const Node_Object *const b[], int count)
{
    ComparisonFlags flags;
    for (int i = 0; i < count; ++i) {
        if (b[i])
            flags.Save(const_cast<Node_Object *>(b[i]));
    }
    bool equal = true;
    for (int i = 0; i < count && equal; ++i) {
        bool rewrite = false;
        equal = false;
        MatchFactors(a[i], const_cast<Node_Object *>(b[i]), 0, equal, rewrite);
    }
    flags.Restore();
    return equal;
}

void MatchLikeTerms(LikeFactorRules &, Node_Object *&second, const Node_Object *first, bool &equal,
                    bool &rewrite)
{
    double relation = 1.0;
    if (!LikeTermsDue(first, second, equal, rewrite, relation))
        return;
    // second = its sign · its coefficient · relation · (first's literal part).
    const double k = SignFactor(second) * Coefficient(second) * relation;
    Node_Object *part = LiteralPart(first);
    Node_Object::SetOwnerRecursive(second->owner, part);
    second = Exchange(second, ScaledTerm(part, k));
}

void MatchLikeBases(LikeFactorRules &, Node_Object *&second, const Node_Object *first, bool &equal,
                    bool &rewrite)
{
    LikeBases found;
    if (!LikeBasesDue(first, second, equal, rewrite, found))
        return;
    if (!found.power) {
        // y = ±x: x written in y's place, the minus on the factor. A
        // bracketed factor takes the minus on its bracket, (−(x − 1))
        // becoming −(x − 1), so that the factor's own sign says it.
        Node_Object *copy = found.x->CloneSubtree();
        DetachClone(copy, false);
        Exchange(found.y, copy);
        if (found.y == second)
            second = copy;
        if (!found.same)
            FlipSign(second);
        return;
    }
    Node_Object *copy = found.x->CloneSubtree();
    DetachClone(copy, false);
    Exchange(found.y, copy);
    if (!found.same && !found.even)
        FlipSign(found.b);
}

namespace {

// One of a and b is a whole number and the other a whole power of it, 2
// and 2^2.
bool IsPrimeAndItsPower(const Node_Object *a, const Node_Object *b)
{
    if (IsValue(b))
        std::swap(a, b);
    return IsValue(a) && a->sign == '+' && IsType(b, NodeType::Power) && b->childCount == 2 &&
           b->sign == '+' && IsValue(b->firstChild) && b->firstChild->sign == '+' &&
           ValueOf(b->firstChild) == ValueOf(a) && IsValue(b->lastChild) &&
           b->lastChild->sign == '+' && IsWholeNumber(ValueOf(b->lastChild));
}

} // namespace

Node_Object *MakeLikeFactors(NodeSimplifier &simplifier, Node_Object *node, bool &changed)
{
    changed = false;
    if (!node || (!IsPlus(node) && !IsMultiply(node)))
        return node;
    StepContext &context = *simplifier.context;
    const bool sum = IsPlus(node);
    const bool radicand = !sum && IsBaseOfRoot(node);
    for (Node_Object *child = node->firstChild; child; child = child->next)
        child->grouped = false;

    std::unique_ptr<RewriteStep> step;
    std::vector<Node_Object *> before; // the first member, then the rewritten ones as they were
    ComparisonFlags flags;
    for (Node_Object *a = node->firstChild; a; a = a->next) {
        if (a->grouped)
            continue;
        a->groupNext = nullptr;
        Node_Object *last = a;
        for (Node_Object *b = a->next; b; b = b->next) {
            if (b->grouped)
                continue;
            if (!sum) {
                // Numbers are like factors only when equal; a sum holding
                // a radical is not grouped. Under a radical, whose numbers
                // stand in their primes, a prime is like its powers.
                if (IsValue(Content(a)) != IsValue(Content(b)) &&
                    !(radicand && IsPrimeAndItsPower(Content(a), Content(b))))
                    continue;
                if (IsValue(Content(a)) && IsValue(Content(b)) &&
                    ValueOf(Content(a)) != ValueOf(Content(b)))
                    continue;
                if (IsPlus(Content(a)) && HasRootBelow(Content(a)))
                    continue;
            }
            // Compare first, so that only a real rewrite opens a step; the
            // comparison's flags on b are put back.
            bool equal = false;
            bool rewrite = false;
            if (CopiesWhole(b)) {
                flags.Save(b);
                if (sum) {
                    double relation = 1.0;
                    LikeTermsDue(a, b, equal, rewrite, relation);
                } else {
                    LikeBases found;
                    LikeBasesDue(a, b, equal, rewrite, found);
                }
                flags.Restore();
            } else {
                // A node no copy keeps: the comparison reads b as its copy does.
                auto *holder = new Node_Object(nullptr);
                Node_Object *probe = b->CloneSubtree();
                DetachClone(probe, false);
                Node_Object::ClearOwnerRecursive(probe);
                Node_Object::InsertChildAfter(probe, holder, nullptr);
                if (sum)
                    MatchLikeTerms(simplifier.likeFactorRules, probe, a, equal, rewrite);
                else
                    MatchLikeBases(simplifier.likeFactorRules, probe, a, equal, rewrite);
                Node_Object::DeleteSubtree(holder);
            }
            if (!equal)
                continue;
            if (rewrite) {
                if (!step)
                    step = std::make_unique<RewriteStep>(context, node, "MakeLikeFactors",
                                                         kMakeLikeLevel);
                if (before.empty())
                    before.push_back(a->CloneSubtree());
                before.push_back(b->CloneSubtree());
                if (sum)
                    MatchLikeTerms(simplifier.likeFactorRules, b, a, equal, rewrite);
                else
                    MatchLikeBases(simplifier.likeFactorRules, b, a, equal, rewrite);
                changed = true;
            }
            last->groupNext = b;
            b->groupNext = nullptr;
            last = b;
            b->grouped = true;
        }
    }
    if (step) {
        Node_Object *first = before.front();
        std::vector<Node_Object *> items(before.begin() + 1, before.end());
        step->Record(node, [first, &items](Explanation &explanation) {
            ExplanationAuxiliary::MakeLikeFactors(explanation, first, items.front());
            for (size_t i = 1; i < items.size(); ++i)
                ExplanationAuxiliary::AppendItem(explanation, items[i]);
        });
    }
    for (Node_Object *copy : before)
        Node_Object::DeleteSubtree(copy);
    return node;
}
