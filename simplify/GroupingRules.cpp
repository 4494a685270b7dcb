// Factoring by grouping: sums of four, five and six terms rearranged and split into groups that
// factor, and constant terms bracketed.
#include "simplify/GroupingRules.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationFactorize.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/FactoringRules.h"
#include "simplify/GroupFactoring.h"
#include "simplify/NodePosition.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/ProductRules.h"
#include "simplify/QuadraticTrinomialRules.h"
#include "simplify/QuietWork.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TermOrders.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "simplify/VariableTerms.h"

#include <functional>
#include <vector>

namespace {

constexpr int kRearrangeLevel = 2;
constexpr int kGroupingLevel = 4;

// The limits of the group loops: the states a group's own factoring may
// run through before the loop lets it be.
constexpr NodeMark kFirstGroupLimit = NodeMark::ArrangeQuadraticTrinomial;
constexpr NodeMark kSecondGroupLimit = NodeMark::ArrangeSquareOrCube;
constexpr NodeMark kThreeThreeLimit = NodeMark::RearrangeTwoTwo;
// A group loop runs at most this many methods.
constexpr int kMaxGroupMethods = 32;
// The problem's quadratic methods.
constexpr int kFactoringMethod = 0;
constexpr int kFormulaMethod = 2;
// Factoring does not start over on a sum in the middle of a pass.
constexpr int kSumFactoringStage = 6;

using OrderTest = std::function<bool(FactoringRules &, const Node_Object *, const QString &)>;

// The identity order of n terms, "12..n": the groupings ask for it on
// every try, so it is cut from one string that is shared.
QString Identity(int n)
{
    static const QString kDigits = QStringLiteral("123456789");
    if (n <= 0)
        return QString();
    if (n <= kDigits.size())
        return kDigits.left(n);
    QString order = kDigits;
    for (int i = kDigits.size() + 1; i <= n; ++i)
        order += QString::number(i);
    return order;
}

Node_Object *ChildAt(Node_Object *node, int index)
{
    Node_Object *child = node ? node->firstChild : nullptr;
    for (int i = 0; child && i < index; ++i)
        child = child->next;
    return child;
}

// The group's bracket gives way to its content, which takes '-' when its
// sign and the bracket's differ: a group whose minus went outside, as
// -(1 + x^3) does, keeps it.
Node_Object *UnwrapGroup(Node_Object *bracket)
{
    if (!IsParenthesis(bracket) || !bracket->firstChild)
        return bracket;
    Node_Object *content = Unlinked(bracket->firstChild);
    const char sign = bracket->sign != content->sign ? '-' : '+';
    ReplaceSubtree(bracket, content);
    content->sign = sign;
    return content;
}

// A group still holding a sum is done; a common factor taken out has its
// quotient finished, so that the groups show the factor they share, and
// leaves its bracket.
void FinishGroup(FactoringRules &rules, Node_Object *bracket)
{
    Node_Object *content = bracket->firstChild;
    if (IsPlus(content)) {
        bracket->done = true;
        return;
    }
    Node_Object *quotient = IsMultiply(content) ? content->lastChild : nullptr;
    if (IsParenthesis(quotient) && quotient->firstChild) {
        Node_Object *inner = quotient->firstChild;
        SimplifyQuietly(rules, inner, StepPurpose::NoSumFactoring);
    }
    UnwrapGroup(bracket);
}

// The dispatcher on a group's content, one method a call once a method
// has changed it, while the content is a sum whose state is within limit;
// then the group is finished.
void FactorGroupByDispatcher(FactoringRules &rules, Node_Object *bracket, NodeMark limit)
{
    if (!IsParenthesis(bracket) || !bracket->firstChild)
        return;
    Node_Object *content = bracket->firstChild;
    const NodeMark mode = rules.mode;
    rules.mode = limit;
    bool local = false;
    for (int runs = 0; runs < kMaxGroupMethods && IsPlus(content); ++runs) {
        RunFactoringMethods(rules, content, local);
        if (!local || !IsPlus(content) || content->mark > rules.mode)
            break;
    }
    rules.mode = mode;
    FinishGroup(rules, bracket);
}

// The bracketed sum a group's common factor left behind: the last factor
// of a product term; null for any other term.
Node_Object *GroupQuotient(Node_Object *term)
{
    if (!IsMultiply(term) || !IsParenthesis(term->lastChild) ||
        !IsPlus(term->lastChild->firstChild))
        return nullptr;
    return term->lastChild->firstChild;
}

// Each sum is the other with every term's sign toggled.
bool AreNegatedSums(const Node_Object *a, const Node_Object *b)
{
    if (a->childCount != b->childCount)
        return false;
    Node_Object *negated = DetachedCopy(b);
    FlipChildSigns(negated);
    Node_Object *copy = DetachedCopy(a);
    negated->sign = copy->sign = '+';
    const bool equal = EqualTrees(copy, negated);
    Node_Object::DeleteSubtree(copy);
    Node_Object::DeleteSubtree(negated);
    return equal;
}

// A copy of the sum whose terms have the number in their exponents split
// off as a trinomial's terms are read (2^(y + 2) − 1 → 4·2^y − 1); null
// when no term holds one.
Node_Object *WithNumberExponentsSplit(FactoringRules &rules, const Node_Object *sum)
{
    Node_Object *copy = DetachedCopy(sum);
    bool split = false;
    for (Node_Object *term = copy->firstChild; term;) {
        Node_Object *following = term->next;
        split = NormalizeTrinomialTerm(rules, term) || split;
        term = following;
    }
    if (split)
        return copy;
    Node_Object::DeleteSubtree(copy);
    return nullptr;
}

bool SameOrNegatedSums(const Node_Object *a, const Node_Object *b)
{
    return EqualTrees(const_cast<Node_Object *>(a), const_cast<Node_Object *>(b)) ||
           AreNegatedSums(a, b);
}

// The sum a group's common factor left and the sum another group holds
// are written alike where they differ only in a power's exponent holding
// a number: 2^y·(2^(y + 2) − 1) + (4·2^y − 1), whose first quotient the
// reduction wrote as one power of 2 (4·2^(2y)/2^y = 2^(y + 2)), shares
// 4·2^y − 1 as 2^y·(4·2^y − 1) + (4·2^y − 1) does.
void WriteGroupSumsAlike(FactoringRules &rules, Node_Object *grouped)
{
    for (Node_Object *term = grouped->firstChild->next; term; term = term->next) {
        Node_Object *shared = GroupQuotient(grouped->firstChild);
        if (!shared)
            return;
        Node_Object *other = GroupQuotient(term);
        if (!other && IsParenthesis(term) && IsPlus(term->firstChild))
            other = term->firstChild;
        if (!other || SameOrNegatedSums(shared, other))
            continue;
        Node_Object *sharedSplit = WithNumberExponentsSplit(rules, shared);
        Node_Object *otherSplit = WithNumberExponentsSplit(rules, other);
        if ((sharedSplit || otherSplit) && SameOrNegatedSums(sharedSplit ? sharedSplit : shared,
                                                             otherSplit ? otherSplit : other)) {
            if (sharedSplit)
                ReplaceSubtree(shared, sharedSplit);
            if (otherSplit)
                ReplaceSubtree(other, otherSplit);
            continue;
        }
        Node_Object::DeleteSubtree(sharedSplit);
        Node_Object::DeleteSubtree(otherSplit);
    }
}

// g·(−a + b) → −g·(a − b) when a − b is what the first group left: the
// common factor of a group with a leading minus comes out with it, so that
// the groups show the sum they share (x·(x − 3) − 2·(x − 3), not
// x·(x − 3) + 2·(−x + 3), whose quotient 2·(−x + 3)/(x − 3) the later
// passes add into one fraction with x instead of reducing it). A group
// with no common factor is that sum itself: (−x + 2) → −(x − 2) after
// x·(x − 2), and its terms are added up first where the sum shows only
// then: (−(x + 1) + 2) → −(x − 1) after (x + 1)·(x − 1).
void MatchGroupSigns(FactoringRules &rules, Node_Object *grouped)
{
    WriteGroupSumsAlike(rules, grouped);
    Node_Object *shared = GroupQuotient(grouped->firstChild);
    if (!shared)
        return;
    // The first group's own minus comes out with its common factor too:
    // −3x^2 − 3x is −3x·(x + 1), not 3x·(−x − 1), whose negative bracket
    // the factor the groups share would carry into the answer.
    if (AllChildrenNegative(shared)) {
        FlipChildSigns(shared);
        FlipSign(grouped->firstChild);
    }
    for (Node_Object *term = grouped->firstChild->next; term; term = term->next) {
        Node_Object *quotient = GroupQuotient(term);
        if (!quotient && IsParenthesis(term) && IsPlus(term->firstChild)) {
            quotient = term->firstChild;
            Node_Object *added = DetachedCopy(quotient);
            SimplifyQuietly(rules, added, StepPurpose::NoSumFactoring);
            if (!AreNegatedSums(shared, quotient) && IsPlus(added) && AreNegatedSums(shared, added))
                quotient = ReplaceSubtree(quotient, added);
            else
                Node_Object::DeleteSubtree(added);
        }
        if (!quotient || !AreNegatedSums(shared, quotient))
            continue;
        FlipChildSigns(quotient);
        FlipSign(term);
    }
}

// The second group of a 2+2 grouping is the sum the first group's common
// factor left, or its negation: that sum is the factor the groups share
// already (x^2·(x^2 − 4) − x^2 + 4), where the group's own factors, (2 −
// x)·(2 + x), would share none with the first group's.
bool IsFirstGroupQuotient(const Node_Object *grouped)
{
    const Node_Object *shared = GroupQuotient(grouped->firstChild);
    const Node_Object *bracket = grouped->lastChild;
    if (!shared || !IsParenthesis(bracket) || !IsPlus(bracket->firstChild))
        return false;
    const Node_Object *content = bracket->firstChild;
    return EqualTrees(const_cast<Node_Object *>(shared), const_cast<Node_Object *>(content)) ||
           AreNegatedSums(shared, content);
}

// g·(a^2 + 2·a·b + b^2) + c → g·(a + b)^2 + c, in the place of the first
// group: the square the order test found behind the common factor the
// group loop stops at. Left there, x^2·(9x^2 − 12x + 4) − 16 is no
// difference of squares, and multiplying out brings the four terms back.
// content is a copy of the group's sum, bracketSign its bracket's sign.
void SquareAfterCommonFactor(FactoringRules &rules, Node_Object *grouped, Node_Object *&content,
                             char bracketSign)
{
    bool squared = false;
    FactorGroupAsBinomialSquare(rules, content, squared);
    if (!squared || !IsMultiply(content))
        return;
    const char sign = bracketSign != content->sign ? '-' : '+';
    ReplaceSubtree(grouped->firstChild, content);
    content->sign = sign;
    content = nullptr;
}

// The three-term sum is A·R^2 + B·R + C in one of the orders, tried on a
// copy; with factorable, only when its discriminant is a perfect square.
bool MatchesTrinomial(FactoringRules &rules, const Node_Object *sum, const QStringList &orders,
                      bool factorable)
{
    if (!IsPlus(sum) || sum->childCount != 3)
        return false;
    Node_Object *copy = DetachedCopy(sum);
    // A copy below the rebuilding states is only tested, never rebuilt.
    copy->mark = NodeMark::FirstFactoring;
    bool found = false;
    for (int i = 0; i < orders.size() && !found; ++i) {
        Node_Object *discriminant = nullptr;
        bool needsExplicit = false;
        MatchQuadraticTrinomial(rules, copy, discriminant, orders.at(i), factorable, found,
                                needsExplicit, i);
        Node_Object::DeleteSubtree(discriminant);
    }
    Node_Object::DeleteSubtree(copy);
    return found;
}

// Whatever its discriminant: the formula finds its roots.
bool IsQuadraticTrinomial(FactoringRules &rules, const Node_Object *sum, const QStringList &orders)
{
    return MatchesTrinomial(rules, sum, orders, false);
}

bool IsFactorableTrinomial(FactoringRules &rules, const Node_Object *sum, const QStringList &orders)
{
    return MatchesTrinomial(rules, sum, orders, true);
}

// The groups of the sum that no longer hold a sum give way to their
// content; true when one did.
bool UnwrapFactoredGroups(Node_Object *sum)
{
    bool unwrapped = false;
    for (Node_Object *term = sum->firstChild; term;) {
        Node_Object *following = term->next;
        if (IsParenthesis(term) && term->firstChild && !IsPlus(term->firstChild)) {
            UnwrapGroup(term);
            unwrapped = true;
        }
        term = following;
    }
    return unwrapped;
}

// A product's brackets and nested products removed.
void FlattenTerm(NodeSimplifier &simplifier, Node_Object *term)
{
    if (!IsMultiply(term))
        return;
    bool flattened = false;
    RemoveProductParentheses(simplifier, term, flattened);
}

// The terms of a bracketed sum standing with a '+' in the sum take its
// place: the pair (x^2 + 2x) - 3 of (x^2 + 2x)^2 - 3(x^2 + 2x) + (x^2 + 2x)
// - 3 reads x^2 + 2x - 3, as the bracket the other pair's common factor
// leaves does, and the two are seen to share it.
// A whole number times a bracketed sum does too, each term taking the
// number: the pair 2(x^2 - 2x) - 3 of 2(x^2 - 2x)^2 - 3(x^2 - 2x) +
// 2(x^2 - 2x) - 3 reads 2x^2 - 4x - 3.
void OpenBracketedSums(Node_Object *sum)
{
    std::vector<Node_Object *> terms;
    bool opened = false;
    while (sum->firstChild) {
        Node_Object *term = Unlinked(sum->firstChild);
        if (IsParenthesis(term) && term->sign == '+' && IsPlus(term->firstChild) &&
            term->firstChild->sign == '+') {
            Node_Object *inner = term->firstChild;
            while (inner->firstChild)
                terms.push_back(Unlinked(inner->firstChild));
            Node_Object::DeleteSubtree(term);
            opened = true;
        } else if (IsMultiply(term) && term->childCount == 2 && IsValue(term->firstChild) &&
                   term->firstChild->sign == '+' && IsWholeNumber(ValueOf(term->firstChild)) &&
                   IsParenthesis(term->lastChild) && term->lastChild->sign == '+' &&
                   IsPlus(term->lastChild->firstChild) &&
                   term->lastChild->firstChild->sign == '+') {
            const double number = ValueOf(term->firstChild);
            Node_Object *inner = term->lastChild->firstChild;
            while (inner->firstChild) {
                Node_Object *part = Unlinked(inner->firstChild);
                const char sign = part->sign == term->sign ? '+' : '-';
                part->sign = '+';
                // 2·(2x) is 4x, as the other pair's quotient reads it.
                Node_Object *lead = IsMultiply(part) ? part->firstChild : part;
                Node_Object *product = part;
                if (IsValue(lead) && lead->sign == '+') {
                    auto *value = static_cast<Value_Object *>(lead);
                    value->value *= number;
                    value->UpdateText();
                } else {
                    product = NumberTimes(number, part);
                }
                product->sign = sign;
                terms.push_back(product);
            }
            Node_Object::DeleteSubtree(term);
            opened = true;
        } else {
            terms.push_back(term);
        }
    }
    for (Node_Object *term : terms)
        AppendChild(sum, term);
    if (opened) {
        // The pair is the common factor to come, not a sum to factor first.
        ClearDoneFlags(sum);
        sum->mark = NodeMark::Plain;
    }
}

// Each pair of a 2+2 grouping factored to its end: its common factor, and
// a difference or sum of powers behind it (2x^2 - 2x^4 → 2x^2·(1 - x)·(1 +
// x)), or the pair as a difference or sum of powers; then the signs of the
// pairs matched.
void FactorPairsThrough(FactoringRules &rules, Node_Object *grouped)
{
    NodeSimplifier simplifier(rules.context);
    for (int group = 0; group < 2; ++group) {
        Node_Object *bracket = ChildAt(grouped, group);
        Node_Object *content = bracket->firstChild;
        if (!IsPlus(content))
            continue;
        // A pair whose sum the simplification behind its common factor
        // factored already, 2·(x + 1)·(x^2 − x + 1) for 2 + 2x^3 where the
        // problem was factored by hand, leaves its bracket as a factored
        // pair does: kept, its product would hide the factors it holds.
        const bool factored = FactorGroupAsPowerDifference(rules, content);
        if (factored || !IsPlus(bracket->firstChild))
            FlattenTerm(simplifier, UnwrapGroup(bracket));
        else
            OpenBracketedSums(bracket->firstChild);
    }
    MatchGroupSigns(rules, grouped);
}

// The groups of the sum have a common factor to take out, asked of a copy.
bool GroupsShareFactor(FactoringRules &rules, const Node_Object *grouped)
{
    Node_Object *copy = DetachedCopy(grouped);
    const bool shared = QuietTakeOutGCF(rules, copy) && IsMultiply(copy);
    Node_Object::DeleteSubtree(copy);
    return shared;
}

// --- The order tests, each on a grouped copy --------------------------------

// 2+2: each pair factored through, then the pairs share a common factor.
bool TestTwoTwoOrder(FactoringRules &rules, const Node_Object *sum, const QString &order)
{
    Node_Object *copy = MakeGroupedCopy(rules, sum, order, QStringLiteral("22"));
    FactorPairsThrough(rules, copy);
    const bool found = GroupsShareFactor(rules, copy);
    Node_Object::DeleteSubtree(copy);
    return found;
}

// 3+1: the first three terms the square of a binomial, and the whole a
// difference of two squares.
bool TestSquarePlusOneOrder(FactoringRules &rules, const Node_Object *sum, const QString &order)
{
    Node_Object *copy = MakeGroupedCopy(rules, sum, order, QStringLiteral("31"));
    Node_Object *content = copy->firstChild->firstChild;
    bool found = false;
    FactorGroupAsBinomialSquare(rules, content, found);
    if (found) {
        UnwrapGroup(copy->firstChild);
        UnwrapGroup(copy->lastChild);
        TryPowerDifference(rules, copy);
        found = IsMultiply(copy);
    }
    Node_Object::DeleteSubtree(copy);
    return found;
}

// 3+2: the square of a binomial, and a pair that factors to the same
// common factor.
bool TestThreeTwoOrder(FactoringRules &rules, const Node_Object *sum, const QString &order)
{
    Node_Object *copy = MakeGroupedCopy(rules, sum, order, QStringLiteral("32"));
    Node_Object *content = copy->firstChild->firstChild;
    bool found = false;
    FactorGroupAsBinomialSquare(rules, content, found);
    if (found) {
        UnwrapGroup(copy->firstChild);
        Node_Object *pair = copy->lastChild->firstChild;
        found = false;
        if (TryPowerDifference(rules, pair) || QuietFactorOutGCF(rules, pair)) {
            UnwrapGroup(copy->lastChild);
            found = QuietTakeOutGCF(rules, copy);
        }
    }
    Node_Object::DeleteSubtree(copy);
    return found;
}

// 3+3: a common factor out of each group, then one common to both.
bool TestThreeThreeOrder(FactoringRules &rules, const Node_Object *sum, const QString &order)
{
    Node_Object *copy = MakeGroupedCopy(rules, sum, order, QStringLiteral("33"));
    bool found = false;
    Node_Object *first = copy->firstChild->firstChild;
    if (QuietFactorOutGCF(rules, first)) {
        SimplifyQuietly(rules, first, StepPurpose::Simplify);
        UnwrapGroup(copy->firstChild);
        Node_Object *second = copy->lastChild->firstChild;
        if (QuietFactorOutGCF(rules, second)) {
            SimplifyQuietly(rules, second, StepPurpose::Simplify);
            UnwrapGroup(copy->lastChild);
        }
        found = QuietTakeOutGCF(rules, copy);
    }
    Node_Object::DeleteSubtree(copy);
    return found;
}

// 3+2+1: the square of a binomial, a pair with a common factor, and the
// three parts a quadratic trinomial.
bool TestThreeTwoOneOrder(FactoringRules &rules, const Node_Object *sum, const QString &order)
{
    Node_Object *copy = MakeGroupedCopy(rules, sum, order, QStringLiteral("321"));
    Node_Object *content = copy->firstChild->firstChild;
    bool found = false;
    FactorGroupAsBinomialSquare(rules, content, found);
    if (found) {
        Node_Object *pair = ChildAt(copy, 1)->firstChild;
        if (QuietFactorOutGCF(rules, pair))
            SimplifyQuietly(rules, pair, StepPurpose::Simplify);
        UnwrapFactoredGroups(copy);
        found = IsFactorableTrinomial(rules, copy, {QStringLiteral("123")});
    }
    Node_Object::DeleteSubtree(copy);
    return found;
}

// Marks one quiet grouping in the context for its lifetime.
class QuietGrouping
{
public:
    explicit QuietGrouping(StepContext &pass) : context(pass) { ++context.quietGroupings; }
    ~QuietGrouping() { --context.quietGroupings; }
    QuietGrouping(const QuietGrouping &) = delete;
    QuietGrouping &operator=(const QuietGrouping &) = delete;

private:
    StepContext &context;
};

// The first order of the list that passes the test, tried quietly; empty
// when none does, and inside another quiet grouping, whose simplification
// may have brought back the sum being grouped. A sum of numbers and
// radicals of numbers (a value put back into its equation) is not
// searched: its like radicals are combined, not grouped, and each order
// tried would multiply out and simplify its large terms anew.
QString FirstPassingOrder(FactoringRules &rules, const Node_Object *sum, const QStringList &orders,
                          const OrderTest &test)
{
    if (rules.context->quietGroupings > 0)
        return QString();
    if (!ContainsNonConstant(sum) && ContainsRoot(sum))
        return QString();
    QuietGrouping search(*rules.context);
    QuietWork quiet(*rules.context);
    for (const QString &order : orders) {
        if (test(rules, sum, order))
            return order;
    }
    return QString();
}

// The order found is applied to the real sum; a step only when it moved a term.
void ApplyFoundOrder(FactoringRules &rules, Node_Object *sum, const QString &order,
                     const char *rule, const StepText &text, bool &changed)
{
    RewriteStep step(*rules.context, sum, rule, kRearrangeLevel);
    bool moved = false;
    ApplyTermOrder(sum, order, moved);
    if (!moved)
        return;
    changed = true;
    step.Record(sum, text);
}

// The orders of four, five and six terms, made once: the list is the
// same on every try.
const QStringList &OrdersOf(int terms)
{
    static const auto kOrders = [] {
        std::vector<QStringList> lists(7);
        for (int n = 4; n <= 6; ++n)
            TermOrders(lists[static_cast<size_t>(n)], Identity(n));
        return lists;
    }();
    return kOrders.at(static_cast<size_t>(terms));
}

} // namespace

