// The conic states that bring two square terms to the standard form (x − h)^2/a + (y − k)^2/b = 1.
#include "graph/ConicStandardForm.h"

#include "explain/Explanation.h"
#include "explain/texts/ExplanationGraph.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "graph/ExplicitCoefficients.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/MoveTerms.h"

#include <vector>

namespace {

// Scales an equation with two square terms and turns their coefficients into divisors.
// MultiplyByReciprocalStep multiplies both sides, GroupCoefficientsStep brackets the numbers this
// puts before each square, EvaluateCoefficientsStep and ReduceCoefficientsStep work them out, and
// DivideByCoefficientsStep moves what is left under the square. The steps share the relation's
// tree and its stage; the two evaluating steps do not touch the stage. Nodes get replaced on the
// way, so pointers to terms are fetched again after a rewrite.
constexpr int kGraphingStepLevel = 4;

// The square terms: the first and the last term of a sum of two or more.
bool SquareTerms(Node_Object *left, Node_Object *&first, Node_Object *&last)
{
    // Only the shape is tested, not whether the terms are squares. On false, first and last keep
    // their old values.
    if (!IsPlus(left) || left->childCount < 2)
        return false;
    first = left->firstChild;
    last = left->lastChild;
    return true;
}

// A copy of the product without its first factor: the one factor left, or
// the shorter product; the product's sign goes with it.
Node_Object *WithoutCoefficient(const Node_Object *term)
{
    Node_Object *copy = DetachedCopy(term);
    // The term must be a product of at least two factors; the sign of the removed factor goes with
    // it.
    RemoveSubtree(copy->firstChild);
    if (copy->childCount != 1)
        return copy;
    // Taken out before the copy is deleted, or it would be deleted too. The signs multiply:
    // −(2·x^2) has '-' outside and '+' on x^2, which gives −x^2.
    Node_Object *only = Unlinked(copy->firstChild);
    only->sign = only->sign == copy->sign ? '+' : '-';
    Node_Object::DeleteSubtree(copy);
    return only;
}

// m·term as a new product; the term keeps its own sign inside it.
Node_Object *Times(Node_Object *multiplier, const Node_Object *term)
{
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, multiplier->owner);
    // The multiplier itself becomes part of the product, so a caller that needs it twice passes a
    // copy each time. The term is copied and stays where it is.
    AppendChild(product, multiplier);
    AppendChild(product, DetachedCopy(term));
    return product;
}

// The multiplier that k turns into: the fraction turned over (a
// denominator 1 dropped), or 1/k.
Node_Object *Reciprocal(const Node_Object *k)
{
    Node_Object *copy = DetachedCopy(k);
    if (IsDive(copy)) {
        SwapSides(copy);
        // After the swap the last child is the old numerator: 1/4 becomes 4/1 and then 4, and −1/4
        // becomes −4. A numerator −1 keeps the fraction, so its minus is not lost.
        if (IsOne(copy->lastChild) && copy->lastChild->sign == '+') {
            Node_Object *top = Unlinked(copy->firstChild);
            top->sign = top->sign == copy->sign ? '+' : '-';
            Node_Object::DeleteSubtree(copy);
            return top;
        }
        return copy;
    }
    return NewFraction(new Value_Object(QStringLiteral("1"), copy->owner), copy, copy->owner);
}

// The pass on the node in its place, with the graph flag off; true when it changed.
bool PassOn(StepContext *context, Node_Object *&node)
{
    const bool graphing = context->graph;
    context->graph = false;
    StepContext pass(context->problem, false, context->numeric, context->stepPass);
    pass.explain = context->explain;
    // The pass may put another node in this place, so the caller's pointer is updated to the
    // result.
    node = pass.RunOnSubtree(node);
    context->graph = graphing;
    return pass.changed;
}

