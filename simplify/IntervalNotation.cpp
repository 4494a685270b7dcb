// Interval and inequality notation of solution sets: x ∈ (a, b) ∪ [c, ∞) and the inequalities it
// stands for.
#include "simplify/IntervalNotation.h"

#include "app/MessageCodes.h"
#include "explain/texts/ExplanationInequality.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/IntervalForms.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Exact text match on a literal's name; the cast is there because String() is called through a
// non-const pointer.
bool IsSymbolLiteral(const Node_Object *node, const char *name)
{
    return IsLiteral(node) && const_cast<Node_Object *>(node)->String() == QLatin1String(name);
}

// One interval of a union, by value, with the nodes its bounds are copied from.
struct Span
{
    // Borrowed, not owned: the nodes stay in the item the span was read from, so that item must
    // outlive the span until IntervalBracket has copied them.
    const Node_Object *lowNode = nullptr;
    const Node_Object *highNode = nullptr;
    // Used to compare, sort and join only. What gets written comes from the nodes, so a bound
    // keeps its own form instead of becoming a rounded number.
    double low = 0.0;
    double high = 0.0;
    bool lowIn = false;
    bool highIn = false;
};

// The span of a list item: a double inequality in either direction, or a
// point x = p. False for an item without bounds.
bool SpanOf(const Node_Object *item, Span &span)
{
    // A double inequality is nested as a R1 (x R2 c): one bound is the outer first child, the
    // other the inner last child. Relations pointing different ways, as in a < x > c, enclose no
    // interval and are refused.
    if (IsDoubleInequality(item)) {
        const Node_Object *inner = item->lastChild;
        const bool less = IsLessType(item->type) && IsLessType(inner->type);
        const bool greater = IsGreaterType(item->type) && IsGreaterType(inner->type);
        if (!less && !greater)
            return false;
        // a > x >= c is the interval from c to a: the ends swap with the bounds.
        span.lowNode = less ? item->firstChild : inner->lastChild;
        span.highNode = less ? inner->lastChild : item->firstChild;
        // Each flag comes from the relation next to its bound. For 5 > x >= 2 the low end is 2
        // with the inner >=, the high end 5 with the outer >, which gives [2, 5).
        span.lowIn = IsNonStrictInequality(less ? item->type : inner->type);
        span.highIn = IsNonStrictInequality(less ? inner->type : item->type);
    } else if (IsType(item, NodeType::Equal) && IsLiteral(item->firstChild) && item->lastChild &&
               !IsRelation(item->lastChild)) {
        // Both ends share one node and are included, so x = 3 becomes [3, 3], which IsEmptySpan
        // does not count as empty.
        span.lowNode = span.highNode = item->lastChild;
        span.lowIn = span.highIn = true;
    } else {
        return false;
    }
    // A bound without a numeric value comes back as NaN. Such a span is refused, because the
    // ordering in UnionOf would be inconsistent with NaN in it.
    span.low = BoundValue(span.lowNode);
    span.high = BoundValue(span.highNode);
    return !std::isnan(span.low) && !std::isnan(span.high);
}

// No number lies in it: its ends cross, or meet with an end left out.
bool IsEmptySpan(const Span &span)
{
    // (2, 2] is empty although its ends are equal, [2, 2] holds the point 2, and (5, 1) has
    // crossed ends.
    return span.high < span.low || (span.high == span.low && !(span.lowIn && span.highIn));
}

// Builds a new bracket around copies of the bound nodes, so the tree the span was read from keeps
// its own. The caller attaches the result or owns it.
Node_Object *IntervalBracket(const Span &span, Tree_Object *owner)
{
    auto *bracket = new Par_Object(span.lowIn ? '[' : '(', span.highIn ? ']' : ')', owner);
    Node_Object *bounds = NodeBuilder::Operator(NodeType::Multiply, owner);
    Node_Object *low = DetachedCopy(span.lowNode);
    Node_Object *high = DetachedCopy(span.highNode);
    Node_Object::SetOwnerRecursive(owner, low);
    Node_Object::SetOwnerRecursive(owner, high);
    AppendChild(bounds, low);
    // The comma is a child of its own, which makes three children; IsIntervalNotation and
    // ToInequalityNotation rely on that count to recognise a pair of bounds.
    AppendChild(bounds, new Literal_Object(QStringLiteral("comma"), owner, true));
    AppendChild(bounds, high);
    bounds->done = true;
    AppendChild(bracket, bounds);
    bracket->done = true;
    return bracket;
}

