// Sets of numbers written with relations: one-sided and double inequalities, their infinite bounds,
// the intersection of two interval sets and the removal of single points.
#include "simplify/IntervalForms.h"

#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/RewriteStep.h"
#include "simplify/TreeHelpers.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Builds, reads and changes intervals stored as nested relations, where 1 <= x < 3 is an outer
// relation holding 1 and the inner relation x < 3. IntervalEnds is the common way in: intersection
// and point removal both take their bounds and end flags from it, and it accepts only the "less"
// direction. AddInfiniteBound brings one-sided inequalities into that shape. New intervals come
// from MakeIntervalSymbol, which copies its bounds, so the sources can be deleted afterwards.
// Functions taking a node by reference may delete it and point the reference at its successor, so
// older pointers to it must not be used again.
Node_Object *RelationOf(int type, Node_Object *left, Node_Object *right, Tree_Object *owner)
{
    Node_Object *relation = NodeBuilder::Relation(type, owner);
    AppendChild(relation, left);
    AppendChild(relation, right);
    return relation;
}

// The owner is set on the whole copied subtree, because a bound may come from a different tree
// than the interval it goes into.
Node_Object *OwnedCopy(const Node_Object *node, Tree_Object *owner)
{
    Node_Object *copy = DetachedCopy(node);
    Node_Object::SetOwnerRecursive(owner, copy);
    return copy;
}

// The intervals of a set: a system's lines, or the set itself.
std::vector<const Node_Object *> IntervalsOf(const Node_Object *set)
{
    // The pointers still belong to the set. A null set gives an empty vector.
    std::vector<const Node_Object *> intervals;
    if (IsType(set, NodeType::Forest)) {
        for (const Node_Object *line = set->firstChild; line; line = line->next)
            intervals.push_back(line);
    } else if (set) {
        intervals.push_back(set);
    }
    return intervals;
}

} // namespace

bool IsNonStrictInequality(int type)
{
    return type == NodeType::LessThanOrEqual || type == NodeType::GreaterThanOrEqual;
}

int RelationTypeFromFlags(bool greater, bool orEqual)
{
    if (greater)
        return orEqual ? NodeType::GreaterThanOrEqual : NodeType::GreaterThan;
    return orEqual ? NodeType::LessThanOrEqual : NodeType::LessThan;
}

Node_Object *MakeInequality(bool greater, bool orEqual, Tree_Object *owner)
{
    return NodeBuilder::Relation(RelationTypeFromFlags(greater, orEqual), owner);
}

bool IsDoubleInequality(const Node_Object *node)
{
    // The directions of the two relations are not compared here; IntervalEnds does that.
    return node && IsRelation(node) && node->type != NodeType::Equal &&
           IsRelation(node->lastChild) && node->lastChild->type != NodeType::Equal;
}

double BoundValue(const Node_Object *bound)
{
    // A missing bound gives NaN, for which every comparison is false. The cast is there because
    // EvaluateSigned is not const.
    return bound ? const_cast<Node_Object *>(bound)->EvaluateSigned(QString(), 0.0)
                 : std::numeric_limits<double>::quiet_NaN();
}

bool IsLessValue(const Node_Object *a, const Node_Object *b)
{
    if (!a || !b)
        return false;
    // False in both orders does not prove the bounds equal, since a NaN value gives the same
    // answer.
    return BoundValue(a) < BoundValue(b);
}

Node_Object *InfiniteBound(bool negative, Tree_Object *owner)
{
    // The number itself stays positive and the node's sign makes it the lower end, which is why
    // IsInfiniteBound compares the sign separately.
    auto *bound = new Value_Object(std::numeric_limits<double>::infinity(), owner);
    bound->sign = negative ? '-' : '+';
    return bound;
}

