// The variations of set answers.
#include "document/exam/SetVariations.h"

#include "document/exam/AnswerRandom.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"

#include <cmath>

namespace SetVariations {

namespace {

// Redraws before a draw that keeps failing gives way to a fixed choice.
constexpr int kMaxDraws = 100;

// Both arrays are indexed by the bracket kind and must stay in step: kind 2 reads '(' here and ']'
// below.
constexpr char kOpening[4] = {'(', '[', '(', '['};
constexpr char kClosing[4] = {')', ']', ']', ')'};

bool ClosesLower(int kind)
{
    return kind == 1 || kind == 3;
}

bool ClosesUpper(int kind)
{
    return kind == 1 || kind == 2;
}

// True for either sign of infinity; a missing node counts as finite.
bool IsInfinite(Node_Object *node)
{
    return node && std::isinf(node->EvaluateSigned(QString(), 0.0));
}

// A kind other than the current one that closes no infinite side.
bool Allowed(int kind, int current, bool lowerInfinite, bool upperInfinite)
{
    // For (-∞, 3) the current kind is 0 and the lower side is infinite. Kinds 1 and 3 would close
    // that side, so kind 2, (-∞, 3], is the one left.
    return kind != current && !(lowerInfinite && ClosesLower(kind)) &&
           !(upperInfinite && ClosesUpper(kind));
}

void Append(Node_Object *parent, Node_Object *child)
{
    Node_Object::InsertChildAfter(child, parent, parent->lastChild);
}

Node_Object *Comma(Tree_Object *owner)
{
    return new Literal_Object(QStringLiteral("comma"), owner, true);
}

// The list a, b as a product with a comma between.
Node_Object *Pair(Node_Object *a, Node_Object *b, Tree_Object *owner)
{
    // The new product takes a and b in as its children, so callers must not put them into another
    // tree as well.
    Node_Object *list = NodeBuilder::Operator(NodeType::Multiply, owner);
    Append(list, a);
    Append(list, Comma(owner));
    Append(list, b);
    return list;
}

} // namespace

// The range check guards the two array lookups.
Node_Object *MakeIntervalBracket(int kind, Tree_Object *owner)
{
    if (kind < 0 || kind > 3)
        return nullptr;
    return new Par_Object(kOpening[kind], kClosing[kind], owner);
}

// The node is cast without a check, so it must be a bracket node. An opening character other than
// '(' is read as '['.
int IntervalKind(const Node_Object *interval)
{
    const auto *bracket = static_cast<const Par_Object *>(interval);
    if (bracket->open == '(')
        return bracket->close == ')' ? 0 : 2;
    return bracket->close == ']' ? 1 : 3;
}

Node_Object *ChangeIntervalBrackets(Node_Object *interval)
{
    // The changes go into the clone. The interval passed in stays as it is, and the caller has to
    // place or delete the result.
    auto *copy = static_cast<Par_Object *>(interval->CloneSubtree());
    const int current = IntervalKind(interval);
    // The bracket's one child is the list of bounds; its first child is the lower bound and its
    // last the upper, with the comma between them.
    const Node_Object *list = interval->firstChild;
    const bool lowerInfinite = list && IsInfinite(list->firstChild);
    const bool upperInfinite = list && IsInfinite(list->lastChild);
    int fallback = -1;
    // Counting down leaves the lowest allowed kind in fallback, or -1 when there is none.
    for (int kind = 3; kind >= 0; --kind) {
        if (Allowed(kind, current, lowerInfinite, upperInfinite))
            fallback = kind;
    }
    // (-∞, ∞) has no other kind: drawing for one would never end.
    if (fallback < 0)
        return copy;
    // The first draw and up to 99 redraws are random; after that the fallback is taken. It is
    // known to be allowed, so the loop ends. For [2, 5] kinds 0, 2 and 3 pass, and about one draw
    // in four is repeated.
    int kind = AnswerRandom::Next() % 4;
    for (int draws = 1; !Allowed(kind, current, lowerInfinite, upperInfinite); ++draws)
        kind = draws < kMaxDraws ? AnswerRandom::Next() % 4 : fallback;
    copy->open = kOpening[kind];
    copy->close = kClosing[kind];
    return copy;
}

void AddElement(Node_Object *list, int spread, bool realArithmetic)
{
    const double n = AnswerRandom::SignedNumber(spread, realArithmetic);
    // The comma goes in before the number, and not at all into an empty list, which would
    // otherwise start with a comma.
    if (list->childCount > 0)
        Append(list, Comma(list->owner));
    Append(list, new Value_Object(n, list->owner));
}

void RemoveElement(Node_Object *list, int index)
{
    Node_Object *element = list->ChildAt(index);
    if (!element)
        return;
    // The comma goes before the element because it is found through the element's own links. The
    // following comma is taken first, and the last element takes the preceding one: {a, b, c}
    // without c is {a, b}. A lone element has no comma to remove.
    if (element->next)
        Node_Object::Unlink(element->next, true);
    else if (element->previous)
        Node_Object::Unlink(element->previous, true);
    Node_Object::Unlink(element, true);
}

void AddInterval(Node_Object *&root, int spread, bool realArithmetic)
{
    double a1 = AnswerRandom::SignedNumber(spread, realArithmetic);
    double a2 = AnswerRandom::SignedNumber(spread, realArithmetic);
    // Equal bounds would give an interval without width. After 99 failed redraws a2 becomes a1 +
    // 1, so the loop ends even when the generator keeps repeating one number.
    for (int draws = 1; a1 == a2; ++draws) {
        a1 = AnswerRandom::SignedNumber(spread, realArithmetic);
        a2 = draws < kMaxDraws ? AnswerRandom::SignedNumber(spread, realArithmetic) : a1 + 1;
    }
    // The draws come in either order; 5 and -2 become the bounds -2 and 5.
    const double lo = std::min(a1, a2);
    const double hi = std::max(a1, a2);
    // Both bounds are finite, so every kind closes its sides rightly.
    const int kind = AnswerRandom::Next() % 4;
    Tree_Object *owner = root->owner;
    Node_Object *interval = MakeIntervalBracket(kind, owner);
    Node_Object *bounds = Pair(new Value_Object(lo, owner), new Value_Object(hi, owner), owner);
    Append(interval, bounds);
    interval->done = true;
    bounds->done = true;
    Append(root, new Literal_Object(QStringLiteral("union"), owner, true));
    Append(root, interval);
}

void RemoveInterval(Node_Object *setPart)
{
    // Two intervals and the union sign make three children. With fewer there is one interval at
    // most, and removing it would leave no answer.
    if (setPart->childCount < 3)
        return;
    // Each half of the draw takes an interval and the union sign beside it, so no sign is left at
    // an end. I1 ∪ I2 ∪ I3 becomes I1 ∪ I2 or I2 ∪ I3.
    if (AnswerRandom::Next() % 2 == 0) {
        Node_Object::Unlink(setPart->lastChild, true);
        Node_Object::Unlink(setPart->lastChild, true);
    } else {
        Node_Object::Unlink(setPart->firstChild, true);
        Node_Object::Unlink(setPart->firstChild, true);
    }
}

void ChangeBrackets(Node_Object *&root, Node_Object *interval)
{
    if (!IsType(interval, NodeType::Parenthesis))
        return;
    Node_Object *changed = ChangeIntervalBrackets(interval);
    // The comparison comes before the replacement, after which interval no longer belongs to the
    // tree. If it was the root, root must follow to the new node.
    const bool wasRoot = interval == root;
    Node_Object::ReplaceBy(interval, changed, true);
    if (wasRoot)
        root = changed;
}

void FillEmptySet(Node_Object *&root, Node_Object *node, int spread, bool realArithmetic)
{
    if (node != root || !IsEmptySetLiteral(node))
        return;
    Tree_Object *owner = node->owner;
    Node_Object *set = new Par_Object('{', '}', owner);
    // One draw in three gives two elements, the others give one. p and q are drawn in separate
    // statements because C++ leaves the order of function arguments open, and the order of draws
    // decides which number comes first.
    if (AnswerRandom::Next() % 3 == 2) {
        Node_Object *p =
            new Value_Object(AnswerRandom::SignedNumber(spread, realArithmetic), owner);
        Node_Object *q =
            new Value_Object(AnswerRandom::SignedNumber(spread, realArithmetic), owner);
        Append(set, Pair(p, q, owner));
    } else {
        Append(set, new Value_Object(AnswerRandom::SignedNumber(spread, realArithmetic), owner));
    }
    Node_Object::ReplaceBy(node, set, true);
    root = set;
}

} // namespace SetVariations
