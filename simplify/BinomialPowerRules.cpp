// Squares and cubes of binomials, the square of a trinomial, and the completing terms that make a
// square appear.
#include "simplify/BinomialPowerRules.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationFactorize.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExpansionRules.h"
#include "simplify/FactoringRules.h"
#include "simplify/GroupFactoring.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/NodeValues.h"
#include "simplify/PerfectPowers.h"
#include "simplify/PowerForms.h"
#include "simplify/QuietWork.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <vector>

namespace {

// Private passes that must not factor the sums they simplify.

constexpr int kArrangeLevel = 2;
constexpr int kExplicitLevel = 3;
constexpr int kBinomialPowerLevel = 4;
constexpr int kTrinomialSquareLevel = 3;
constexpr int kCompletingTermLevel = 2;
constexpr int kCombineLevel = 3;

// The roots found in a sum's terms; deleted with the list.
struct PowerRoots
{
    PowerRoots() = default;
    PowerRoots(const PowerRoots &) = delete;
    PowerRoots &operator=(const PowerRoots &) = delete;
    ~PowerRoots()
    {
        for (Node_Object *root : roots)
            Node_Object::DeleteSubtree(root);
    }
    std::vector<Node_Object *> roots;
};

// The whole e-th root of a whole number (with its sign for an odd e), or
// null.
Node_Object *RootOfNumber(const Node_Object *number, int e)
{
    const double root = WholeRootOf(ValueOf(number), e);
    if (root < 0.0)
        return nullptr;
    auto *node = new Value_Object(root, number->owner);
    node->sign = e % 2 == 1 ? number->sign : '+';
    return node;
}

// The root R of a term that is a perfect e-th power, a new node: the base
// of a power of e, the root of a number, else (R) from (R)^e. For an odd e
// the root carries the term's sign. Null when the term gives none.
Node_Object *RootOfTerm(FactoringRules &rules, const Node_Object *term, int e,
                        const PerfectPowerTest &test)
{
    if (IsValue(term))
        return RootOfNumber(term, e);
    Node_Object *copy = DetachedCopy(term);
    TakeRootOfTerm(rules, copy, e, test);
    const bool power = IsPower(copy) && IsValue(copy->lastChild) && ValueOf(copy->lastChild) == e &&
                       copy->lastChild->sign == '+';
    Node_Object *root = power ? DetachedCopy(copy->firstChild) : nullptr;
    if (root) {
        root->sign = e % 2 == 1 && copy->sign != root->sign ? '-' : '+';
        if (e % 2 == 0)
            root->sign = '+';
    }
    Node_Object::DeleteSubtree(copy);
    return root;
}

// Fills roots with the roots of the want (2 or 3) terms of the sum that are
// perfect powers: of degree terms − 1 for a binomial, 2 for a trinomial.
// When more terms qualify, a later one takes the last place when it is the
// simpler. For a square whose two roots come from terms of one sign in a
// sum of mixed signs, B is negated (x^2 − 2·x·y + y^2: B = −y).
bool FindPowerTerms(FactoringRules &rules, const Node_Object *sum, int want, PowerRoots &found)
{
    const int e = want == 2 ? sum->childCount - 1 : 2;
    if (e < 2)
        return false;
    bool sameSigns = true;
    for (const Node_Object *term = sum->firstChild; term; term = term->next)
        sameSigns = sameSigns && term->sign == sum->firstChild->sign;
    struct Entry
    {
        const Node_Object *term;
        PerfectPowerTest test;
    };
    std::vector<Entry> list;
    for (const Node_Object *term = sum->firstChild; term; term = term->next) {
        const PerfectPowerTest test = IsPerfectPowerTerm(rules, term, e);
        if (!test.ok)
            continue;
        if (static_cast<int>(list.size()) < want) {
            list.push_back({term, test});
        } else if (term->childCount < list.back().term->childCount || IsPower(term) ||
                   IsLiteral(term) || IsValue(term)) {
            list.back() = {term, test};
        }
    }
    if (static_cast<int>(list.size()) != want)
        return false;
    for (const Entry &entry : list) {
        Node_Object *root = RootOfTerm(rules, entry.term, e, entry.test);
        if (!root)
            return false;
        found.roots.push_back(root);
    }
    if (want == 2 && e % 2 == 0 && list[0].term->sign == list[1].term->sign && !sameSigns)
        FlipSign(found.roots[1]);
    return true;
}

// The node as a term of a sum: a bracket around anything but a sum gives
// way to its content, the two signs combined. A new node.
Node_Object *AsSumTerm(const Node_Object *node)
{
    if (IsParenthesis(node) && node->firstChild && !IsPlus(node->firstChild)) {
        Node_Object *content = DetachedCopy(node->firstChild);
        if (node->sign == '-')
            FlipSign(content);
        return content;
    }
    return DetachedCopy(node);
}

// (A + B + ...)^n as a new node.
Node_Object *BuildSumPower(const std::vector<Node_Object *> &roots, int n)
{
    Tree_Object *line = roots.front()->owner;
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    for (const Node_Object *root : roots)
        AppendChild(sum, AsSumTerm(root));
    return NewPower(InBracket(sum), new Value_Object(static_cast<double>(n), line), line);
}

// A base of a new power: a copy with the sign '+', bracketed unless a
// letter, a number or a bracket.
Node_Object *UnsignedBase(const Node_Object *node)
{
    Node_Object *base = DetachedCopy(node);
    base->sign = '+';
    WrapBase(base);
    return base;
}

Node_Object *SquareOf(const Node_Object *node)
{
    Tree_Object *line = node->owner;
    return NewPower(UnsignedBase(node), new Value_Object(2.0, line), line);
}

// 2·A·B with the sign of the product of A and B.
Node_Object *DoubleProduct(const Node_Object *a, const Node_Object *b)
{
    Tree_Object *line = a->owner;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendChild(product, new Value_Object(2.0, line));
    AppendChild(product, UnsignedBase(a));
    AppendChild(product, UnsignedBase(b));
    product->sign = a->sign == b->sign ? '+' : '-';
    return product;
}

// The node simplified by private passes that neither explain nor factor.
// Copies of a sum in the middle of its stages start them afresh.
void SimplifyPrivately(FactoringRules &rules, Node_Object *&node)
{
    Node_Object::ClearFlagsRecursive(node);
    QuietWork quiet(*rules.context);
    SimplifyQuietly(rules, node, StepPurpose::NoSumFactoring);
}

// (A + B)^n multiplied out and simplified, a bracket around it removed.
Node_Object *BinomialExpansion(FactoringRules &rules, const PowerRoots &found, int n)
{
    Node_Object *expansion = BuildSumPower(found.roots, n);
    // The roots are copies of terms a pass may have marked done.
    Node_Object::ClearFlagsRecursive(expansion);
    {
        QuietWork quiet(*rules.context);
        ExpansionRules expanding(rules.context);
        bool expanded = false;
        ExpandTerm(expanding, expansion, expanded);
    }
    SimplifyPrivately(rules, expansion);
    if (IsParenthesis(expansion) && expansion->firstChild && expansion->sign == '+') {
        Node_Object *content = Unlinked(expansion->firstChild);
        Node_Object::DeleteSubtree(expansion);
        expansion = content;
    }
    return expansion;
}

// A^2 + B^2 + C^2 + 2·A·B + 2·B·C + 2·A·C, simplified.
Node_Object *TrinomialExpansion(FactoringRules &rules, const PowerRoots &found)
{
    const Node_Object *a = found.roots[0];
    const Node_Object *b = found.roots[1];
    const Node_Object *c = found.roots[2];
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, a->owner);
    AppendChild(sum, SquareOf(a));
    AppendChild(sum, SquareOf(b));
    AppendChild(sum, SquareOf(c));
    AppendChild(sum, DoubleProduct(a, b));
    AppendChild(sum, DoubleProduct(b, c));
    AppendChild(sum, DoubleProduct(a, c));
    SimplifyPrivately(rules, sum);
    return sum;
}

