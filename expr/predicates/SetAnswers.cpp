// Element-of answers x ∈ S: their tests and the small rewrites of their set part.
#include "expr/predicates/SetAnswers.h"

#include "expr/Node_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <vector>

namespace {

// Callers compare the result with a NodeType code, so a type passes those tests only if
// IsNodeTypeEnabled returns that same code for it. Null gives 0.
int Gated(const Node_Object *node)
{
    return node ? IsNodeTypeEnabled(node->type) : 0;
}

// Variable literal, then the element-of literal.
bool HasMembershipHead(const Node_Object *node)
{
    // The order of the tests matters: the first child is proved to exist before its next is read.
    // A missing second child is harmless, because IsElementOf is false for null.
    return IsType(node, NodeType::Multiply) && IsType(node->firstChild, NodeType::Literal) &&
           IsElementOf(node->firstChild->next);
}

// Returns null for a missing node as well as for another type, so callers need one test before
// reading open and close.
const Par_Object *AsBracket(const Node_Object *node)
{
    return IsType(node, NodeType::Parenthesis) ? static_cast<const Par_Object *>(node) : nullptr;
}

// Bounds may be expressions rather than number nodes, so they are evaluated; ValueOf would cast
// them to a number node unchecked.
double Value(Node_Object *node)
{
    return node->EvaluateSigned(QString(), 0.0);
}

} // namespace

bool IsEmptySetLiteral(const Node_Object *node)
{
    return LiteralShows(node, QString(QChar(kEmptySetCode)));
}

bool IsCommaList(const Node_Object *node)
{
    // More than two children guarantees that the first child exists. The list "2, 3" has three
    // children, the comma being one of them; later separators are not checked.
    return IsType(node, NodeType::Multiply) && node->childCount > 2 &&
           IsComma(node->firstChild->next);
}

// Round and square brackets pass in any mix, as in [1, 2). A brace on either side is enough to
// refuse, so a bracket with one brace is neither an interval nor a set.
bool IsIntervalBracket(const Node_Object *node)
{
    const Par_Object *bracket = AsBracket(node);
    return bracket && bracket->open != '{' && bracket->close != '}';
}

bool IsSetBraces(const Node_Object *node)
{
    const Par_Object *bracket = AsBracket(node);
    return bracket && bracket->open == '{' && bracket->close == '}';
}

bool IsEmptySetAnswer(const Node_Object *node)
{
    return node && node->childCount == 3 && HasMembershipHead(node) &&
           IsEmptySetLiteral(node->lastChild);
}

// Three children are the variable, the element-of sign and the set; five are a union, with two
// intervals and the sign between them. The set part may also be one product, the form that
// RegroupMembershipAnswer builds.
bool IsMembershipAnswer(const Node_Object *node)
{
    if (!node || (node->childCount != 3 && node->childCount != 5) || !HasMembershipHead(node))
        return false;
    const Node_Object *last = node->lastChild;
    if (node->childCount == 3 && IsType(last, NodeType::Multiply))
        return true;
    if (IsType(last, NodeType::Parenthesis)) {
        const Node_Object *content = last->firstChild;
        // Two entries and their comma make three children, so (1, 2) passes while {1, 2, 3}, with
        // five, is left to IsSetListAnswer. An empty bracket passes too.
        return !content || content->childCount <= 3;
    }
    if (IsType(last, NodeType::Literal))
        return IsEmptySetLiteral(last);
    return false;
}

// The number of elements is not limited, but the braces must hold a product: {1, 2} passes and
// {3}, holding a bare number, does not.
bool IsSetListAnswer(const Node_Object *node)
{
    if (!node || node->childCount != 3 || !HasMembershipHead(node))
        return false;
    const Par_Object *braces = AsBracket(node->lastChild);
    return braces && braces->open == '{' && braces->close == '}' &&
           IsType(braces->firstChild, NodeType::Multiply);
}

// Compares each element with the distinct ones before it. For 2, 3, 2 the list grows to 2 and 3,
// and the third element matches the first. The vector borrows its pointers; the tree is neither
// changed nor owned here.
bool ElementListHasRepeats(Node_Object *first)
{
    std::vector<Node_Object *> distinct;
    bool repeated = false;
    for (Node_Object *element = first; element;) {
        bool seen = false;
        for (Node_Object *earlier : distinct) {
            if (EqualTrees(element, earlier)) {
                seen = true;
                break;
            }
        }
        if (seen)
            repeated = true;
        else
            distinct.push_back(element);
        element = element->next;
        // Steps over the separator so that commas are not compared as elements, which would make
        // every list of three or more look repeated.
        if (IsComma(element))
            element = element->next;
    }
    return repeated;
}

bool AnswerHasRepeatedElements(Node_Object *node)
{
    if (!node)
        return false;
    if (IsMembershipAnswer(node)) {
        // Each bracket is checked on its own, so a value shared by the two halves of a union is
        // not a repeat. An interval with equal bounds, such as [2, 2], does count as one.
        for (Node_Object *child = node->lastChild; child; child = child->previous) {
            if (IsType(child, NodeType::Parenthesis) && child->firstChild &&
                ElementListHasRepeats(child->firstChild->firstChild))
                return true;
        }
        return false;
    }
    if (!IsSetListAnswer(node))
        return false;
    // IsSetListAnswer has proved that the braces hold a product, so this chain of pointers can be
    // followed.
    return ElementListHasRepeats(node->lastChild->firstChild->firstChild);
}

