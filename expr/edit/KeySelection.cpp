// Growing and shrinking the keyboard selection by the node the cursor reaches.
#include "expr/edit/KeySelection.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

// Changes a line's selectionBounds for one step of the cursor with Shift held. MovePast moves the
// cursor and then calls Grow, Shrink or Start, which all judge by the node now in cursorNode, so
// they must run after the move. Grow only unites rectangles, while Shrink sets one edge and ends
// with NarrowCheck. Apart from the marks that Shrink clears, the work is done on the rectangle and
// the selecting state.
int Top(const Node_Object *node)
{
    return node->size.baseline - node->size.ascent;
}

// QRect counts its corner pixels as inside, hence the -1: baseline 20 and descent 5 give 24 as the
// last row.
int Bottom(const Node_Object *node)
{
    return node->size.baseline + node->size.descent - 1;
}

// Between from and M, with M's vertical extent.
QRect Gap(const Node_Object *from, const Node_Object *m, bool right)
{
    // With from at x 10, width 20, and M at x 34, the gap runs from pixel 30 to pixel 33, leaving
    // both nodes out.
    if (right)
        return QRect(QPoint(from->size.x + from->size.width, Top(m)),
                     QPoint(m->size.x - 1, Bottom(m)));
    return QRect(QPoint(m->size.x + m->size.width, Top(m)), QPoint(from->size.x - 1, Bottom(m)));
}

// The gap extended over M.
QRect Through(const Node_Object *from, const Node_Object *m, bool right)
{
    QRect gap = Gap(from, m, right);
    if (right)
        gap.setRight(m->size.x + m->size.width - 1);
    else
        gap.setLeft(m->size.x);
    return gap;
}

void Add(Tree_Object *line, const QRect &rectangle)
{
    line->selectionBounds = line->selectionBounds.united(rectangle);
}

// The caret of a leaf in its text: a number's caret or a literal's head caret.
int Caret(Node_Object *leaf)
{
    // Every type but Value is cast to Literal_Object, so callers must pass a number or a literal
    // and nothing else.
    if (leaf->type == NodeType::Value)
        return static_cast<Value_Object *>(leaf)->textRecord.caret;
    return static_cast<Literal_Object *>(leaf)->headRecord.caret;
}

void SetNumberCaret(Node_Object *number, bool atEnd)
{
    auto *value = static_cast<Value_Object *>(number);
    value->textRecord.caret = atEnd ? value->text.length() : 0;
}

bool NumberCaretAtEnd(Node_Object *number)
{
    auto *value = static_cast<Value_Object *>(number);
    return value->textRecord.caret == value->text.length();
}

bool NearSide(const Node_Object *m, bool right)
{
    // A move to the right meets a node at its left side, so side 1 is near for Right and side 2
    // for Left.
    return m->cursorSide == (right ? 1 : 2);
}

} // namespace