// The sum, simplified on a copy, is the expansion (not its negation).
bool HasValueOf(FactoringRules &rules, const Node_Object *sum, Node_Object *expansion)
{
    Node_Object *copy = DetachedCopy(sum);
    SimplifyPrivately(rules, copy);
    bool equal = false;
    bool rewrite = false;
    MatchFactors(copy, expansion, 0, equal, rewrite);
    const bool same = equal && expansion->factorFlag;
    Node_Object::DeleteSubtree(copy);
    return same;
}

// The sum is (A + B)^n for the roots found in it.
bool IsBinomialPower(FactoringRules &rules, const Node_Object *sum, const PowerRoots &found)
{
    Node_Object *expansion = BinomialExpansion(rules, found, sum->childCount - 1);
    const bool same = HasValueOf(rules, sum, expansion);
    Node_Object::DeleteSubtree(expansion);
    return same;
}

// The expansion compared with the sum as it stands: null when they differ,
// else the expansion, in a negated bracket when the sum is its negation.
// rewrite tells whether the sum reads differently.
Node_Object *MatchedForm(const Node_Object *sum, Node_Object *expansion, bool &rewrite)
{
    bool equal = false;
    rewrite = false;
    MatchFactors(sum, expansion, 0, equal, rewrite);
    if (!equal) {
        Node_Object::DeleteSubtree(expansion);
        return nullptr;
    }
    if (!expansion->factorFlag) {
        expansion = InBracket(expansion);
        expansion->sign = '-';
    }
    return expansion;
}