// The union of the spans as disjoint spans in ascending order: sorted by
// their lower ends, each one joined to the last kept one when they overlap
// or touch at an end that one of them includes.
std::vector<Span> UnionOf(std::vector<Span> spans)
{
    // Empty spans go first; otherwise one like (5, 1) could be kept as an interval of its own.
    spans.erase(std::remove_if(spans.begin(), spans.end(), IsEmptySpan), spans.end());
    // With equal lower ends the included one comes first, so [1, 3) is placed before (1, 2].
    std::stable_sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) {
        return a.low < b.low || (a.low == b.low && a.lowIn && !b.lowIn);
    });
    std::vector<Span> joined;
    for (const Span &span : spans) {
        if (!joined.empty()) {
            Span &last = joined.back();
            // (1, 2] and (2, 3) meet, as 2 belongs to the first. (1, 2) and (2, 3) stay apart,
            // because 2 lies in neither.
            const bool meets =
                span.low < last.high || (span.low == last.high && (last.highIn || span.lowIn));
            if (meets) {
                if (span.low == last.low)
                    last.lowIn = last.lowIn || span.lowIn;
                // The sort order means the lower end of the last span already is the smallest, so
                // only the upper end can move: (1, 4) with [2, 6] gives (1, 6]. At equal upper
                // ends inclusion by either is enough: (1, 4) with [2, 4] gives (1, 4]. A span
                // lying inside changes nothing.
                if (span.high > last.high) {
                    last.high = span.high;
                    last.highNode = span.highNode;
                    last.highIn = span.highIn;
                } else if (span.high == last.high) {
                    last.highIn = last.highIn || span.highIn;
                }
                continue;
            }
        }
        joined.push_back(span);
    }
    return joined;
}

// The literal text of the middle operand of the first double inequality.
QString VariableOf(const Node_Object *target)
{
    // A system is searched line by line; a single relation is looked at once, since the step
    // expression then yields null.
    const Node_Object *first = IsType(target, NodeType::Forest) ? target->firstChild : target;
    for (; first; first = IsType(target, NodeType::Forest) ? first->next : nullptr) {
        if (IsDoubleInequality(first)) {
            const Node_Object *middle = first->lastChild->firstChild;
            // An operand that is not a plain literal, such as x + 1, ends the search with an empty
            // name, which ToIntervalNotation treats as no variable.
            return IsLiteral(middle) ? const_cast<Node_Object *>(middle)->String() : QString();
        }
    }
    return QString();
}

} // namespace

// Works in two passes over the children: the first looks for the element-of literal, the second
// checks the brackets and counts the children.
bool IsIntervalNotation(const Node_Object *node)
{
    if (!IsMultiply(node) || !IsLiteral(node->firstChild))
        return false;
    bool elementOf = false;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        elementOf = elementOf || IsSymbolLiteral(child, "belongsto");
    if (!elementOf)
        return false;
    int position = 0;
    for (const Node_Object *child = node->firstChild; child; child = child->next, ++position) {
        if (IsParenthesis(child)) {
            if (static_cast<const Par_Object *>(child)->open == '{')
                return false;
            const Node_Object *bounds = child->firstChild;
            // Written as a negated <= so that a NaN bound fails as well as a descending pair such
            // as (5, 1).
            if (IsMultiply(bounds) && bounds->childCount > 2 &&
                !(BoundValue(bounds->firstChild) <= BoundValue(bounds->lastChild)))
                return false;
        }
        // Position 2 is the first set after the variable and the element-of literal. Requiring a
        // bracket there turns away a statement whose only set is a literal.
        if (position == 2 && !IsParenthesis(child))
            return false;
    }
    return position > 2;
}

bool IsInequalityProblem(const StepContext &, const Node_Object *node)
{
    return ContainsInequality(node);
}