Node_Object *MakeGroupedCopy(FactoringRules &rules, const Node_Object *sum, const QString &order,
                             const QString &sizes)
{
    Node_Object *copy = DetachedCopy(sum);
    bool moved = false;
    ApplyTermOrder(copy, order, moved);
    GroupTermsBySizes(rules, copy, sizes);
    return copy;
}

void RearrangeTwoTwo(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (sum->childCount != 4) {
        sum->mark = NodeMark::RearrangeThreeTwo;
        return;
    }
    NodeMark next = NodeMark::TryConstantGroup;
    const QString order =
        FirstPassingOrder(rules, sum, OrdersOf(4),
                          [&next](FactoringRules &r, const Node_Object *s, const QString &o) {
                              if (TestTwoTwoOrder(r, s, o)) {
                                  next = NodeMark::FactorTwoTwo;
                                  return true;
                              }
                              if (TestSquarePlusOneOrder(r, s, o)) {
                                  next = NodeMark::FactorSquarePlusOne;
                                  return true;
                              }
                              return false;
                          });
    if (!order.isEmpty()) {
        if (next == NodeMark::FactorTwoTwo)
            ApplyFoundOrder(
                rules, sum, order, "RearrangeTwoTwo",
                [](Explanation &e) { ExplanationFactorize::GroupingRearrangeTwoTwo(e); }, changed);
        else
            ApplyFoundOrder(
                rules, sum, order, "RearrangeTwoTwo",
                [](Explanation &e) { ExplanationFactorize::GroupingRearrangePerfectSquare(e); },
                changed);
    }
    sum->mark = next;
}

