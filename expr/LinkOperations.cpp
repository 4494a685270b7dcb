// The operations that relink nodes, and the whole-subtree walks that go with them.
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"

// --- Node_Object ---------------------------------------------------------

void Node_Object::InsertChildAfter(Node_Object *node, Node_Object *parent, Node_Object *after)
{
    // node must already be free of any other parent: its old links are overwritten here without
    // telling its former neighbours. after must be a child of parent, or null to insert at the
    // front. The owner is left as it was, so a node from another line also needs
    // SetOwnerRecursive.
    if (!node || !parent)
        return;
    // With children a, c and after = a, the follower is c and the order becomes a, node, c. With
    // after null the follower is the old first child, or null in an empty parent, and then node
    // becomes both firstChild and lastChild.
    Node_Object *follower = after ? after->next : parent->firstChild;
    node->previous = after;
    node->next = follower;
    if (after)
        after->next = node;
    else
        parent->firstChild = node;
    if (follower)
        follower->previous = node;
    else
        parent->lastChild = node;
    ++parent->childCount;
    node->parent = parent;
}

void Node_Object::ReplaceBy(Node_Object *old, Node_Object *replacement, bool deleteOld)
{
    if (!old)
        return;
    // The parent links cannot show that old is a line's root, so the line's own pointer is moved
    // separately. With a null replacement this leaves the line without a root.
    if (old->owner && old->owner->root == old)
        old->owner->root = replacement;
    if (!replacement) {
        Unlink(old, deleteOld);
        return;
    }
    // The links and the sign are copied out first because old may be gone before they are used.
    // With deleteOld set, replacement must not lie inside old, or it would be deleted along with
    // it.
    Node_Object *const oldNext = old->next;
    Node_Object *const oldPrevious = old->previous;
    Node_Object *const oldParent = old->parent;
    const char oldSign = old->sign;
    if (deleteOld)
        DeleteSubtree(old);

    if (oldPrevious)
        oldPrevious->next = replacement;
    else if (oldParent)
        oldParent->firstChild = replacement;
    if (oldNext)
        oldNext->previous = replacement;
    else if (oldParent)
        oldParent->lastChild = replacement;
    // One child takes the place of another, so the parent's childCount stays right without a
    // change. The replacement also takes over old's sign; a caller that wants to keep the
    // replacement's own must save it, as TakeTree does.
    replacement->parent = oldParent;
    replacement->previous = oldPrevious;
    replacement->next = oldNext;
    replacement->sign = oldSign;
}

void Node_Object::Unlink(Node_Object *node, bool deleteIt)
{
    if (!node)
        return;
    // A node without a parent has no links to mend and is only deleted, if asked. The node's own
    // parent and sibling pointers are left as they were.
    Node_Object *parent = node->parent;
    if (parent) {
        // A parent that claims no children is not trusted to hold this one.
        if (parent->childCount <= 0)
            return;
        if (parent->childCount == 1) {
            parent->firstChild = parent->lastChild = nullptr;
            parent->childCount = 0;
        } else {
            // Each side is mended on its own: a missing neighbour means node stood at that end, so
            // the parent's end pointer moves instead. Removing c from a, b, c makes b the
            // lastChild and clears b's next.
            if (node->next)
                node->next->previous = node->previous;
            else if ((parent->lastChild = node->previous))
                parent->lastChild->next = nullptr;
            if (node->previous)
                node->previous->next = node->next;
            else if ((parent->firstChild = node->next))
                parent->firstChild->previous = nullptr;
            --parent->childCount;
        }
    }
    if (deleteIt)
        DeleteSubtree(node);
}

void Node_Object::DeleteSubtree(Node_Object *node)
{
    if (!node)
        return;
    Node_Object *child = node->firstChild;
    while (child) {
        // The next sibling is read before the child is deleted, since the link to it lives in the
        // child.
        Node_Object *following = child->next;
        DeleteSubtree(child);
        child = following;
    }
    delete node;
}

void Node_Object::SetOwnerRecursive(Tree_Object *tree, Node_Object *node)
{
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        SetOwnerRecursive(tree, child);
    // ReplaceBy and MapSelectionFrom reach the line through this pointer, so it has to be right
    // for every node of a subtree that changes lines.
    node->owner = tree;
}

void Node_Object::ClearFlagsRecursive(Node_Object *&node)
{
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        ClearFlagsRecursive(child);
    node->done = false;
    node->stage = 0;
}