// Rewrites [2, 2] as {2} in place and returns the same node. Both ends must be closed, so (2, 2)
// and [2, 2) stay as they are.
Node_Object *CollapseDegenerateInterval(Node_Object *node)
{
    if (!node)
        return node;
    auto *bracket = const_cast<Par_Object *>(AsBracket(node->lastChild));
    if (!bracket || bracket->open != '[' || bracket->close != ']')
        return node;
    Node_Object *content = bracket->firstChild;
    if (!content || content->childCount != 3 || !content->firstChild)
        return node;
    if (Value(content->firstChild) != Value(content->lastChild))
        return node;
    bracket->open = '{';
    bracket->close = '}';
    // The first call takes off the upper bound, which makes the comma the last child for the
    // second call. The lower bound remains as the one element.
    Node_Object::Unlink(content->lastChild, true);
    Node_Object::Unlink(content->lastChild, true);
    return node;
}

// Gathers what follows the element-of sign into one product, so the answer has three children
// whether it held one interval or a union. An answer already grouped ends in a product, not a
// bracket, and returns early, so a second call changes nothing.
void RegroupMembershipAnswer(Node_Object *&root)
{
    Node_Object *answer = root;
    if (!IsMembershipAnswer(answer) || IsEmptySetAnswer(answer))
        return;
    const Par_Object *last = AsBracket(answer->lastChild);
    if (!last || last->open == '{' || last->close == '}')
        return;
    Node_Object *elementOf = answer->firstChild->next;
    const bool twoIntervals = answer->childCount == 5;
    auto *group = new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, answer->owner);
    Node_Object *moved = elementOf->next;
    const int count = twoIntervals ? 3 : 1;
    for (int i = 0; i < count && moved; ++i) {
        // The next sibling is read before the node is unlinked, since its links cannot be relied
        // on afterwards.
        Node_Object *following = moved->next;
        Node_Object::InsertChildAfter(moved->CloneSubtree(), group, group->lastChild);
        Node_Object::Unlink(moved, true);
        moved = following;
    }
    Node_Object::InsertChildAfter(group, answer, elementOf);
}

// The reverse of RegroupMembershipAnswer: a group of three becomes interval, sign and interval
// directly under the answer, giving five children, and a group of one leaves three.
void SplitMembershipProduct(Node_Object *&root)
{
    Node_Object *answer = root;
    if (!IsMembershipAnswer(answer) || Gated(answer->lastChild) != NodeType::Multiply)
        return;
    Node_Object *group = answer->lastChild;
    if (!group->firstChild)
        return;
    // The parts are cloned before ReplaceBy removes the group that holds them; group is not used
    // after that.
    Node_Object *first = group->firstChild->CloneSubtree();
    Node_Object *second = nullptr;
    Node_Object *third = nullptr;
    if (group->childCount == 3) {
        second = group->firstChild->next->CloneSubtree();
        third = group->lastChild->CloneSubtree();
    }
    Node_Object::ReplaceBy(group, first, true);
    if (second) {
        // Each insertion goes after the current last child, so the union sign must be added before
        // the second interval.
        Node_Object::InsertChildAfter(second, answer, answer->lastChild);
        Node_Object::InsertChildAfter(third, answer, answer->lastChild);
    }
}

bool UnionIntervalsOverlap(Node_Object *node)
{
    if (!node || Gated(node) != NodeType::Multiply || node->childCount != 5)
        return false;
    Node_Object *firstInterval = node->firstChild->next->next;
    Node_Object *secondInterval = node->lastChild;
    if (Gated(firstInterval) != NodeType::Parenthesis ||
        Gated(secondInterval) != NodeType::Parenthesis)
        return false;
    Node_Object *firstContent = firstInterval->firstChild;
    Node_Object *secondContent = secondInterval->firstChild;
    if (!firstContent || !secondContent || !firstContent->lastChild || !secondContent->firstChild)
        return false;
    // Compares the second interval's lower bound with the first one's upper bound. (1, 3) and (2,
    // 5) overlap because 2 <= 3; (1, 2) and (2, 3) also count, since touching bounds are equal and
    // the bracket kinds are not looked at.
    return Value(secondContent->firstChild) <= Value(firstContent->lastChild);
}

namespace {

// A bracket holding two bounds: the upper one lies above the lower one. A
// listed set has no bounds: {3, 2} is the set {2, 3}.
bool BoundsOrdered(Node_Object *bracket)
{
    if (Gated(bracket) != NodeType::Parenthesis || !IsIntervalBracket(bracket))
        return true;
    Node_Object *content = bracket->firstChild;
    if (!IsType(content, NodeType::Multiply) || content->childCount != 3)
        return true;
    // The comparison is strict, so [2, 2] fails here, while the {2} that
    // CollapseDegenerateInterval makes of it passes as a listed set.
    return Value(content->lastChild) > Value(content->firstChild);
}

} // namespace

// False means that a pair of bounds was found out of order; null and trees of other shapes give
// true.
bool IntervalBoundsOrdered(Node_Object *node)
{
    if (!node || Gated(node) != NodeType::Multiply)
        return true;
    if (node->childCount == 3)
        return BoundsOrdered(node->lastChild);
    // Both intervals of a union: (1, -1) ∪ (2, 3) is no set.
    if (node->childCount == 5 && HasMembershipHead(node))
        return BoundsOrdered(node->ChildAt(2)) && BoundsOrdered(node->lastChild);
    return true;
}