void FactorGroupsOfFour(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    const bool twoTwo = sum->mark == NodeMark::FactorTwoTwo;
    StepContext &context = *rules.context;
    RewriteStep step(context, sum, "FactorGroupsOfFour", kGroupingLevel);
    Node_Object *grouped = MakeGroupedCopy(rules, sum, Identity(sum->childCount),
                                           twoTwo ? QStringLiteral("22") : QStringLiteral("31"));
    bool shared = true;
    {
        QuietGrouping quiet(context);
        const bool saved = context.SuspendExplain();
        // The square behind a common factor is looked for in 3+1 groupings only.
        Node_Object *firstGroup = twoTwo ? nullptr : DetachedCopy(grouped->firstChild->firstChild);
        const char bracketSign = grouped->firstChild->sign;
        FactorGroupByDispatcher(rules, grouped->firstChild, kFirstGroupLimit);
        if (!twoTwo && GroupQuotient(grouped->firstChild))
            SquareAfterCommonFactor(rules, grouped, firstGroup, bracketSign);
        Node_Object::DeleteSubtree(firstGroup);
        if (twoTwo) {
            if (IsFirstGroupQuotient(grouped))
                FinishGroup(rules, grouped->lastChild);
            else
                FactorGroupByDispatcher(rules, grouped->lastChild, kSecondGroupLimit);
            MatchGroupSigns(rules, grouped);
            // The group loops stop at a pair's common factor; where the
            // factor the pairs share lies behind it, as the order test found
            // it, the pairs are factored through as the test did. Left at
            // 2x^2·(-x^2 + 1) + (-x - 1) the groups share nothing, and the
            // next pass multiplies them out into the four terms again.
            if (!GroupsShareFactor(rules, grouped)) {
                Node_Object::DeleteSubtree(grouped);
                grouped =
                    MakeGroupedCopy(rules, sum, Identity(sum->childCount), QStringLiteral("22"));
                FactorPairsThrough(rules, grouped);
                shared = GroupsShareFactor(rules, grouped);
            }
        } else {
            UnwrapGroup(grouped->lastChild);
        }
        context.ResumeExplain(saved);
    }
    // Groups that share no factor are not offered: the sum stays as it
    // was and the chain goes on past the grouping.
    if (!shared) {
        Node_Object::DeleteSubtree(grouped);
        sum->mark = NodeMark::TryConstantGroup;
        return;
    }
    changed = true;
    grouped->mark = NodeMark::Grouped;
    grouped->stage = kSumFactoringStage;
    StepText text;
    if (twoTwo)
        text = [](Explanation &e) { ExplanationFactorize::GroupingTwoAndTwo(e); };
    else if (IsMultiply(grouped->firstChild))
        text = [](Explanation &e) { ExplanationFactorize::GroupingDifferenceOfSquaresGCF(e); };
    else
        text = [](Explanation &e) { ExplanationFactorize::GroupingDifferenceOfSquares(e); };
    sum = step.Replace(sum, grouped, text);
}

