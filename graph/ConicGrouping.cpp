// The conic states up to the folded squares: term order, groups, leading coefficients, completed
// and folded squares.
#include "graph/ConicGrouping.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGraph.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "graph/ExplicitCoefficients.h"
#include "graph/GraphTerms.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/FactoringRules.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/ProductRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/SquareCompletion.h"
#include "simplify/StepContext.h"
#include "simplify/SumRules.h"
#include "simplify/TermOrders.h"
#include "simplify/TreeHelpers.h"

namespace {

constexpr int kGraphingStepLevel = 4;
// The stage that RearrangeTermsStep writes to the relation when the left side is not a conic's or
// is no sum to reorder.
constexpr int kToClassification = 36;

// The terms of a left side: its children, or the side itself.
int TermCount(const Node_Object *left)
{
    return IsPlus(left) ? left->childCount : 1;
}

// A left side that is not a sum acts as a sum of one term: index 0 gives the side itself. An index
// past the end gives null.
Node_Object *TermAt(Node_Object *left, int index)
{
    if (!IsPlus(left))
        return index == 0 ? left : nullptr;
    Node_Object *term = left->firstChild;
    for (int i = 0; term && i < index; ++i)
        term = term->next;
    return term;
}

bool IsSumGroup(const Node_Object *node)
{
    return IsParenthesis(node) && IsPlus(node->firstChild);
}

// The first term of the left side and the one after it.
void FirstGroups(Node_Object *left, Node_Object *&first, Node_Object *&second)
{
    // The pointers hold only until a group is rewritten, since a rewrite may put another node in
    // its place; the steps below therefore call this again between the two groups.
    first = IsPlus(left) ? left->firstChild : left;
    second = IsPlus(left) && first ? first->next : nullptr;
}

// FactorLeadingCoefficient on the sum inside a group; the product that
// comes back takes the bracket's place, the bracket's sign folded into its own.
bool FreeGroup(Node_Object *group)
{
    if (!IsSumGroup(group))
        return false;
    Node_Object *sum = group->firstChild;
    bool changed = false;
    FactorLeadingCoefficient(sum, changed);
    if (!changed)
        return false;
    // A coefficient was taken out, as in (2·x^2 + 8·x), which becomes 2·(x^2 + 4·x), so the outer
    // bracket is no longer needed.
    if (IsMultiply(sum)) {
        // Equal signs give plus: -(-2·(…)) becomes +2·(…). The bracket's sign is read while the
        // bracket is still in the tree.
        const char sign = group->sign == sum->sign ? '+' : '-';
        Node_Object::Unlink(sum, false);
        // The product must carry no links to its old place before it is put where the bracket
        // stood.
        sum->parent = sum->next = sum->previous = nullptr;
        ReplaceSubtree(group, sum);
        sum->sign = sign;
    } else if (sum->sign == '-') {
        // −(A^2 − b·A): the minus stands on the bracket.
        sum->sign = '+';
        FlipSign(group);
    }
    return true;
}

// a·(A^2 + (b/a)·A): b/a simplified, the product's brackets removed.
bool SimplifyGroupCoefficient(Node_Object *group, VariableScope &scope)
{
    // Expects the shape that FreeGroup leaves, a product whose last factor is a bracketed sum; a
    // group without a coefficient in front has no fraction to simplify.
    if (!IsMultiply(group) || !IsSumGroup(group->lastChild))
        return false;
    // The last term of the bracketed sum. When it is no product, as in 2·(x^2 + x), there is no
    // coefficient to work on.
    Node_Object *product = group->lastChild->firstChild->lastChild;
    if (!IsMultiply(product))
        return false;
    bool changed = false;
    Node_Object *coefficient = product->firstChild;
    SimplifyCoefficient(scope, coefficient, changed, true);
    // Simplifying may have replaced the product, for instance when its coefficient becomes 1, so
    // it is fetched again from the group.
    product = group->lastChild->firstChild->lastChild;
    bool unbracketed = false;
    if (IsMultiply(product))
        RemoveProductParentheses(*scope.simplifier, product, unbracketed);
    return changed || unbracketed;
}

// Where a group's step is shown: the group, or the bracket of c·(…).
Node_Object *GroupTarget(Node_Object *group)
{
    return IsMultiply(group) ? group->lastChild : group;
}

} // namespace

// The class is also the term's place in the wanted order: 0 and 1 are the square and linear term
// of the horizontal variable, 2 and 3 those of the vertical one, 4 a number. Any other term gives
// -1 and makes the side no conic.
int ConicTermClass(VariableScope &scope, Node_Object *term)
{
    bool coefficient = false;
    if (IsSquareTerm(scope, scope.horizontal, term, coefficient))
        return 0;
    if (IsLinearTerm(scope.horizontal, term, coefficient))
        return 1;
    if (IsSquareTerm(scope, scope.vertical, term, coefficient))
        return 2;
    if (IsLinearTerm(scope.vertical, term, coefficient))
        return 3;
    if (IsNumber(term))
        return 4;
    return -1;
}