void Node_Object::UpdateValuesRecursive(Node_Object *node)
{
    if (!node)
        return;
    // Most children are leaves: a number among them is read here, without
    // a call that would find no children to walk.
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (child->firstChild)
            UpdateValuesRecursive(child);
        else if (child->type == NodeType::Value)
            static_cast<Value_Object *>(child)->UpdateValue();
    }
    // Reached for the node first passed in and for nodes with children, after everything below
    // them has been updated. Leaf children were handled in the loop, so no number is read twice.
    if (node->type == NodeType::Value)
        static_cast<Value_Object *>(node)->UpdateValue();
}

// --- Tree_Object ---------------------------------------------------------

void Tree_Object::ReplaceNode(Node_Object *old, Node_Object *replacement, bool deleteOld)
{
    // Deletion is held back here even when deleteOld is set, because the line's cursor and
    // selection may still point at old and have to be moved off it first.
    Node_Object::ReplaceBy(old, replacement, false);
    // The cursor goes straight to the replacement unless that is an operator or relation. In that
    // case it stays on old, and if old is to be deleted, DropReferencesTo finds a place further
    // down through PlaceCursorIn.
    if (cursorNode == old && replacement && replacement->Category() != NodeCategory::Operator &&
        replacement->Category() != NodeCategory::Relation)
        cursorNode = replacement;
    if (!deleteOld || !old)
        return;
    DropReferencesTo(old, replacement);
    // Only the node itself is deleted, with no walk over its children as in ReleaseSubtree.
    delete old;
}

void Tree_Object::ReleaseSubtree(Node_Object *node, Node_Object *heir)
{
    // Works like DeleteSubtree, but clears the line's pointers to each node just before that node
    // goes. heir receives the cursor if it stood in the subtree, so it must lie outside the
    // subtree.
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child;) {
        Node_Object *following = child->next;
        ReleaseSubtree(child, heir);
        child = following;
    }
    DropReferencesTo(node, heir);
    delete node;
}

void Tree_Object::TakeTree(Node_Object *tree)
{
    if (!tree)
        return;
    // ReplaceBy gives the new tree the old root's sign, so its own is kept here and put back at
    // the end.
    const char sign = tree->sign;
    Node_Object *old = root;
    if (old) {
        ReplaceNode(old, tree, false);
        ReleaseSubtree(old, tree);
    }
    // Set here as well because ReplaceNode is skipped when the line was empty, and ReplaceBy
    // changes only the root of the line that old names as its owner.
    root = tree;
    tree->parent = tree->previous = tree->next = nullptr;
    tree->sign = sign;
}

void Tree_Object::DropReferencesTo(Node_Object *node, Node_Object *replacement)
{
    // Cleared before the cursor is handled, so that the fallback below cannot put the cursor back
    // on the node being dropped.
    if (root == node)
        root = nullptr;
    if (cursorNode == node) {
        cursorNode = nullptr;
        if (replacement)
            PlaceCursorIn(replacement);
        else if (root)
            PlaceCursorIn(root);
    }
    if (currentNode == node) {
        // The node is recomputed from the cursor, which has already moved; if the result is still
        // the dropped node, it is cleared.
        UpdateCursorLeftNode();
        if (currentNode == node)
            currentNode = nullptr;
    }
    if (currentLine == node)
        currentLine = nullptr;
    if (selectionStart == node)
        selectionStart = nullptr;
    if (selectionEnd == node)
        selectionEnd = nullptr;
    if (dragAnchor == node)
        dragAnchor = nullptr;
}

void Tree_Object::ClearMarks()
{
    selectionBounds = QRect();
    ClearMarksBelow(root);
}

void Tree_Object::ClearMarksBelow(Node_Object *node)
{
    // The selection's ends belong to the whole line, so they are reset only for the root or for
    // null. That way ClearMarks resets them on an empty line too, while a call on an inner node
    // clears just the marks below it.
    if (node == root || !node) {
        selectionStart = selectionEnd = nullptr;
        selecting = false;
        selectionMarked = false;
        if (minusGlyph) // a glyph not made yet is not selected
            minusGlyph->selected = false;
    }
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        ClearMarksBelow(child);
    node->selected = false;
    node->signSelected = false;
    for (bool &marked : node->boxMarked)
        marked = false;
}