void RearrangeThreeTwo(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (sum->childCount != 5) {
        sum->mark = NodeMark::TryTrinomialSquare;
        return;
    }
    const QString order = FirstPassingOrder(rules, sum, OrdersOf(5), TestThreeTwoOrder);
    if (order.isEmpty()) {
        sum->mark = NodeMark::TryConstantGroup;
        return;
    }
    ApplyFoundOrder(
        rules, sum, order, "RearrangeThreeTwo",
        [](Explanation &e) { ExplanationFactorize::GroupingRearrangeThreeTwo(e); }, changed);
    sum->mark = NodeMark::FactorThreeTwo;
}

void FactorThreeTwo(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (sum->mark != NodeMark::FactorThreeTwo || sum->childCount != 5)
        return;
    StepContext &context = *rules.context;
    RewriteStep step(context, sum, "FactorThreeTwo", kGroupingLevel);
    Node_Object *grouped = MakeGroupedCopy(rules, sum, Identity(5), QStringLiteral("32"));
    bool squared = false;
    {
        QuietGrouping quiet(context);
        const bool saved = context.SuspendExplain();
        Node_Object *content = grouped->firstChild->firstChild;
        FactorGroupAsBinomialSquare(rules, content, squared);
        if (squared) {
            UnwrapGroup(grouped->firstChild);
            Node_Object *pair = grouped->lastChild->firstChild;
            if (!QuietFactorOutGCF(rules, pair))
                TryPowerDifference(rules, pair);
            UnwrapGroup(grouped->lastChild);
        }
        context.ResumeExplain(saved);
    }
    // A first group that is no square leaves the sum as it was.
    if (!squared) {
        Node_Object::DeleteSubtree(grouped);
        return;
    }
    changed = true;
    sum = step.Replace(sum, grouped,
                       [](Explanation &e) { ExplanationFactorize::GroupingThreeAndTwo(e); });
}