namespace KeySelection {

void NarrowCheck(Tree_Object *line)
{
    const QRect &bounds = line->selectionBounds;
    // right() is the last pixel inside, so 10 to 12 is 3 wide and is dropped, while 10 to 13
    // stays. Edges that have crossed give a width of zero or less and are dropped too.
    if (bounds.right() - bounds.left() + 1 < 4) {
        line->selectionBounds = QRect();
        line->selecting = false;
    }
}

void Grow(Tree_Object *line, Node_Object *from, bool right)
{
    Node_Object *m = line->cursorNode;
    // When the cursor is still on from, the move reached no other node and the rectangle stays as
    // it is.
    if (!m || !from || m == from)
        return;
    if (IsComposite(m)) {
        Add(line, NearSide(m, right) ? Gap(from, m, right) : BoxRect(m->size));
        return;
    }
    switch (m->type) {
    case NodeType::Literal:
        // True when the caret stands on the side facing from: at 0 for Right, past 0 for Left. The
        // literal itself is then not yet crossed and only the gap is added.
        if ((Caret(m) == 0) == right)
            Add(line, Gap(from, m, right));
        else
            Add(line, Through(from, m, right));
        break;
    case NodeType::Value:
        if (right) {
            if (Caret(m) == 0) {
                Add(line, Gap(from, m, right));
            } else {
                // A number is taken whole: if Right reaches "123" with the caret at 1, the caret
                // jumps to 3 and the rectangle covers all digits.
                SetNumberCaret(m, true);
                Add(line, Through(from, m, right));
            }
        } else if (!NumberCaretAtEnd(m)) {
            SetNumberCaret(m, false);
            Add(line, Through(from, m, right));
        } else {
            Add(line, Gap(from, m, right));
        }
        break;
    case NodeType::Terminal:
        Add(line, Gap(from, m, right));
        break;
    default:
        break;
    }
}

void Shrink(Tree_Object *line, Node_Object *from, bool right)
{
    Node_Object *m = line->cursorNode;
    if (!m || !from || m == from)
        return;
    QRect &bounds = line->selectionBounds;
    const int left = m->size.x;
    // One past M's last pixel: x 40 and width 10 give 50, so setLeft(after) leaves all of M
    // outside.
    const int after = m->size.x + m->size.width;
    if (IsComposite(m)) {
        // On the near side M stays in the selection and only the part before it is given up. On
        // the far side the edge passes M, and M's mark and those below it are cleared.
        if (NearSide(m, right)) {
            if (right)
                bounds.setLeft(left);
            else
                bounds.setRight(after);
        } else {
            if (right)
                bounds.setLeft(after);
            else
                bounds.setRight(left);
            m->selected = false;
            line->ClearMarksBelow(m);
        }
    } else if (m->type == NodeType::Literal) {
        const bool atStart = Caret(m) == 0;
        if (right) {
            bounds.setLeft(atStart ? left : after);
            if (!atStart)
                m->selected = false;
        } else {
            bounds.setRight(atStart ? left - 1 : after);
            if (atStart)
                m->selected = false;
        }
    } else if (m->type == NodeType::Value) {
        if (right) {
            if (Caret(m) == 0) {
                bounds.setLeft(left);
            } else {
                SetNumberCaret(m, true);
                bounds.setLeft(after);
            }
        } else if (NumberCaretAtEnd(m)) {
            bounds.setRight(after);
        } else {
            SetNumberCaret(m, false);
            bounds.setRight(left - 1);
            m->selected = false;
        }
    } else if (m->type == NodeType::Terminal) {
        if (right)
            bounds.setLeft(after);
        else
            bounds.setRight(left - 1);
        m->selected = false;
    } else {
        // Other node types change nothing, and the narrow check is skipped as well.
        return;
    }
    NarrowCheck(line);
}

void Start(Tree_Object *line, Node_Object *from, bool right, bool matrixRule)
{
    Node_Object *m = line->cursorNode;
    if (!m || !from || m == from)
        return;
    if (!IsComposite(m)) {
        Grow(line, from, right);
        return;
    }
    if (NearSide(m, right)) {
        Add(line, Gap(from, m, right));
        return;
    }
    if (matrixRule && (m->type == NodeType::Matrix || m->type == NodeType::MatrixDet)) {
        Add(line, BoxRect(m->size));
        return;
    }
    if (!right)
        line->selecting = false;
}

void MovePast(Tree_Object *line, Node_Object *from, bool right, bool matrixRule)
{
    const auto moveOn = [line, right] {
        if (right)
            line->MoveCursorRight(true);
        else
            line->MoveCursorLeft(true);
    };
    // The mark of from is read before the move. A marked node means the cursor leads the selection
    // outwards, an unmarked one that it moves back into it. If from is marked while selecting is
    // off, no branch applies and the cursor does not move.
    if (from->selected && line->selecting) {
        moveOn();
        Grow(line, from, right);
    } else if (!from->selected && line->selecting) {
        moveOn();
        Shrink(line, from, right);
    } else if (!from->selected) {
        // Set before the move and before Start, because Start may end the state again.
        line->selecting = true;
        moveOn();
        Start(line, from, right, matrixRule);
    }
}

} // namespace KeySelection