// The sum in the expansion order of (A + B)^n, or null.
Node_Object *MatchBinomialPowerExpansion(FactoringRules &rules, const Node_Object *sum,
                                         bool &rewrite)
{
    PowerRoots found;
    if (!FindPowerTerms(rules, sum, 2, found))
        return nullptr;
    return MatchedForm(sum, BinomialExpansion(rules, found, sum->childCount - 1), rewrite);
}

// The roots A, B, C of a trinomial square, B and C with the signs that
// make the sum (or its negation) the expansion; the expansion in expansion
// is the matched form (see MatchedForm), or null.
bool FindTrinomialRoots(FactoringRules &rules, const Node_Object *sum, PowerRoots &found,
                        Node_Object **expansion, bool &rewrite)
{
    if (!FindPowerTerms(rules, sum, 3, found))
        return false;
    for (int signs = 0; signs < 4; ++signs) {
        found.roots[1]->sign = signs & 1 ? '-' : '+';
        found.roots[2]->sign = signs & 2 ? '-' : '+';
        Node_Object *matched = MatchedForm(sum, TrinomialExpansion(rules, found), rewrite);
        if (!matched)
            continue;
        if (expansion)
            *expansion = matched;
        else
            Node_Object::DeleteSubtree(matched);
        return true;
    }
    return false;
}

// A^2 + 2·A·B + B^2 with A and B written as bases.
Node_Object *BuildExplicitBinomialSquare(const PowerRoots &found)
{
    const Node_Object *a = found.roots[0];
    const Node_Object *b = found.roots[1];
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, a->owner);
    AppendChild(sum, SquareOf(a));
    AppendChild(sum, DoubleProduct(a, b));
    AppendChild(sum, SquareOf(b));
    return sum;
}

// The factors of a term, brackets around single factors dropped, appended
// to the product without signs.
void AppendFactors(Node_Object *product, const Node_Object *term)
{
    const Node_Object *inner = ThroughAnyBracket(term);
    if (IsMultiply(inner)) {
        for (const Node_Object *factor = inner->firstChild; factor; factor = factor->next)
            AppendFactors(product, factor);
        return;
    }
    Node_Object *copy = DetachedCopy(IsPlus(inner) ? term : inner);
    copy->sign = '+';
    AppendChild(product, copy);
}

// The term that completes a square: √(P·Q), with doubled 2·√(P·Q),
// simplified; null unless it is a perfect square.
Node_Object *BuildCompletingTerm(FactoringRules &rules, const Node_Object *p, const Node_Object *q,
                                 bool doubled)
{
    Tree_Object *line = p->owner;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    AppendFactors(product, p);
    AppendFactors(product, q);
    auto *radical = new Root_Object(line, false);
    AppendChild(radical, product);
    AppendChild(radical, new Value_Object(2.0, line));
    radical->indexVisible = false;
    Node_Object *term = radical;
    if (doubled) {
        term = NodeBuilder::Operator(NodeType::Multiply, line);
        AppendChild(term, new Value_Object(2.0, line));
        AppendChild(term, radical);
    }
    SimplifyPrivately(rules, term);
    if (term && term->sign == '+' && IsPerfectPowerTerm(rules, term, 2).ok)
        return term;
    Node_Object::DeleteSubtree(term);
    return nullptr;
}