// The outputs are cleared first, so a relation that is not double leaves null bounds and false
// flags. The flags follow the written order, not lower and upper: for 5 > x >= 2 lower is 2 and
// upper 5, yet it is secondNonStrict that belongs to the lower bound.
void DoubleInequalityBounds(const Node_Object *interval, Node_Object *&lower, Node_Object *&upper,
                            bool &firstNonStrict, bool &secondNonStrict)
{
    lower = upper = nullptr;
    firstNonStrict = secondNonStrict = false;
    if (!IsDoubleInequality(interval))
        return;
    const Node_Object *inner = interval->lastChild;
    firstNonStrict = IsNonStrictInequality(interval->type);
    secondNonStrict = IsNonStrictInequality(inner->type);
    if (IsLessType(interval->type) && IsLessType(inner->type)) {
        lower = DetachedCopy(interval->firstChild);
        upper = DetachedCopy(inner->lastChild);
    } else if (IsGreaterType(interval->type) && IsGreaterType(inner->type)) {
        upper = DetachedCopy(interval->firstChild);
        lower = DetachedCopy(inner->lastChild);
    }
}

// Goes through SpanOf, so a point x = 3 is accepted too and gives [3, 3]. Unreadable bounds end in
// the same literal as an empty range like 3 < x < 1.
Node_Object *MakeInterval(const Node_Object *interval, const StepContext &)
{
    Tree_Object *owner = interval ? interval->owner : nullptr;
    Span span;
    if (!SpanOf(interval, span) || IsEmptySpan(span))
        return new Literal_Object(QStringLiteral("null"), owner, true);
    return IntervalBracket(span, owner);
}

void RemoveUnionLiterals(Node_Object *node)
{
    for (Node_Object *child = node ? node->firstChild : nullptr; child;) {
        // Read before the removal, since the child's own link cannot be used afterwards.
        Node_Object *following = child->next;
        if (IsSymbolLiteral(child, "union"))
            RemoveSubtree(child);
        child = following;
    }
}

void DropInfiniteBound(Node_Object *&relation)
{
    if (!IsDoubleInequality(relation))
        return;
    Node_Object *inner = relation->lastChild;
    Node_Object *lower = relation->firstChild;
    Node_Object *upper = inner->lastChild;
    Tree_Object *owner = relation->owner;
    // The strictness of the one-sided relation is taken from the side of the bound that remains;
    // the relation beside the infinite bound is dropped with it.
    Node_Object *oneSided = nullptr;
    if (IsInfiniteBound(upper, '+')) {
        // a <= x < inf → x >= a
        oneSided = MakeInequality(true, IsNonStrictInequality(relation->type), owner);
        AppendChild(oneSided, DetachedCopy(inner->firstChild));
        AppendChild(oneSided, DetachedCopy(lower));
    } else if (IsInfiniteBound(lower, '-')) {
        // -inf < x <= b → x <= b
        oneSided = MakeInequality(false, IsNonStrictInequality(inner->type), owner);
        AppendChild(oneSided, DetachedCopy(inner->firstChild));
        AppendChild(oneSided, DetachedCopy(upper));
    } else {
        return;
    }
    // A root has no parent, hence the second test. A relation that stands in no tree has no place
    // to be swapped in, so it is deleted directly; its operands were copied before.
    if (relation->parent || (owner && owner->root == relation))
        ReplaceSubtree(relation, oneSided);
    else
        Node_Object::DeleteSubtree(relation);
    relation = oneSided;
}