bool IsInfiniteBound(const Node_Object *bound, char sign)
{
    if (!bound || bound->sign != sign)
        return false;
    if (IsValue(bound))
        return std::isinf(ValueOf(bound));
    return LiteralShows(bound, QStringLiteral("infinity"));
}

Node_Object *MakeIntervalSymbol(const Node_Object *lower, const QString &name, bool lowerIncluded,
                                bool upperIncluded, const Node_Object *upper)
{
    // Both bounds must be non-null, and the lower one's owner becomes the owner of the whole
    // interval. The inner relation carries the upper end's inclusion and the outer one the lower
    // end's: 1 included and 3 excluded give 1 <= x < 3.
    Tree_Object *owner = lower->owner;
    Node_Object *inner =
        RelationOf(RelationTypeFromFlags(false, upperIncluded),
                   new Literal_Object(name, owner, true), OwnedCopy(upper, owner), owner);
    return RelationOf(RelationTypeFromFlags(false, lowerIncluded), OwnedCopy(lower, owner), inner,
                      owner);
}

void AddInfiniteBound(Node_Object *&relation)
{
    // Double inequalities are left alone, so a second call on the result changes nothing.
    if (!relation || !IsInequalityType(relation->type) || IsDoubleInequality(relation) ||
        relation->childCount != 2)
        return;
    Tree_Object *owner = relation->owner;
    Node_Object *interval = nullptr;
    // The relation's type alone decides which side becomes infinite, so the variable has to be the
    // left child. The whole relation is copied in as the inner one, which keeps its < or <=.
    if (IsLessType(relation->type)) {
        // x < b → -inf < x < b
        interval = RelationOf(NodeType::LessThan, InfiniteBound(true, owner),
                              DetachedCopy(relation), owner);
    } else {
        // x >= a → a <= x < inf
        Node_Object *inner = RelationOf(NodeType::LessThan, DetachedCopy(relation->firstChild),
                                        InfiniteBound(false, owner), owner);
        // The relation is turned round to the "less" direction, so its non-strictness moves to the
        // outer relation: x >= 2 becomes 2 <= x < inf.
        interval = RelationOf(RelationTypeFromFlags(false, IsNonStrictInequality(relation->type)),
                              DetachedCopy(relation->lastChild), inner, owner);
    }
    // A relation linked into a tree is replaced there; a detached one has no place to fill and is
    // just deleted. The interval holds copies, so it survives either way.
    if (relation->parent || (owner && owner->root == relation))
        ReplaceSubtree(relation, interval);
    else
        Node_Object::DeleteSubtree(relation);
    interval->sign = '+';
    relation = interval;
}

bool IntervalEnds(const Node_Object *interval, const Node_Object *&lower, const Node_Object *&upper,
                  bool &lowerIncluded, bool &upperIncluded)
{
    // Both relations must point the "less" way, otherwise the first and last children would not be
    // the lower and upper bounds. The output arguments are not written on this exit.
    if (!IsDoubleInequality(interval) || !IsLessType(interval->type) ||
        !IsLessType(interval->lastChild->type))
        return false;
    // These point into the interval itself and last only as long as its nodes do.
    lower = interval->firstChild;
    upper = interval->lastChild->lastChild;
    lowerIncluded = IsNonStrictInequality(interval->type);
    upperIncluded = IsNonStrictInequality(interval->lastChild->type);
    return lower && upper;
}