// Some term of the sum reads as the given term, up to the order of its
// factors: 2·A·B shows that A and B are written out already.
bool HasTerm(const Node_Object *sum, Node_Object *wanted)
{
    for (const Node_Object *term = sum->firstChild; term; term = term->next) {
        bool equal = false;
        bool rewrite = false;
        MatchFactors(term, wanted, 0, equal, rewrite);
        if (equal && wanted->factorFlag && term->sign == wanted->sign)
            return true;
    }
    return false;
}

// The node moves to stand right after after (first when null).
void MoveAfter(Node_Object *node, Node_Object *after)
{
    Node_Object *parent = node->parent;
    Node_Object::Unlink(node, false);
    node->next = node->previous = nullptr;
    Node_Object::InsertChildAfter(node, parent, after);
}

// (A + B + ...)^n takes the sum's place as a step; sum follows it.
void ReplaceByPower(FactoringRules &rules, Node_Object *&sum, const PowerRoots &found, int n,
                    const char *rule, int level, const StepText &text)
{
    RewriteStep step(*rules.context, sum, rule, level);
    Node_Object *power = BuildSumPower(found.roots, n);
    step.Replace(sum, power, text);
    sum = power;
}

} // namespace

void ArrangeForSquareOrCube(FactoringRules &rules, Node_Object *&sum, bool trinomialMode,
                            bool &changed)
{
    changed = false;
    if (!trinomialMode && sum->childCount > 4) {
        sum->mark = NodeMark::ArrangeQuadraticTrinomial;
        return;
    }
    if (sum->childCount == 2) {
        sum->mark = NodeMark::CompleteSumOfSquares;
        return;
    }
    bool rewrite = false;
    Node_Object *arranged = nullptr;
    if (trinomialMode) {
        PowerRoots found;
        FindTrinomialRoots(rules, sum, found, &arranged, rewrite);
    } else {
        arranged = MatchBinomialPowerExpansion(rules, sum, rewrite);
    }
    if (!arranged) {
        // A square whose terms are already written out in part
        // ((2·x)^2 + 2·(2·x)·3 + 9) matches only by value.
        PowerRoots found;
        const bool written = !trinomialMode && FindPowerTerms(rules, sum, 2, found) &&
                             IsBinomialPower(rules, sum, found);
        sum->mark =
            written ? NodeMark::WriteSquareTermsExplicitly : NodeMark::ArrangeQuadraticTrinomial;
        return;
    }
    if (!rewrite) {
        Node_Object::DeleteSubtree(arranged);
        sum->mark = NodeMark::WriteSquareTermsExplicitly;
        return;
    }
    // Written in expansion order: x^2 + y^2 + 2·x·y → x^2 + 2·x·y + y^2.
    RewriteStep step(*rules.context, sum,
                     trinomialMode ? "ArrangeTrinomialSquare" : "ArrangeBinomialPower",
                     kArrangeLevel);
    const char sign = arranged->sign == sum->sign ? '+' : '-';
    ClearDoneFlags(arranged);
    ThroughAnyBracket(arranged)->mark = NodeMark::WriteSquareTermsExplicitly;
    // The negated expansion keeps its own minus in the sum's place.
    ReplaceSubtree(sum, arranged);
    arranged->sign = sign;
    step.Record(arranged, [trinomialMode](Explanation &text) {
        if (trinomialMode)
            ExplanationFactorize::ArrangeTrinomialSquare(text);
        else
            ExplanationFactorize::ArrangeBinomialPower(text);
    });
    sum = arranged;
    changed = true;
}