// Widens one-sided relations on a copy, reads the variable, builds the complete statement beside
// the target and swaps it in as one recorded step at the end. Each refusal returns before that
// step is opened.
RuleOutcome ToIntervalNotation(StepContext &context, Node_Object *&target, bool *noVariable)
{
    if (!ContainsInequality(target))
        return RuleOutcome::Stop(kNotAnInequality);
    // The one-sided inequalities get their infinite bounds on a working copy,
    // so that a refusal leaves the target as it was.
    std::unique_ptr<Node_Object, void (*)(Node_Object *)> work(DetachedCopy(target),
                                                               Node_Object::DeleteSubtree);
    const bool list = IsType(target, NodeType::Forest);
    if (list) {
        for (Node_Object *item = work->firstChild; item;) {
            // Taken beforehand, because the item may be replaced by its two-sided form.
            Node_Object *following = item->next;
            if (!IsDoubleInequality(item))
                AddInfiniteBound(item);
            item = following;
        }
    } else {
        // Ownership is released for the call and work then takes back whatever single points to,
        // so a replaced node is still freed.
        Node_Object *single = work.release();
        AddInfiniteBound(single);
        work.reset(single);
    }
    // Must follow the widening: VariableOf reads double inequalities only, so x > 2 alone would
    // yield no name.
    const QString name = VariableOf(work.get());
    if (name.isEmpty()) {
        // The flag is only ever set to true here, so the caller has to initialise it.
        if (!noVariable)
            return RuleOutcome::Stop(kTransformationNoEffect);
        *noVariable = true;
        return RuleOutcome::Went(false);
    }

    Tree_Object *owner = target->owner;
    Node_Object *statement = NodeBuilder::Operator(NodeType::Multiply, owner);
    AppendChild(statement, new Literal_Object(name, owner, true));
    AppendChild(statement, new Literal_Object(QStringLiteral("belongsto"), owner, true));
    if (!list) {
        AppendChild(statement, MakeInterval(work.get(), context));
    } else {
        // These spans point into the working copy, which lives until the function returns, after
        // the brackets have been built.
        std::vector<Span> spans;
        for (const Node_Object *item = work->firstChild; item; item = item->next) {
            Span span;
            if (SpanOf(item, span))
                spans.push_back(span);
        }
        const std::vector<Span> joined = UnionOf(spans);
        if (joined.empty()) {
            // No line left a span with a number in it, so the whole union is the empty set.
            AppendChild(statement, new Literal_Object(QStringLiteral("null"), owner, true));
        } else if (joined.size() == 1 && std::isinf(joined.front().low) && joined.front().low < 0 &&
                   std::isinf(joined.front().high) && joined.front().high > 0) {
            // x < 3 and x >= 3 give (-inf, 3) and [3, inf), which touch at 3 and join into the
            // whole line, written as one literal.
            AppendChild(statement, new Literal_Object(QStringLiteral("real"), owner, true));
        } else {
            for (size_t i = 0; i < joined.size(); ++i) {
                if (i > 0)
                    AppendChild(statement,
                                new Literal_Object(QStringLiteral("union"), owner, true));
                AppendChild(statement, IntervalBracket(joined[i], owner));
            }
        }
    }
    statement->done = true;
    Node_Object::SetOwnerRecursive(owner, statement);
    RewriteStep step(context, target, "ToIntervalNotation", 0);
    target = step.Replace(target, statement,
                          [](Explanation &text) { ExplanationInequality::IntervalNotation(text); });
    return RuleOutcome::Went(true);
}

RuleOutcome ToInequalityNotation(StepContext &context, Node_Object *&target)
{
    // This check also guarantees a literal first child and at least three children, which the
    // reads of firstChild and next->next below depend on.
    if (!IsIntervalNotation(target))
        return RuleOutcome::Stop(kNotIntervalNotation);
    const QString name = target->firstChild->String();
    std::vector<const Par_Object *> brackets;
    for (const Node_Object *child = target->firstChild->next->next; child; child = child->next) {
        if (IsSymbolLiteral(child, "union"))
            continue;
        // IsIntervalNotation demands a bracket only in the first set position, so later sets and
        // the lower, comma, upper shape are checked here, before anything is allocated.
        if (!IsParenthesis(child) || !child->firstChild || child->firstChild->childCount < 3)
            return RuleOutcome::Stop(kNotIntervalNotation);
        brackets.push_back(static_cast<const Par_Object *>(child));
    }

    Tree_Object *owner = target->owner;
    auto *list = new Forest_Object(owner, false);
    for (const Par_Object *bracket : brackets) {
        const Node_Object *bounds = bracket->firstChild;
        // For (-inf, 1) ∪ [3, inf) this builds -inf < x < 1 and 3 <= x < inf; DropInfiniteBound
        // then shortens them to x < 1 and x >= 3.
        Node_Object *item = MakeIntervalSymbol(bounds->firstChild, name, bracket->open == '[',
                                               bracket->close == ']', bounds->lastChild);
        DropInfiniteBound(item);
        AppendChild(list, item);
    }
    Node_Object *replacement = list;
    // A single interval needs no system around it. The relation is unlinked first, or deleting the
    // list would delete it too.
    if (list->childCount == 1) {
        replacement = Unlinked(list->firstChild);
        Node_Object::DeleteSubtree(list);
    }
    Node_Object::SetOwnerRecursive(owner, replacement);
    RewriteStep step(context, target, "ToInequalityNotation", 0);
    target = step.Replace(target, replacement, StepText());
    return RuleOutcome::Went(true);
}