bool IntersectIntervalSets(const Node_Object *first, const Node_Object *second,
                           Node_Object *&result, const QString &name)
{
    // Cleared first, so the early exits that return false leave the caller nothing to free.
    result = nullptr;
    if (!first || !second)
        return false;
    const bool anyList = IsType(first, NodeType::Forest) || IsType(second, NodeType::Forest);
    Tree_Object *owner = first->owner;
    auto *list = new Forest_Object(owner, false);
    bool overlap = false;
    // Each interval of one set is met with each of the other, as the intersection of two unions is
    // the union of the pairwise intersections.
    for (const Node_Object *i : IntervalsOf(first)) {
        for (const Node_Object *j : IntervalsOf(second)) {
            const Node_Object *iLow = nullptr;
            const Node_Object *iHigh = nullptr;
            const Node_Object *jLow = nullptr;
            const Node_Object *jHigh = nullptr;
            bool iLowIn = false;
            bool iHighIn = false;
            bool jLowIn = false;
            bool jHighIn = false;
            if (!IntervalEnds(i, iLow, iHigh, iLowIn, iHighIn) ||
                !IntervalEnds(j, jLow, jHigh, jLowIn, jHighIn)) {
                // Between two single relations a non-interval ends the work, and the unused list
                // is freed. Within a list only that pair is skipped.
                if (!anyList) {
                    Node_Object::DeleteSubtree(list);
                    return false;
                }
                continue;
            }
            // Touching intervals are kept: 1 < x < 3 and 3 < x < 5 give 3 < x < 3.
            if (IsLessValue(iHigh, jLow) || IsLessValue(jHigh, iLow))
                continue;
            // The larger lower bound and the smaller upper bound win, each bringing its own
            // inclusion: 1 < x < 5 and 3 <= x < 8 give 3 <= x < 5.
            const bool lowFromJ = IsLessValue(iLow, jLow);
            const bool highFromI = IsLessValue(iHigh, jHigh);
            AppendChild(
                list, MakeIntervalSymbol(lowFromJ ? jLow : iLow, name, lowFromJ ? jLowIn : iLowIn,
                                         highFromI ? iHighIn : jHighIn, highFromI ? iHigh : jHigh));
            overlap = true;
        }
    }
    // A single interval is unlinked before the list is deleted, or it would go with it. With no
    // interval at all the result is an empty system, which the caller owns even when false is
    // returned.
    if (list->childCount == 1) {
        result = Unlinked(list->firstChild);
        Node_Object::DeleteSubtree(list);
    } else {
        result = list;
    }
    return anyList || overlap;
}

namespace {

// The relation takes its strict form of the same direction, keeping its
// children; relation follows the new node.
void MakeStrict(Node_Object *&relation)
{
    // The children are moved rather than copied, so pointers to the bounds stay valid after the
    // old relation is gone.
    Node_Object *strict = NodeBuilder::Relation(
        RelationTypeFromFlags(IsGreaterType(relation->type), false), relation->owner);
    strict->sign = relation->sign;
    while (relation->firstChild)
        AppendChild(strict, Unlinked(relation->firstChild));
    // The parent and the owner's root are both checked, since a root has no parent yet still has
    // to be replaced in its tree.
    if (relation->parent || (relation->owner && relation->owner->root == relation)) {
        ReplaceSubtree(relation, strict);
    } else {
        Node_Object::DeleteSubtree(relation);
    }
    relation = strict;
}

// The name of the interval's middle literal.
QString IntervalVariable(const Node_Object *interval)
{
    // The variable is the first child of the inner relation, as MakeIntervalSymbol places it.
    const Node_Object *middle = interval->lastChild ? interval->lastChild->firstChild : nullptr;
    return IsLiteral(middle) ? static_cast<const Literal_Object *>(middle)->Text() : QString();
}

} // namespace

bool ExcludeBoundPoint(Node_Object *&interval, const Node_Object *point)
{
    const Node_Object *lower = nullptr;
    const Node_Object *upper = nullptr;
    bool lowerIncluded = false;
    bool upperIncluded = false;
    if (!point || !IntervalEnds(interval, lower, upper, lowerIncluded, upperIncluded))
        return false;
    // The lower end's inclusion lies in the outer relation, so opening it replaces the interval
    // node and the caller's reference moves along.
    if (EqualTrees(const_cast<Node_Object *>(lower), const_cast<Node_Object *>(point))) {
        if (lowerIncluded)
            MakeStrict(interval);
        return true;
    }
    if (EqualTrees(const_cast<Node_Object *>(upper), const_cast<Node_Object *>(point))) {
        if (upperIncluded) {
            // Opening the upper end replaces only the inner relation within its parent, so the
            // outer node and the caller's reference stay the same.
            Node_Object *inner = interval->lastChild;
            MakeStrict(inner);
        }
        return true;
    }
    return false;
}