void ClassifyConicTerms(VariableScope &scope, Node_Object *left, QString &order, QString &classes,
                        bool &notConic)
{
    // One slot per class: order keeps the position, counted from 1, of the term of each class, and
    // classes keeps the class of the term at each position. For y^2 + x^2 + 4·x - 5 they become
    // "231 4" and "2014 ", a blank marking an absent class or term.
    order = QStringLiteral("     ");
    classes = QStringLiteral("     ");
    notConic = false;
    const int count = TermCount(left);
    // Positions are single digits.
    if (count > 9) {
        notConic = true;
        return;
    }
    for (int i = 0; i < count; ++i) {
        const int kind = ConicTermClass(scope, TermAt(left, i));
        // An unknown term ends the loop with both strings half filled, so callers must look at
        // notConic before they rely on them.
        if (kind < 0) {
            notConic = true;
            return;
        }
        // A class met twice keeps its last position; the order then names
        // fewer terms than the sum has, and the terms stay as they are.
        order[kind] = QChar('1' + i);
        // Five slots are prepared; a longer sum, which must repeat a class, extends the string.
        if (i < classes.size())
            classes[i] = QChar('0' + kind);
        else
            classes += QChar('0' + kind);
    }
    auto has = [&classes](char kind) { return classes.contains(QLatin1Char(kind)); };
    // A square of one variable needs some term of the other: x^2 + 3·x is refused, x^2 + y passes.
    // A side without squares is not refused here.
    notConic = (has('0') && !has('2') && !has('3')) || (has('2') && !has('0') && !has('1'));
}

void GroupSizes(const QString &order, QString &sizes, bool &wanted)
{
    auto present = [&order](int kind) { return order.at(kind) != QLatin1Char(' ') ? 1 : 0; };
    // Both terms of a variable form one group and the number its own: "231 4" gives 2, 1 and 1, so
    // sizes is "211".
    const int counts[] = {present(0) + present(1), present(2) + present(3), present(4)};
    sizes.clear();
    for (int count : counts) {
        if (count > 0)
            sizes += QString::number(count);
    }
    // Grouping pays only when some variable has both its square and its linear term and another
    // group stands beside it: "211" qualifies, "11" and "2" do not.
    wanted = sizes.contains(QLatin1Char('2')) && sizes.size() >= 2;
}

bool UnwrapSingleTermGroup(Node_Object *group)
{
    if (!IsParenthesis(group) || group->childCount != 1 || IsPlus(group->firstChild))
        return false;
    Node_Object *term = group->firstChild;
    // The two signs multiply: -(-5) becomes +5 and -(y^2) becomes -y^2.
    const char sign = term->sign == group->sign ? '+' : '-';
    Node_Object::Unlink(term, false);
    term->parent = term->next = term->previous = nullptr;
    ReplaceSubtree(group, term);
    term->sign = sign;
    return true;
}

void RearrangeTermsStep(VariableScope &scope, Node_Object *&relation, bool &changed, bool &failed)
{
    StepContext *context = scope.context;
    changed = false;
    QString order;
    QString classes;
    Node_Object *left = relation->firstChild;
    ClassifyConicTerms(scope, left, order, classes, failed);
    // A single term cannot be reordered either; it moves the stage on as well, but without setting
    // failed.
    if (failed || !IsPlus(left)) {
        relation->stage = kToClassification;
        return;
    }
    ExplanationTargetGuard guard(context);
    RewriteStep step(*context, relation, "RearrangeTerms", kGraphingStepLevel);
    // Without the blanks the string lists the old positions in their new order: "231 4" becomes
    // "2314", which turns y^2 + x^2 + 4·x - 5 into x^2 + 4·x + y^2 - 5.
    order.remove(QLatin1Char(' '));
    // A class met twice leaves fewer digits than terms, and applying such an order would not
    // account for every term.
    if (order.size() != left->childCount)
        return;
    ApplyTermOrder(left, order, changed);
    if (!changed)
        return;
    // Counted for the explanation text only; the tree is already in its final order here.
    int xTerms = 0;
    int yTerms = 0;
    int numbers = 0;
    for (Node_Object *term = left->firstChild; term; term = term->next) {
        const int kind = ConicTermClass(scope, term);
        xTerms += kind == 0 || kind == 1;
        yTerms += kind == 2 || kind == 3;
        numbers += kind == 4;
    }
    const int firstKind = ConicTermClass(scope, left->firstChild);
    const bool xFirst = firstKind == 0 || firstKind == 1;
    step.Record(relation, [&](Explanation &text) {
        ExplanationGraph::RearrangeTerms(text, xTerms, yTerms, numbers, xFirst);
    });
}

void GroupTermsStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    QString order;
    QString classes;
    bool notConic = false;
    Node_Object *left = relation->firstChild;
    ClassifyConicTerms(scope, left, order, classes, notConic);
    QString sizes;
    // Here changed first receives whether grouping is wanted, and is reset below if the side turns
    // out unsuitable.
    GroupSizes(order, sizes, changed);
    if (!changed || !IsPlus(left) || notConic) {
        changed = false;
        return;
    }
    ExplanationTargetGuard guard(context);
    RewriteStep step(*context, relation, "GroupTermsForSquare", kGraphingStepLevel);
    FactoringRules rules(context);
    // The sizes cut the sum from left to right, so the terms must already stand in class order, as
    // RearrangeTermsStep leaves them. With "211", x^2 + 4·x + y^2 - 5 is cut after the second and
    // the third term.
    GroupTermsBySizes(rules, left, sizes);
    for (Node_Object *group = left->firstChild; group;) {
        // Read first, because unwrapping takes the bracket out of the list. Only groups around a
        // sum keep their brackets: (x^2 + 4·x) + y^2 - 5.
        Node_Object *next = group->next;
        UnwrapSingleTermGroup(group);
        group = next;
    }
    ++relation->stage;
    step.Record(relation, [&](Explanation &text) {
        ExplanationGraph::GroupTermsForSquare(text, relation->firstChild, scope.horizontal,
                                              scope.vertical);
    });
}

void FreeSquareTermsStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    ExplanationTargetGuard guard(context);
    RewriteStep step(*context, relation, "FreeSquareTerms", kGraphingStepLevel);
    Node_Object *first = nullptr;
    Node_Object *second = nullptr;
    FirstGroups(relation->firstChild, first, second);
    // The two results are kept apart so that the second group is treated even when the first has
    // changed, and so that the text can name the groups concerned.
    const bool x = FreeGroup(first);
    FirstGroups(relation->firstChild, first, second);
    const bool y = FreeGroup(second);
    changed = x || y;
    if (changed)
        step.Record(relation,
                    [&](Explanation &text) { ExplanationGraph::FreeSquareTerms(text, x, y); });
}

void SimplifyGroupsStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    Node_Object *first = nullptr;
    Node_Object *second = nullptr;
    FirstGroups(relation->firstChild, first, second);
    bool groups = SimplifyGroupCoefficient(first, scope);
    FirstGroups(relation->firstChild, first, second);
    // The call stands before the || so that it runs even when the first group has already changed.
    groups = SimplifyGroupCoefficient(second, scope) || groups;

    const bool graphing = context->graph;
    // The right side is simplified by a pass of its own with the graph flag off in this context.
    // The flag must be put back on every way out, so no return may come between here and its
    // restoring.
    context->graph = false;
    StepContext pass(context->problem, false, context->numeric, context->stepPass);
    pass.explain = context->explain;
    pass.RunOnSubtree(relation->lastChild);
    context->graph = graphing;
    // The pass keeps its own changed flag, which has to be merged or a change on the right side
    // alone would go unreported.
    changed = groups || pass.changed;
}

void CompleteSquareStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    ExplanationTargetGuard guard(context);
    RewriteStep step(*context, relation, "CompleteTheSquare", kGraphingStepLevel);
    Node_Object *first = nullptr;
    Node_Object *second = nullptr;
    FirstGroups(relation->firstChild, first, second);
    bool x = false;
    bool y = false;
    // The first group is tried with the horizontal variable and the second with the vertical one,
    // which relies on the order set by RearrangeTermsStep. Nothing else in this step alters the
    // tree, so x and y are its whole result.
    if (first)
        CanCompleteSquare(first, scope.horizontal, x);
    if (second)
        CanCompleteSquare(second, scope.vertical, y);
    changed = x || y;
    if (!changed)
        return;
    // With both squares completed the whole left side is shown, otherwise only the group
    // concerned, without a coefficient in front of it.
    Node_Object *target = x && y ? relation->firstChild : GroupTarget(x ? first : second);
    step.Record(target, [&](Explanation &text) {
        ExplanationGraph::CompleteTheSquare(text, scope.horizontal, scope.vertical, x, y);
    });
}

void FoldSquaresStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    ExplanationTargetGuard guard(context);
    RewriteStep step(*context, relation, "PerfectSquareRule", kGraphingStepLevel);
    NodeSimplifier &simplifier = *scope.simplifier;
    Node_Object *first = nullptr;
    Node_Object *second = nullptr;
    FirstGroups(relation->firstChild, first, second);
    bool x = false;
    bool y = false;
    // The test sets x, which also serves as the record of the fold: x^2 + 4·x + 4 in a group
    // becomes (x + 2)^2.
    if (IsPerfectSquareGroup(first, x))
        FoldPerfectSquare(simplifier, first);
    FirstGroups(relation->firstChild, first, second);
    if (IsPerfectSquareGroup(second, y))
        FoldPerfectSquare(simplifier, second);
    changed = x || y;
    if (!changed)
        return;
    // Brackets that the folds leave inside the sum go in the same step.
    const bool explain = context->SuspendExplain();
    // The left side is fetched anew in each round because removing brackets may replace it; the
    // second round takes up what the first has left.
    for (int round = 0; round < 2; ++round) {
        Node_Object *left = relation->firstChild;
        bool removed = false;
        RemoveSumParentheses(simplifier, left, removed);
    }
    context->ResumeExplain(explain);
    // The stage moves on only after a fold; the return above leaves it as it was.
    ++relation->stage;
    step.Record(relation->firstChild,
                [&](Explanation &text) { ExplanationGraph::PerfectSquareRule(text, x, y); });
}