// The grouped coefficient of a square term simplified; a minus that comes
// out of it stands in front of the term.
bool EvaluateGroupedCoefficient(StepContext *context, Node_Object *term, bool clearDone)
{
    if (!IsMultiply(term))
        return false;
    Node_Object *content = ThroughAnyBracket(term->firstChild);
    if (clearDone)
        ClearDoneFlags(term->firstChild);
    const bool changed = PassOn(context, content);
    if (content && content->sign == '-') {
        // Climbs from the content through its brackets to the product. Flipping both signs keeps
        // the value: (−4/9)·x^2 becomes −(4/9)·x^2.
        Node_Object *holder = content->parent;
        while (IsParenthesis(holder))
            holder = holder->parent;
        if (holder) {
            FlipSign(content);
            FlipSign(holder);
        }
    }
    return changed;
}

// Brackets and nested products inside a product removed as part of the
// step that made them, without a step of their own.
void FlattenQuietly(StepContext *context, Node_Object *product)
{
    const bool explain = context->SuspendExplain();
    FlattenProduct(product, context);
    context->ResumeExplain(explain);
}

} // namespace

void MultiplyByReciprocalStep(VariableScope &scope, Node_Object *&relation, bool &changed,
                              bool &failed)
{
    StepContext *context = scope.context;
    changed = false;
    Node_Object *t1 = nullptr;
    Node_Object *t2 = nullptr;
    if (!SquareTerms(relation->firstChild, t1, t2))
        return;
    ExplanationTargetGuard guard(context);
    const int state = relation->stage;
    if (t1->sign == '-' && t2->sign == '-') {
        RewriteStep step(*context, relation, "PositiveSquareTerms", kGraphingStepLevel);
        NegateBothSides(relation, changed);
        // With the stage put back, the same state can take up the line again, now with positive
        // squares, and do the multiplication.
        relation->stage = state;
        step.Record(relation,
                    [](Explanation &text) { ExplanationGraph::PositiveSquareTerms(text); });
        return;
    }
    Node_Object *right = relation->lastChild;
    const bool bare = IsPower(t1) && IsPower(t2);
    const bool products = IsMultiply(t1) && IsMultiply(t2);
    const bool same = t1->sign == t2->sign;
    bool equal = false;
    bool rewrite = false;
    if (products)
        MatchFactors(t1->firstChild, t2->firstChild, 0, equal, rewrite);
    // Bare squares of equal sign, as in x^2 + y^2 = 4, need no factor. x^2 − y^2 = 4 does, and is
    // multiplied by 1/4.
    bool multiply = !(bare && same);
    // Equal coefficients take precedence over the right side: 3x^2 + 3y^2 = 12 is multiplied by
    // 1/3, whereas 4x^2 + 9y^2 = 36 is multiplied by 1/36.
    const bool identical = multiply && products && same && equal;
    // Tested before the return for bare squares, so that x^2 + y^2 = −4 fails as well.
    if (same && t1->sign == '+' && right->sign == '-' && !IsZero(right)) {
        failed = true;
        return;
    }
    // A right side 1 is already the goal, and 0 has no reciprocal. With identical coefficients the
    // multiplier comes from the left, so neither matters.
    if (multiply && !identical && ((IsOne(right) && right->sign == '+') || IsZero(right)))
        multiply = false;
    if (!multiply)
        return;

    RewriteStep step(*context, relation, "MultiplyByReciprocal", kGraphingStepLevel);
    Tree_Object *line = relation->owner;
    const Node_Object *k = identical ? ThroughAnyBracket(t1->firstChild) : right;
    // Read now, because k points into the old sides, which are replaced below.
    const bool negative = Node_Object::NumericValue(k) < 0;
    Node_Object *multiplier = Reciprocal(k);
    Node_Object *left = NodeBuilder::Operator(NodeType::Plus, line);
    // Dropping the shared coefficient has the same effect as multiplying by its reciprocal, and
    // leaves no numbers to reduce on the left.
    if (identical) {
        AppendChild(left, WithoutCoefficient(t1));
        AppendChild(left, WithoutCoefficient(t2));
    } else {
        AppendChild(left, Times(DetachedCopy(multiplier), t1));
        AppendChild(left, Times(DetachedCopy(multiplier), t2));
    }
    // Zero stays a plain 0 rather than becoming a product with the multiplier.
    Node_Object *newRight = IsZero(right) ? new Value_Object(QStringLiteral("0"), line)
                                          : Times(DetachedCopy(multiplier), right);
    Node_Object::DeleteSubtree(multiplier);
    ReplaceSubtree(relation->firstChild, left);
    left->sign = '+';
    ReplaceSubtree(relation->lastChild, newRight);
    newRight->sign = '+';
    // Turns 1/36·(4·x^2) into the three factors 1/36, 4 and x^2, the shape that
    // GroupCoefficientsStep looks for.
    FlattenQuietly(context, left->firstChild);
    FlattenQuietly(context, left->lastChild);
    ClearDoneFlags(relation->lastChild);
    // A negative multiplier turns an inequality round.
    if (negative)
        ReverseRelation(relation);
    relation->stage = state + 1;
    changed = true;
    step.Record(relation, [&](Explanation &text) {
        ExplanationGraph::MultiplyByReciprocal(text, identical, same);
    });
}