void RemovePointFromIntervals(Node_Object *&set, const Node_Object *point)
{
    if (!set || !point)
        return;
    const bool list = IsType(set, NodeType::Forest);
    std::vector<Node_Object *> intervals;
    if (list) {
        for (Node_Object *line = set->firstChild; line; line = line->next)
            intervals.push_back(line);
    } else {
        intervals.push_back(set);
    }
    for (Node_Object *interval : intervals) {
        // A local pointer takes the possible replacement. In a list the new node already stands in
        // the old one's place and set must go on naming the list; a single interval has to be
        // passed back through set.
        Node_Object *held = interval;
        if (ExcludeBoundPoint(held, point)) {
            if (!list)
                set = held;
            return;
        }
        const Node_Object *lower = nullptr;
        const Node_Object *upper = nullptr;
        bool lowerIncluded = false;
        bool upperIncluded = false;
        // Both comparisons are strict, so only a point truly inside leads to a split.
        if (!IntervalEnds(interval, lower, upper, lowerIncluded, upperIncluded) ||
            !IsLessValue(lower, point) || !IsLessValue(point, upper))
            continue;
        const QString name = IntervalVariable(interval);
        // Both halves are built from copies while the old interval still exists, since lower and
        // upper point into it. The outer ends keep their inclusion and both ends at the point are
        // open: 1 <= x < 5 without 3 gives 1 <= x < 3 and 3 < x < 5.
        Node_Object *below = MakeIntervalSymbol(lower, name, lowerIncluded, false, point);
        Node_Object *above = MakeIntervalSymbol(point, name, false, upperIncluded, upper);
        if (list) {
            // The lower half takes the old place and the upper half follows it directly, which
            // keeps the list's order.
            ReplaceSubtree(interval, below);
            Node_Object::InsertChildAfter(above, set, below);
        } else {
            auto *parts = new Forest_Object(interval->owner, false);
            AppendChild(parts, below);
            AppendChild(parts, above);
            if (interval->parent || (interval->owner && interval->owner->root == interval))
                ReplaceSubtree(interval, parts);
            else
                Node_Object::DeleteSubtree(interval);
            // The old interval node is gone by now, so set has to name the new system.
            set = parts;
        }
        return;
    }
}

void IntervalListFromSet(const Node_Object *statement, Node_Object *&set)
{
    if (!statement)
        return;
    // The point is taken from the right side, so the statement has to read x = p.
    if (statement->type == NodeType::Equal) {
        RemovePointFromIntervals(set, statement->lastChild);
        return;
    }
    // Membership is expected as a product whose last child is a bracket of style 2 holding the
    // points.
    if (!IsType(statement, NodeType::Multiply) || !statement->lastChild)
        return;
    auto *braces = statement->lastChild;
    if (!IsType(braces, NodeType::Parenthesis) || const_cast<Node_Object *>(braces)->Style() != 2 ||
        !braces->firstChild)
        return;
    const Node_Object *content = braces->firstChild;
    if (!IsType(content, NodeType::Multiply)) {
        RemovePointFromIntervals(set, content);
        return;
    }
    // Commas are nodes among the elements and are skipped. The set passes from one point to the
    // next and may turn from an interval into a system on the way: 0 < x < 5 without {1, 2}
    // becomes 0 < x < 1 and 1 < x < 5, then the second of these splits at 2.
    for (const Node_Object *element = content->firstChild; element; element = element->next) {
        if (!IsComma(element))
            RemovePointFromIntervals(set, element);
    }
}