void Tree_Object::MarkSubtree(Node_Object *node)
{
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        MarkSubtree(child);
    node->selected = true;
}

void Tree_Object::TakeSnapshot()
{
    // A snapshot the undo ring has not taken over belongs to the line.
    Node_Object::DeleteSubtree(snapshot);
    snapshot = root ? root->Clone(true) : nullptr;
    snapshotCursor = nullptr;
    // The cursor is recorded as a node of the copy, since a pointer into the live tree would not
    // survive later edits. It stays null when the cursor is on no node of the tree.
    if (snapshot)
        FindSnapshotCursor(root, snapshot);
    snapshotAtEnd = IsCursorAtEnd();
}

void Tree_Object::FindSnapshotCursor(Node_Object *node, Node_Object *copy)
{
    if (snapshotCursor)
        return;
    if (node == cursorNode) {
        snapshotCursor = copy;
        return;
    }
    // Both trees are walked in step, which relies on the copy having its children in the same
    // order as the original.
    Node_Object *child = node->firstChild;
    Node_Object *copiedChild = copy->firstChild;
    for (; child && copiedChild && !snapshotCursor;
         child = child->next, copiedChild = copiedChild->next)
        FindSnapshotCursor(child, copiedChild);
}

void Tree_Object::MapSelectionFrom(Node_Object *node, Node_Object *other)
{
    if (!node || !other)
        return;
    // A walk from the root starts afresh. The inner calls must keep the end that an earlier
    // sibling has already found.
    if (node == root)
        selectionStart = selectionEnd = nullptr;
    if (selectionStart && selectionEnd)
        return;
    Tree_Object *otherTree = other->owner;
    bool matched = false;
    if (otherTree && other == otherTree->selectionStart) {
        selectionStart = node;
        matched = true;
    }
    if (otherTree && other == otherTree->selectionEnd) {
        selectionEnd = node;
        matched = true;
    }
    // A node that matches either end is not searched further; the other end is looked for among
    // the nodes that follow. If the other line's selection runs from its second to its third
    // child, the second sets the start, the third sets the end and the loop stops.
    if (matched)
        return;
    Node_Object *child = node->firstChild;
    Node_Object *otherChild = other->firstChild;
    for (; child && otherChild && !(selectionStart && selectionEnd);
         child = child->next, otherChild = otherChild->next)
        MapSelectionFrom(child, otherChild);
}

void Tree_Object::PlaceCursorIn(Node_Object *node)
{
    if (!node)
        return;
    Node_Object *target = node;
    for (;;) {
        // Operators, relations and forests are passed through by way of their first child until
        // another kind of node is found. An undefined node without children is accepted as it is;
        // any other childless one sends the cursor back to the node first given.
        const int category = target->Category();
        if (category != NodeCategory::Operator && category != NodeCategory::Relation &&
            target->type != NodeType::Forest)
            break;
        if (target->type == NodeType::Undefined && target->childCount == 0)
            break;
        if (!target->firstChild) {
            target = node;
            break;
        }
        target = target->firstChild;
    }
    cursorNode = target;
    SetCursorAtEdge(false);
    UpdateCursorLeftNode();
    currentLine = nullptr;
}

void Tree_Object::CursorToPlaceholder(Node_Object *node, bool &found)
{
    if (!node)
        return;
    for (Node_Object *child = node->firstChild; child && !found; child = child->next)
        CursorToPlaceholder(child, found);
    // Children are tried before the node itself, and found is shared by the whole walk, so the
    // first placeholder reached wins. The caller passes found as false; if it is still false
    // afterwards, the cursor has not moved.
    if (!found && node->type == NodeType::Terminal) {
        found = true;
        cursorNode = node;
        UpdateCursorLeftNode();
    }
}

bool Tree_Object::CursorWithin(Node_Object *node) const
{
    if (!node)
        return false;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (CursorWithin(child))
            return true;
    }
    // A line without a cursor node counts as having its cursor within any node that is not null.
    return !cursorNode || cursorNode == node;
}

bool Tree_Object::ContainsCommaLiteral(Node_Object *node) const
{
    if (!node)
        return false;
    // The literal's whole text must be a comma; one that merely contains a comma among other
    // characters does not count.
    if (node->type == NodeType::Literal &&
        static_cast<Literal_Object *>(node)->text == QLatin1String(","))
        return true;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (ContainsCommaLiteral(child))
            return true;
    }
    return false;
}
