// Where the caret stands at its node, and the line edges it can stand at.
#include "expr/Tree_Object.h"

#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

// The exact place of the caret at its node: a number's caret, a literal's
// head caret, or the node's side.
struct CaretPlace
{
    Node_Object *node = nullptr;
    // Stays 0 for a node that is neither a number nor a literal, so two places at such a node
    // differ by side alone.
    int caret = 0;
    int side = 0;

    static CaretPlace Of(Node_Object *node)
    {
        CaretPlace place;
        place.node = node;
        if (!node)
            return place;
        if (node->type == NodeType::Value)
            place.caret = static_cast<Value_Object *>(node)->textRecord.caret;
        else if (node->type == NodeType::Literal)
            place.caret = static_cast<Literal_Object *>(node)->headRecord.caret;
        place.side = node->cursorSide;
        return place;
    }

    // Writes the caret and side back into the node but leaves the tree's cursorNode to the caller.
    // The node must not be null; both callers return early when there is no cursor.
    void Restore() const
    {
        if (node->type == NodeType::Value)
            static_cast<Value_Object *>(node)->textRecord.caret = caret;
        else if (node->type == NodeType::Literal)
            static_cast<Literal_Object *>(node)->headRecord.caret = caret;
        node->cursorSide = side;
    }

    bool operator==(const CaretPlace &other) const
    {
        return node == other.node && caret == other.caret && side == other.side;
    }
};

} // namespace

void Tree_Object::SetCursorAtEdge(bool atEnd)
{
    if (!cursorNode)
        return;
    if (cursorNode->type == NodeType::Value) {
        auto *number = static_cast<Value_Object *>(cursorNode);
        number->textRecord.caret = atEnd ? number->text.length() : 0;
    } else if (cursorNode->type == NodeType::Literal) {
        auto *literal = static_cast<Literal_Object *>(cursorNode);
        literal->headRecord.caret = atEnd ? literal->head.length() : 0;
    } else {
        // Nodes without a text caret hold the edge as a side: 1 is before the node, 2 is after it.
        cursorNode->cursorSide = atEnd ? 2 : 1;
    }
}

// Adopts the root as cursor node when none is set, so the call can change the tree's state
// although it reads as a query.
bool Tree_Object::IsCursorAtEnd()
{
    if (!cursorNode)
        cursorNode = root;
    if (!cursorNode)
        return false;
    if (cursorNode->type == NodeType::Value) {
        auto *number = static_cast<Value_Object *>(cursorNode);
        return number->textRecord.caret == number->text.length();
    }
    if (cursorNode->type == NodeType::Literal) {
        auto *literal = static_cast<Literal_Object *>(cursorNode);
        // The test for a caret above 0 keeps an empty head, where caret and length are both 0,
        // from counting as an end.
        return literal->headRecord.caret > 0 && literal->headRecord.caret == literal->head.length();
    }
    return cursorNode->cursorSide == 2;
}

void Tree_Object::UpdateCursorLeftNode()
{
    Node_Object *node = cursorNode ? cursorNode : root;
    // A leaf hands over to its parent. A root that is itself a leaf therefore leaves currentNode
    // null.
    currentNode = (node && IsLeaf(node)) ? node->parent : node;
}

void Tree_Object::FindCurrentLine()
{
    currentLine = root;
    if (!root || root->type != NodeType::Forest)
        return;
    // Climbs from the cursor to the direct child of the Forest root. With the cursor on the root
    // itself, or null, the loop finds nothing and the root stays the current line.
    for (Node_Object *node = cursorNode; node && node->parent; node = node->parent) {
        if (node->parent == root) {
            currentLine = node;
            return;
        }
    }
}

void Tree_Object::CursorToLineEdge(bool atEnd)
{
    Node_Object *start = currentLine ? currentLine : root;
    if (!start)
        return;
    // An empty line has no second edge; its caret stays as it is.
    if (cursorNode == start && start->type == NodeType::Undefined && start->childCount == 0)
        return;
    Node_Object *target = start;
    if (IsComposite(start)) {
        cursorNode = start;
        SetCursorAtEdge(atEnd);
        UpdateCursorLeftNode();
        return;
    }
    // Goes down the first or last children and stops at a composite, so the caret lands beside a
    // structure and not inside it.
    while (!IsLeaf(target) && !IsComposite(target)) {
        Node_Object *child = atEnd ? target->lastChild : target->firstChild;
        if (!child)
            break;
        target = child;
    }
    cursorNode = target;
    SetCursorAtEdge(atEnd);
    UpdateCursorLeftNode();
}

// Moves the caret to the line start, compares the places, then puts it back. currentLine stays
// refreshed afterwards.
bool Tree_Object::IsCursorAtLineStart()
{
    if (!cursorNode)
        cursorNode = root;
    if (!cursorNode)
        return false;
    const CaretPlace before = CaretPlace::Of(cursorNode);
    FindCurrentLine();
    CursorToLineEdge(false);
    const bool atStart = CaretPlace::Of(cursorNode) == before;
    cursorNode = before.node;
    before.Restore();
    UpdateCursorLeftNode();
    return atStart;
}

bool Tree_Object::IsCursorAtLineEdge()
{
    if (!cursorNode)
        cursorNode = root;
    if (!cursorNode || cursorNode->type == NodeType::Terminal ||
        cursorNode->type == NodeType::Undefined)
        return false;
    // The exact place is kept, so that a caret inside a number counts as
    // neither edge and comes back where it was.
    const CaretPlace before = CaretPlace::Of(cursorNode);
    FindCurrentLine();
    CursorToLineEdge(true);
    // On a match the caret already stands where it was, so this exit needs no restore.
    if (CaretPlace::Of(cursorNode) == before)
        return true;
    CursorToLineEdge(false);
    if (CaretPlace::Of(cursorNode) == before)
        return true;
    cursorNode = before.node;
    before.Restore();
    UpdateCursorLeftNode();
    return false;
}