void WriteSquareTermsExplicitly(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (sum->childCount == 4) {
        sum->mark = NodeMark::FactorBinomialPower;
        return;
    }
    PowerRoots found;
    if (sum->childCount != 3 || !FindPowerTerms(rules, sum, 2, found)) {
        sum->mark = NodeMark::ArrangeQuadraticTrinomial;
        return;
    }
    Node_Object *explicitSquare = BuildExplicitBinomialSquare(found);
    bool equal = false;
    bool rewrite = false;
    MatchFactors(sum, explicitSquare, 0, equal, rewrite);
    if ((equal && explicitSquare->factorFlag) || HasTerm(sum, explicitSquare->firstChild->next)) {
        Node_Object::DeleteSubtree(explicitSquare);
        sum->mark = NodeMark::FactorBinomialPower;
        return;
    }
    if (!IsBinomialPower(rules, sum, found)) {
        Node_Object::DeleteSubtree(explicitSquare);
        sum->mark = NodeMark::ArrangeQuadraticTrinomial;
        return;
    }
    // 9·x^2 + 12·x·y + 4·y^2 → (3·x)^2 + 2·(3·x)·(2·y) + (2·y)^2
    RewriteStep step(*rules.context, sum, "MakeBinomialTermsExplicit", kExplicitLevel);
    explicitSquare->mark = NodeMark::FactorBinomialPower;
    step.Replace(sum, explicitSquare,
                 [](Explanation &text) { ExplanationFactorize::MakeBinomialTermsExplicit(text); });
    sum = explicitSquare;
    changed = true;
}

void FactorBinomialPower(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    PowerRoots found;
    if ((sum->childCount != 3 && sum->childCount != 4) || !FindPowerTerms(rules, sum, 2, found) ||
        !IsBinomialPower(rules, sum, found)) {
        sum->mark = NodeMark::ArrangeQuadraticTrinomial;
        return;
    }
    // A^2 + 2·A·B + B^2 → (A + B)^2; A^3 + 3·A^2·B + 3·A·B^2 + B^3 → (A + B)^3
    ReplaceByPower(rules, sum, found, sum->childCount - 1, "FactorBinomialPower",
                   kBinomialPowerLevel,
                   [](Explanation &text) { ExplanationFactorize::BinomialPower(text); });
    changed = true;
}