void RearrangeThreeThree(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    const QString order = sum->childCount == 6
                              ? FirstPassingOrder(rules, sum, OrdersOf(6), TestThreeThreeOrder)
                              : QString();
    if (order.isEmpty()) {
        sum->mark = NodeMark::RearrangeThreeTwoOne;
        return;
    }
    ApplyFoundOrder(
        rules, sum, order, "RearrangeThreeThree",
        [](Explanation &e) { ExplanationFactorize::GroupingRearrangeThreeThree(e); }, changed);
    sum->mark = NodeMark::FactorThreeThree;
}

void FactorThreeThree(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    if (sum->childCount != 6)
        return;
    StepContext &context = *rules.context;
    RewriteStep step(context, sum, "FactorThreeThree", kGroupingLevel);
    Node_Object *grouped = MakeGroupedCopy(rules, sum, Identity(6), QStringLiteral("33"));
    {
        QuietGrouping quiet(context);
        const bool saved = context.SuspendExplain();
        // One dispatcher call a group: the first method that changes it.
        for (Node_Object *bracket = grouped->firstChild; bracket;) {
            Node_Object *following = bracket->next;
            Node_Object *content = bracket->firstChild;
            const NodeMark mode = rules.mode;
            rules.mode = kThreeThreeLimit;
            bool local = false;
            if (IsPlus(content))
                RunFactoringMethods(rules, content, local);
            rules.mode = mode;
            if (IsMultiply(bracket->firstChild))
                FinishGroup(rules, bracket);
            bracket = following;
        }
        MatchGroupSigns(rules, grouped);
        context.ResumeExplain(saved);
    }
    changed = true;
    grouped->stage = kSumFactoringStage;
    sum = step.Replace(sum, grouped, [](Explanation &explanation) {
        ExplanationFactorize::GroupingThreeAndThree(explanation);
    });
}