void GroupFactors(Node_Object *&product, const QString &pattern)
{
    std::vector<Node_Object *> factors;
    // All factors leave the old product first, so from here on this function owns them until they
    // are placed in a bracket or deleted.
    while (product->firstChild)
        factors.push_back(Unlinked(product->firstChild));
    Tree_Object *line = product->owner;
    Node_Object *grouped = NodeBuilder::Operator(NodeType::Multiply, line);
    size_t next = 0;
    // Pattern "21" on 1/36·4·x^2 gives (1/36·4)·(x^2). The digits should not ask for more factors
    // than there are, or a bracket ends up with an empty product.
    for (const QChar digit : pattern) {
        Node_Object *inner = NodeBuilder::Operator(NodeType::Multiply, line);
        for (int k = 0; k < digit.digitValue() && next < factors.size(); ++k)
            AppendChild(inner, factors[next++]);
        Node_Object *content = inner;
        // A single factor goes into its bracket directly, without a product of one around it.
        if (inner->childCount == 1) {
            content = Unlinked(inner->firstChild);
            Node_Object::DeleteSubtree(inner);
        }
        AppendChild(grouped, InBracket(content));
    }
    for (; next < factors.size(); ++next)
        Node_Object::DeleteSubtree(factors[next]);
    ReplaceSubtree(product, grouped);
    // The old product has been replaced, so the caller's pointer must follow to the new one.
    product = grouped;
}

void GroupCoefficientsStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    ExplanationTargetGuard guard(context);
    RewriteStep step(*context, relation, "GroupCoefficients", kGraphingStepLevel);
    changed = false;
    // Flattened before the factors are counted, since a nested product would hide the three
    // factors expected below.
    FlattenQuietly(context, relation->firstChild);
    FlattenQuietly(context, relation->lastChild);
    Node_Object *left = relation->firstChild;
    for (int index = 0; index < 2 && IsPlus(left); ++index) {
        // Read from the sum in each round, because GroupFactors puts a new node in the first
        // term's place. A term such as 1/4·x^2, with two factors, is passed over.
        Node_Object *term = index == 0 ? left->firstChild : left->firstChild->next;
        // All factors go into the two brackets: two numbers and the square.
        if (!IsMultiply(term) || term->childCount != 3 ||
            !IsNumber(ThroughAnyBracket(term->firstChild)) ||
            !IsNumber(ThroughAnyBracket(term->firstChild->next)))
            continue;
        GroupFactors(term, QStringLiteral("21"));
        // Exchanges the two numbers in the first bracket: (1/36·4) becomes (4·1/36).
        SwapSides(term->firstChild->firstChild);
        Node_Object *square = term->lastChild;
        // The bracket around the square is dropped again. Its content is unlinked and the joint
        // sign worked out while the bracket still exists.
        Node_Object *content = Unlinked(square->firstChild);
        const char sign = content->sign == square->sign ? '+' : '-';
        ReplaceSubtree(square, content);
        content->sign = sign;
        changed = true;
    }
    if (!changed)
        return;
    ++relation->stage;
    step.Record(relation, [](Explanation &text) { ExplanationGraph::GroupCoefficients(text); });
}

void EvaluateCoefficientsStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    changed = false;
    Node_Object *t1 = nullptr;
    Node_Object *t2 = nullptr;
    if (SquareTerms(relation->firstChild, t1, t2)) {
        changed = EvaluateGroupedCoefficient(context, t1, false);
        // The terms are fetched again, as simplifying the first coefficient may have replaced
        // nodes.
        SquareTerms(relation->firstChild, t1, t2);
        changed = EvaluateGroupedCoefficient(context, t2, true) || changed;
    }
    Node_Object *right = relation->lastChild;
    // The right side gets its pass even when the left is no sum or has already changed.
    changed = PassOn(context, right) || changed;
}

void ReduceCoefficientsStep(Node_Object *&relation, VariableScope &scope, bool &changed)
{
    changed = false;
    Node_Object *t1 = nullptr;
    Node_Object *t2 = nullptr;
    for (int index = 0; index < 2; ++index) {
        if (!SquareTerms(relation->firstChild, t1, t2))
            return;
        Node_Object *term = index == 0 ? t1 : t2;
        // A bare square has no coefficient to reduce, but the other term is still visited.
        if (!IsMultiply(term))
            continue;
        Node_Object *coefficient = ThroughAnyBracket(term->firstChild);
        EvaluateCoefficient(scope, coefficient, changed, true);
    }
}

void DivideByCoefficientsStep(Node_Object *&relation, VariableScope &scope, bool &changed,
                              bool &failed)
{
    StepContext *context = scope.context;
    changed = false;
    // No division can turn a right side 0 into 1, so the step fails before it alters the tree.
    if (IsZero(relation->lastChild)) {
        failed = true;
        return;
    }
    Node_Object *left = relation->firstChild;
    if (!IsPlus(left) || left->childCount < 2)
        return;
    ExplanationTargetGuard guard(context);
    RewriteStep step(*context, relation, "DivideByCoefficients", kGraphingStepLevel);
    Node_Object *first = left->firstChild;
    CoefficientToDivisor(scope, first, changed);
    // CoefficientToDivisor has set first to the new fraction, so next leads on from a node that is
    // in the sum. Reading it from the old term would not be sound.
    Node_Object *second = first->next;
    CoefficientToDivisor(scope, second, changed);
    if (!changed)
        return;
    ++relation->stage;
    step.Record(relation, [](Explanation &text) { ExplanationGraph::DivideByCoefficients(text); });
}

void CoefficientToDivisor(VariableScope &, Node_Object *&term, bool &changed)
{
    // c·X only: a longer product would lose its middle factors.
    if (!IsMultiply(term) || term->childCount != 2)
        return;
    Tree_Object *line = term->owner;
    const Node_Object *bracket = term->firstChild;
    const Node_Object *c = ThroughAnyBracket(bracket);
    // Every minus of the coefficient goes to the new fraction.
    char sign = term->sign;
    auto fold = [&sign](const Node_Object *node) {
        if (node->sign == '-')
            sign = sign == '-' ? '+' : '-';
    };
    // Without a bracket c and bracket are the same node, and its minus would be counted twice.
    if (c != bracket)
        fold(bracket);
    fold(c);
    Node_Object *divisor = nullptr;
    // (1/9)·x^2 becomes x^2/9. The numerator has to be +1, because it is dropped and a minus on it
    // would vanish.
    if (IsDive(c) && IsOne(c->firstChild) && c->firstChild->sign == '+') {
        divisor = DetachedCopy(c->lastChild);
    } else if (IsDive(c)) {
        Node_Object *turned = DetachedCopy(c);
        // The minus of c is already in sign, so the divisor starts out positive: −(2/3)·y^2
        // becomes −y^2/(3/2).
        turned->sign = '+';
        SwapSides(turned);
        divisor = InBracket(turned);
    } else {
        // A coefficient that is no fraction goes under a 1: 4·x^2 becomes x^2/(1/4).
        Node_Object *copy = DetachedCopy(c);
        copy->sign = '+';
        divisor = InBracket(NewFraction(new Value_Object(QStringLiteral("1"), line), copy, line));
    }
    Node_Object *fraction = NewFraction(DetachedCopy(term->lastChild), divisor, line);
    ReplaceSubtree(term, fraction);
    // Set after the replacement, so that the collected sign holds whatever ReplaceSubtree leaves
    // on the node.
    fraction->sign = sign;
    term = fraction;
    changed = true;
}
