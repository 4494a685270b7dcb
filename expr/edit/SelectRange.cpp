// The two ends of a selection from its marks, and the cursor after a mouse selection.
#include "expr/Tree_Object.h"

#include "expr/MultiplySign.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

// A mark on the sign alone is enough, so an end can be a node whose body is not selected.
bool Marked(const Node_Object *node)
{
    return node->selected || node->signSelected;
}

// An operator or relation standing as an end gives way to its first leaf
// or box, whose minus is then part of the selection.
Node_Object *FirstOperand(Node_Object *node)
{
    if (!node || !IsOperatorOrRelation(node))
        return node;
    node = ChainEnd(node, false);
    node->signSelected = true;
    return node;
}

} // namespace

// The call on the root clears both ends, walks the tree in child order and then corrects the ends.
// The recursive calls only collect: the first marked node taken becomes the start, and each later
// one replaces the end.
void Tree_Object::SelectRange(Node_Object *node)
{
    if (!node)
        return;
    if (node == root)
        selectionStart = selectionEnd = nullptr;
    auto take = [this](Node_Object *end) {
        if (!selectionStart)
            selectionStart = end;
        selectionEnd = end;
    };
    if (IsComposite(node) && Marked(node)) {
        // A marked box counts as one unit.
        take(node);
    } else {
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            // An operator counts only through its marked sign, and is taken ahead of its first
            // child because the sign stands before everything below it.
            if (IsOperatorOrRelation(node) && node->signSelected && child == node->firstChild)
                take(node);
            SelectRange(child);
        }
        if (!IsOperatorOrRelation(node) && node->Category() != NodeCategory::LineList &&
            Marked(node))
            take(node);
    }
    // The corrections below need both ends final, so the nested calls leave here.
    if (node != root)
        return;

    selectionStart = FirstOperand(selectionStart);
    selectionEnd = FirstOperand(selectionEnd);
    Node_Object *const end = selectionEnd;
    // With a selected in the product ab and only the sign of b marked, the walk gives start a and
    // end b. If no multiply sign shows between them, b loses its mark and the end moves back to a.
    if (!end || end->selected || !end->signSelected || !end->parent ||
        end->parent->type != NodeType::Multiply || !end->previous)
        return;
    if (selectionStart && selectionStart->parent && selectionStart->parent->firstChild == end)
        return;
    if (ShowsMultiplySign(end->previous, end))
        return;
    // Only the invisible sign in front of a factor is marked: that is no
    // part of the selection.
    end->signSelected = false;
    // That sign was the whole selection, so nothing remains: the ends, both rectangles and the
    // marks go together.
    if (end == selectionStart && !selectionStart->selected) {
        selectionStart = selectionEnd = nullptr;
        selectionRect = QRect();
        selectionBounds = QRect();
        ClearMarksBelow(root);
        return;
    }
    selectionEnd = end->previous;
}

// Expects the cursor to stand on selectionStart already, since the general case finds the new
// start by moving the cursor left.
void Tree_Object::AdjustSelectionStart()
{
    Node_Object *const start = selectionStart;
    if (!start)
        return;
    if (Node_Object *const parent = start->parent) {
        if (parent->type == NodeType::Multiply && start != parent->firstChild && start->previous &&
            !ShowsMultiplySign(start->previous, start)) {
            start->signSelected = false;
            return;
        }
        // The minus may sit on the start itself or on the parent whose first child it is.
        Node_Object *minus = nullptr;
        if (start->sign == '-')
            minus = start;
        else if (parent->sign == '-' && start == parent->firstChild)
            minus = parent;
        if (minus && minus->parent) {
            Node_Object *const holder = minus->parent;
            auto takesSign = [](const Node_Object *node) {
                return node && (IsComposite(node) || node->Category() == NodeCategory::Relation ||
                                node->type == NodeType::Forest);
            };
            // A minus that opens the content of a box, relation side or line has no operand before
            // it, as in a=-x, so the start stays and selectionMarked records the sign. In a-b the
            // minus of b is not first in its sum, and the cursor moves left instead.
            if (takesSign(holder) || (holder->type == NodeType::Plus &&
                                      holder->firstChild == minus && takesSign(holder->parent))) {
                selectionMarked = true;
                start->signSelected = false;
                return;
            }
        }
        MoveCursorLeft(false);
        if (cursorNode == start)
            selectionMarked = true;
        selectionStart = cursorNode;
    }
    // The start may now be another node, so its own minus is checked too.
    if (selectionStart && selectionStart->sign == '-' && selectionStart->signSelected) {
        selectionMarked = true;
        selectionStart->signSelected = false;
    }
}

void Tree_Object::FinishMouseSelection()
{
    if (!selectionStart)
        return;
    WrapLoneOperand();
    // A lone operand without its sign puts the cursor on the opposite edge; the old edge is read
    // before the cursor changes.
    if (selectionStart == selectionEnd && !selectionStart->signSelected) {
        const bool wasAtEnd = IsCursorAtEnd();
        cursorNode = selectionStart;
        SetCursorAtEdge(!wasAtEnd);
        UpdateCursorLeftNode();
    } else if (cursorNode == selectionEnd) {
        cursorNode = selectionStart;
        SetCursorAtEdge(false);
        UpdateCursorLeftNode();
        if (selectionStart->signSelected)
            AdjustSelectionStart();
    } else {
        // The cursor visits the start only for the adjustment, then goes to the end, so this order
        // must stay.
        if (selectionStart->signSelected) {
            cursorNode = selectionStart;
            SetCursorAtEdge(false);
            UpdateCursorLeftNode();
            AdjustSelectionStart();
        }
        if (selectionEnd) {
            cursorNode = selectionEnd;
            // If only the sign of the end is marked, the cursor stays in front of its body.
            SetCursorAtEdge(selectionEnd->selected);
            UpdateCursorLeftNode();
        }
    }
    // An empty placeholder at an end is no part of what is cut or copied.
    if (selectionStart && selectionStart->type == NodeType::Terminal && selectionStart->selected) {
        selectionStart->selected = false;
        // With x 10 and width 8 the left edges become 19, just past the placeholder; the right
        // edges stay.
        const int left = selectionStart->size.x + selectionStart->size.width + 1;
        selectionRect.setLeft(left);
        selectionBounds.setLeft(left);
    }
    // A placeholder that is both ends was handled as the start, and trimming it again would pull
    // the right edge past the left.
    if (selectionEnd && selectionEnd != selectionStart &&
        selectionEnd->type == NodeType::Terminal && selectionEnd->selected) {
        selectionEnd->selected = false;
        const int right = selectionEnd->size.x - 1;
        selectionRect.setRight(right);
        selectionBounds.setRight(right);
    }
    UpdateCursorLeftNode();
}