void RearrangeThreeTwoOne(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    QStringList orders;
    ThreeTwoOneOrders(orders);
    const QString order = sum->childCount == 6
                              ? FirstPassingOrder(rules, sum, orders, TestThreeTwoOneOrder)
                              : QString();
    if (order.isEmpty()) {
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    ApplyFoundOrder(
        rules, sum, order, "RearrangeThreeTwoOne",
        [](Explanation &e) { ExplanationFactorize::GroupingRearrangeThreeTwoOne(e); }, changed);
    sum->mark = NodeMark::FactorThreeTwoOne;
}

void FactorThreeTwoOne(FactoringRules &rules, Node_Object *&sum)
{
    if (sum->childCount != 6)
        return;
    StepContext &context = *rules.context;
    {
        RewriteStep step(context, sum, "FactorThreeTwoOne", kGroupingLevel);
        GroupTermsBySizes(rules, sum, QStringLiteral("321"));
        step.Record(sum, [](Explanation &e) { ExplanationFactorize::GroupingThreeTwoOne(e); });
    }
    // The square of the first group is shown with its own steps.
    Node_Object *content = sum->firstChild->firstChild;
    const NodeMark mode = rules.mode;
    rules.mode = kFirstGroupLimit;
    for (int runs = 0; runs < kMaxGroupMethods && IsPlus(content); ++runs) {
        bool local = false;
        RunFactoringMethods(rules, content, local);
        if (!local)
            break;
    }
    rules.mode = mode;
    {
        RewriteStep step(context, sum, "FactorThreeTwoOne", kGroupingLevel);
        bool factored = false;
        Node_Object *pair = ChildAt(sum, 1);
        if (IsParenthesis(pair) && IsPlus(pair->firstChild)) {
            Node_Object *pairContent = pair->firstChild;
            factored = QuietFactorOutGCF(rules, pairContent);
        }
        // The factored groups leave their brackets, so that the three parts
        // read as a trinomial: (x + 1)^2 + 3·(x + 1) + 2.
        if (UnwrapFactoredGroups(sum) || factored)
            step.Record(
                sum, [](Explanation &e) { ExplanationFactorize::GroupingThreeTwoOneTrinomial(e); });
    }
    sum->mark = NodeMark::Grouped;
    sum->stage = kSumFactoringStage;
}

void TryConstantGroup(FactoringRules &rules, Node_Object *&sum, bool &changed)
{
    changed = false;
    StepContext &context = *rules.context;
    // A side of an equation solved by the formula; one whose quadratic
    // method is still Factoring counts as the formula would take it.
    const int method = context.problem->QuadraticMethod();
    const bool formula = IsType(sum->parent, NodeType::Equal) &&
                         (method == kFactoringMethod || method == kFormulaMethod);
    const QString name = context.SolveFor();
    if (!formula) {
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    // Terms of one power of the variable whose coefficients hold another
    // letter come together first: g·x + 8x → (g + 8)·x. Whether the
    // trinomial left has roots then is the formula's question, not a
    // factoring's.
    Node_Object *copy = DetachedCopy(sum);
    const bool gathered = GroupLikeVariableTerms(copy, name);
    int withVariable = 0;
    for (const Node_Object *term = copy->firstChild; term; term = term->next) {
        if (ContainsVariableNamed(term, name))
            ++withVariable;
    }
    // Constant terms already in one bracket are not bracketed again: the
    // chain that starts over after the grouping would come back here.
    const int constants = copy->childCount - withVariable;
    const bool bracketed = constants >= 2;
    if (withVariable != 2 || (!gathered && !bracketed)) {
        Node_Object::DeleteSubtree(copy);
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    if (bracketed)
        GroupConstantTerms(copy, rules);
    QStringList orders;
    TermOrders(orders, QStringLiteral("123"));
    const bool found = gathered ? IsQuadraticTrinomial(rules, copy, orders)
                                : IsFactorableTrinomial(rules, copy, orders);
    Node_Object::DeleteSubtree(copy);
    if (!found) {
        sum->mark = NodeMark::NoFactoringLeft;
        return;
    }
    // The dispatcher starts over on the regrouped sum in the same call.
    if (gathered) {
        RewriteStep step(context, sum, "GroupLikeVariableTerms", 0);
        GroupLikeVariableTerms(sum, name);
        step.Record(sum, [](Explanation &e) { ExplanationFactorize::GroupLikeVariableTerms(e); });
    }
    if (bracketed) {
        RewriteStep step(context, sum, "TryConstantGroup", 0);
        GroupConstantTerms(sum, rules);
        step.Record(sum, [](Explanation &e) { ExplanationFactorize::GroupConstantTerms(e); });
    }
    sum->mark = NodeMark::FirstFactoring;
}

namespace {

// The factor of the term that holds the variable: the term itself, or the
// one factor of a product that does; null when the variable stands in two
// factors, or in a factor that is no power of the plain variable (x, x^2).
const Node_Object *VariablePowerFactor(const Node_Object *term, const QString &name)
{
    const auto isPower = [&name](const Node_Object *node) {
        if (IsLiteralNamed(name, node))
            return true;
        return IsPower(node) && node->childCount == 2 &&
               IsVariableLiteral(name, node->firstChild) && IsValue(node->lastChild);
    };
    if (!IsMultiply(term))
        return isPower(term) ? term : nullptr;
    const Node_Object *found = nullptr;
    for (const Node_Object *factor = term->firstChild; factor; factor = factor->next) {
        if (!ContainsVariableNamed(factor, name))
            continue;
        if (found || !isPower(factor))
            return nullptr;
        found = factor;
    }
    return found;
}

// The term without its power of the variable, as a new node with the sign
// that makes coefficient·power the term: 1 for the power alone, -1 for -x.
// A minus of the power counts once: the power that is the term carries the
// term's own sign.
Node_Object *CoefficientOf(const Node_Object *term, const Node_Object *power)
{
    Tree_Object *line = term->owner;
    const bool negative = (term->sign == '-') != (term != power && power->sign == '-');
    Node_Object *coefficient = nullptr;
    if (term == power) {
        coefficient = new Value_Object(1.0, line);
    } else {
        coefficient = NodeBuilder::Operator(NodeType::Multiply, line);
        for (const Node_Object *factor = term->firstChild; factor; factor = factor->next) {
            if (factor != power)
                AppendChild(coefficient, DetachedCopy(factor));
        }
        if (coefficient->childCount == 1) {
            Node_Object *only = Unlinked(coefficient->firstChild);
            Node_Object::DeleteSubtree(coefficient);
            coefficient = only;
        }
    }
    if (negative)
        coefficient->sign = coefficient->sign == '-' ? '+' : '-';
    return coefficient;
}

} // namespace

bool GroupLikeVariableTerms(Node_Object *sum, const QString &name)
{
    if (!IsPlus(sum))
        return false;
    Tree_Object *line = sum->owner;
    bool grouped = false;
    for (Node_Object *term = sum->firstChild; term; term = term->next) {
        const Node_Object *power = VariablePowerFactor(term, name);
        if (!power)
            continue;
        std::vector<Node_Object *> members{term};
        for (Node_Object *other = term->next; other; other = other->next) {
            const Node_Object *otherPower = VariablePowerFactor(other, name);
            if (otherPower && EqualTreesUnsigned(const_cast<Node_Object *>(power),
                                                 const_cast<Node_Object *>(otherPower)))
                members.push_back(other);
        }
        if (members.size() < 2)
            continue;
        // Numbers alone are like terms the sum adds itself.
        Node_Object *coefficients = NodeBuilder::Operator(NodeType::Plus, line);
        bool letters = false;
        for (Node_Object *member : members) {
            Node_Object *coefficient = CoefficientOf(member, VariablePowerFactor(member, name));
            letters = letters || !IsNumber(coefficient);
            AppendChild(coefficients, coefficient);
        }
        if (!letters) {
            Node_Object::DeleteSubtree(coefficients);
            continue;
        }
        // a·x^k + b·x^k → (a + b)·x^k, in the place of the first.
        Node_Object *factor = DetachedCopy(power);
        factor->sign = '+';
        Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
        AppendChild(product, InBracket(coefficients));
        AppendChild(product, factor);
        Node_Object::SetOwnerRecursive(line, product);
        for (size_t i = 1; i < members.size(); ++i)
            Node_Object::Unlink(members[i], true);
        Node_Object::ReplaceBy(term, product, true);
        product->sign = '+';
        term = product;
        grouped = true;
    }
    return grouped;
}

void GroupConstantTerms(Node_Object *&sum, FactoringRules &rules)
{
    const QString name = rules.context->SolveFor();
    Tree_Object *line = sum->owner;
    Node_Object *inner = NodeBuilder::Operator(NodeType::Plus, line);
    for (Node_Object *term = sum->firstChild; term;) {
        Node_Object *following = term->next;
        if (!ContainsVariableNamed(term, name))
            AppendChild(inner, Unlinked(term));
        term = following;
    }
    auto *bracket = new Par_Object(0, line, false);
    AppendChild(bracket, inner);
    AppendChild(sum, bracket);
}