void TryTrinomialSquare(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (sum->childCount != 6) {
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    ArrangeForSquareOrCube(rules, sum, true, changed);
    Node_Object *inner = ThroughAnyBracket(sum);
    if (IsPlus(inner) && inner->mark == NodeMark::WriteSquareTermsExplicitly)
        inner->mark = NodeMark::FactorTrinomialSquare;
    else
        sum->mark = NodeMark::RearrangeThreeThree;
}

void FactorTrinomialSquare(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    PowerRoots found;
    Node_Object *expansion = nullptr;
    bool rewrite = false;
    if (sum->childCount != 6 || !FindTrinomialRoots(rules, sum, found, &expansion, rewrite) ||
        IsParenthesis(expansion)) {
        Node_Object::DeleteSubtree(expansion);
        sum->mark = NodeMark::RearrangeThreeThree;
        return;
    }
    Node_Object::DeleteSubtree(expansion);
    // A^2 + B^2 + C^2 + 2·A·B + 2·B·C + 2·A·C → (A + B + C)^2
    ReplaceByPower(rules, sum, found, 2, "FactorTrinomialSquare", kTrinomialSquareLevel,
                   [](Explanation &text) { ExplanationFactorize::TrinomialSquare(text); });
    changed = true;
}

void CompleteSumOfSquares(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    Node_Object *first = sum->firstChild;
    Node_Object *last = sum->lastChild;
    Node_Object *term = sum->childCount == 2 && first->sign == last->sign
                            ? BuildCompletingTerm(rules, first, last, true)
                            : nullptr;
    if (!term) {
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    // A^2 + B^2 → A^2 + 2·A·B + B^2 − 2·A·B
    RewriteStep step(*rules.context, sum, "CompleteSumOfSquares", kCompletingTermLevel);
    Node_Object *copy = DetachedCopy(term);
    if (first->sign == '+')
        copy->sign = '-';
    else
        term->sign = '-';
    Node_Object::InsertChildAfter(term, sum, first);
    Node_Object::InsertChildAfter(copy, sum, last);
    ClearDoneFlags(sum);
    sum->mark = NodeMark::FactorSquarePlusOne;
    step.Record(sum, [](Explanation &text) {
        ExplanationFactorize::AddSubtractSquareCompletingTerm(text);
    });
    changed = true;
}

void CompleteTrinomialSquare(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (sum->childCount != 3 || sum->firstChild->sign != sum->lastChild->sign ||
        sum->firstChild->sign != sum->firstChild->next->sign) {
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    Node_Object *t1 = sum->firstChild;
    Node_Object *t2 = t1->next;
    Node_Object *t3 = sum->lastChild;
    Node_Object *const pairs[3][3] = {{t1, t2, t3}, {t1, t3, t2}, {t2, t3, t1}};
    Node_Object *term = nullptr;
    Node_Object *rest = nullptr;
    for (const auto &pair : pairs) {
        term = BuildCompletingTerm(rules, pair[0], pair[1], false);
        rest = pair[2];
        if (term)
            break;
    }
    bool equal = false;
    bool rewrite = false;
    if (term)
        MatchFactors(rest, term, 0, equal, rewrite);
    if (!term || !equal || !term->factorFlag) {
        Node_Object::DeleteSubtree(term);
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    // A^2 + A·B + B^2 → A^2 + A·B + B^2 + A·B − A·B
    RewriteStep step(*rules.context, sum, "AddSubtractCompletingTerm", kCompletingTermLevel);
    Node_Object *copy = DetachedCopy(term);
    if (t1->sign == '+')
        copy->sign = '-';
    else
        term->sign = '-';
    if (rest != t2)
        MoveAfter(rest, sum->firstChild == rest ? rest->next : sum->firstChild);
    Node_Object::InsertChildAfter(term, sum, sum->lastChild);
    Node_Object::InsertChildAfter(copy, sum, term);
    ClearDoneFlags(sum);
    sum->mark = NodeMark::MovePositiveLikeTerm;
    step.Record(sum,
                [](Explanation &text) { ExplanationFactorize::AddSubtractCompletingTerm(text); });
    changed = true;
}

void MovePositiveLikeTerm(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (sum->childCount != 5) {
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    // P + R + Q + T − T → P + R + T + Q − T
    RewriteStep step(*rules.context, sum, "GroupPositiveLikeTerms", kCompletingTermLevel);
    MoveAfter(sum->lastChild->previous, sum->firstChild->next);
    sum->mark = NodeMark::CombineCompletingTerms;
    step.Record(sum, [](Explanation &text) { ExplanationFactorize::GroupPositiveLikeTerms(text); });
    changed = true;
}

void CombineCompletingTerms(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    Node_Object *rest = sum->childCount == 5 ? sum->firstChild->next : nullptr;
    Node_Object *term = rest ? rest->next : nullptr;
    bool equal = false;
    bool rewrite = false;
    if (term)
        MatchFactors(rest, term, 0, equal, rewrite);
    if (!term || !equal || !term->factorFlag || rest->sign != term->sign) {
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    // P + R + T + Q − T → P + 2·T + Q − T, R equal to T
    RewriteStep step(*rules.context, sum, "CombineGroupedLikeTerms", kCombineLevel);
    RemoveSubtree(rest);
    Tree_Object *line = sum->owner;
    if (IsValue(term)) {
        auto *number = static_cast<Value_Object *>(term);
        number->value *= 2.0;
        number->UpdateText();
    } else if (IsMultiply(term) && IsValue(term->firstChild)) {
        auto *number = static_cast<Value_Object *>(term->firstChild);
        number->value *= 2.0;
        number->UpdateText();
    } else if (IsMultiply(term)) {
        Node_Object::InsertChildAfter(new Value_Object(2.0, line), term, nullptr);
    } else {
        const char sign = term->sign;
        Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
        MoveUnder(term, product);
        AppendChild(product, new Value_Object(2.0, line));
        AppendChild(product, term);
        product->sign = sign;
    }
    ClearDoneFlags(sum);
    sum->mark = NodeMark::RearrangeTwoTwo;
    step.Record(sum,
                [](Explanation &text) { ExplanationFactorize::CombineGroupedLikeTerms(text); });
    changed = true;
}
