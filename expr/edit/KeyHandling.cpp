// The line's side of a key press: exponent rule, equation jumps, Home and End, selection keys,
// typing over a selection.
#include "expr/Tree_Object.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/LineHost.h"
#include "expr/LineStyle.h"
#include "expr/MultiplySign.h"
#include "expr/Node_Object.h"
#include "expr/edit/DeleteAtCaret.h"
#include "expr/edit/DeleteSelection.h"
#include "expr/edit/NodeText.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QImage>
#include <QPainter>

namespace {

// Shift+Home and Shift+End walk one key at a time; a tree never needs more.
constexpr int kMaxSelectionSteps = 10000;
// A deletion run asks for another at most a few times; the bound only
// guards against a rule that keeps asking.
constexpr int kMaxDeletionRuns = 100;

bool IsHomeOrEnd(const KeyInput &key)
{
    return key.key == Qt::Key_Home || key.key == Qt::Key_End;
}

void SetCaretVisible(LineHost *host, bool visible)
{
    if (!host)
        return;
    host->SetCaretVisible(visible);
}

// The paint walk marks the nodes that meet the selection rectangle; the
// selection ends are read from those marks, so they are brought up to date
// with a paint that nobody sees, of the line where it stands.
void PaintMarks(Tree_Object *line)
{
    if (!line->selecting)
        return;
    QImage image(1, 1, QImage::Format_ARGB32);
    QPainter painter(&image);
    line->Paint(&painter);
}

// Measuring places the line again where the page put it (its baseline at
// the page's origin), so the marks come from the boxes the user sees.
void RefreshMarks(Tree_Object *line)
{
    if (!line->selecting)
        return;
    line->Measure();
    PaintMarks(line);
}

// Whether node lies below the line node of a system's equation (or of the
// whole line), so that a walk from it stays inside that equation.
bool BelowLineNode(const Node_Object *node, const Node_Object *lineNode)
{
    for (const Node_Object *up = node ? node->parent : nullptr; up; up = up->parent) {
        if (up == lineNode)
            return true;
    }
    return false;
}

// Shift+Home and Shift+End: the selection key is applied again and again,
// first while the cursor node has a sibling on that side, then while its
// parent has one, then once more. The walk stays inside the cursor's
// equation and ends early when a step no longer moves anything: the edge
// is reached. A step only moves the cursor and the selection rectangle, so
// the line keeps its layout and only the marks are painted between steps.
void SelectToLineEdge(Tree_Object *line, KeyInput key, bool toEnd)
{
    KeyInput step = key;
    step.key = toEnd ? Qt::Key_Right : Qt::Key_Left;
    step.editingKey = true;
    step.commandKey = false;
    line->FindCurrentLine();
    const Node_Object *lineNode = line->currentLine;
    auto sibling = [toEnd](Node_Object *node) { return toEnd ? node->next : node->previous; };
    auto moved = [line, step]() {
        const Node_Object *cursor = line->cursorNode;
        const int side = cursor ? cursor->cursorSide : 0;
        const bool atEnd = line->IsCursorAtEnd();
        const QRect bounds = line->selectionBounds;
        const bool selecting = line->selecting;
        line->HandleEditingKey(step);
        PaintMarks(line);
        return line->cursorNode != cursor || (cursor && cursor->cursorSide != side) ||
               line->IsCursorAtEnd() != atEnd || line->selectionBounds != bounds ||
               line->selecting != selecting;
    };
    auto parentHasSibling = [&]() {
        Node_Object *cursor = line->cursorNode;
        return cursor && cursor->parent && BelowLineNode(cursor->parent, lineNode) &&
               sibling(cursor->parent);
    };
    int steps = 0;
    bool going = true;
    while (going && line->cursorNode && sibling(line->cursorNode) && ++steps < kMaxSelectionSteps)
        going = moved();
    if (going) {
        do {
            going = moved();
        } while (going && parentHasSibling() && ++steps < kMaxSelectionSteps);
    }
    if (going)
        moved();
}

// A keyboard selection that reaches the start of its line takes in the minus
// written in front of the line's first operand, as a drag over it does: the
// selection rectangle grows over that sign, and the paint marks it.
void ReachLineStartSign(Tree_Object *line)
{
    if (!line->selecting || line->selectionBounds.isEmpty())
        return;
    Node_Object *node = line->currentLine ? line->currentLine : line->root;
    bool minus = false;
    for (; node; node = node->firstChild) {
        minus = minus || node->sign == '-';
        const int category = node->Category();
        if (category != NodeCategory::Operator && category != NodeCategory::Relation)
            break;
    }
    if (!minus || !node)
        return;
    // The sign stands just left of the operand's box (see HighlightNode).
    const int left = node->size.x - 4;
    if (left < line->selectionBounds.left())
        line->selectionBounds.setLeft(left);
}

// The exponent rule of the basic editor; false when the key is used up.
bool ExponentRule(Tree_Object *line, KeyInput key)
{
    Node_Object *cursor = line->cursorNode;
    if (PackageValues()[QStringLiteral("editor/advanced/power")].toBool() || !cursor ||
        !IsType(cursor->parent, NodeType::Power) || cursor != cursor->parent->lastChild)
        return true;
    const bool minus = key.key == Qt::Key_Minus;
    auto refuse = [line]() {
        if (line->host)
            line->host->ShowError(kComplexExponent);
        return false;
    };
    auto makeNegative = [line, cursor]() {
        cursor->sign = '-';
        line->Repaint(true);
        return false;
    };
    switch (cursor->type) {
    case NodeType::Terminal:
        if (minus && cursor->sign == '+')
            return makeNegative();
        if (key.digitKey || key.letterKey || key.pointKey || key.editingKey)
            return true;
        return refuse();
    case NodeType::Value: {
        auto *number = static_cast<Value_Object *>(cursor);
        const int caret = number->textRecord.caret;
        if (minus && cursor->sign == '+' && caret == 0)
            return makeNegative();
        if (key.digitKey || key.pointKey || key.editingKey)
            return true;
        if (caret == number->text.length()) {
            line->MoveCursorRight(false);
            return true;
        }
        return refuse();
    }
    case NodeType::Literal: {
        auto *literal = static_cast<Literal_Object *>(cursor);
        const int caret = literal->headRecord.caret;
        if (minus && cursor->sign == '+' && caret == 0)
            return makeNegative();
        if (key.editingKey)
            return true;
        if (caret == literal->head.length()) {
            line->MoveCursorRight(false);
            return true;
        }
        return refuse();
    }
    default:
        return true;
    }
}

} // namespace

void Tree_Object::HandleKey(KeyInput key)
{
    TakeSnapshot();
    if (!cursorNode)
        cursorNode = root;
    if (!root || !cursorNode)
        return;

    if (!ExponentRule(this, key))
        return;

    Node_Object *holder = cursorNode->parent;
    const int code = key.key;
    if (IsUndefinedPair(holder) &&
        (code == Qt::Key_BraceLeft || code == Qt::Key_ParenLeft || code == Qt::Key_BracketLeft ||
         code == Qt::Key_AsciiCircum || code == Qt::Key_Slash)) {
        JoinPairAsProduct(cursorNode);
    } else if (IsType(holder, NodeType::Root) && cursorNode == holder->lastChild &&
               !static_cast<Root_Object *>(holder)->indexVisible &&
               (key.digitKey || key.letterKey || key.operatorKey || key.pointKey ||
                (key.editingKey && code != Qt::Key_Up && code != Qt::Key_Down))) {
        // The hidden index of a square root opens for what is typed into it.
        static_cast<Root_Object *>(holder)->indexVisible = true;
        if (cursorNode->type == NodeType::Value) {
            auto *placeholder = new Terminal_Object(this);
            ReplaceNode(cursorNode, placeholder, true);
            cursorNode = placeholder;
            UpdateCursorLeftNode();
        }
    }

    WrapLoneOperand();

    Node_Object *cursor = cursorNode;
    if (IsType(cursor, NodeType::Terminal) && cursor->parent &&
        cursor == cursor->parent->firstChild && cursor->next && cursor->next->sign == '-' &&
        (IsHomeOrEnd(key) || (key.editingKey && code != Qt::Key_Delete))) {
        DropLeadingPlaceholder();
        Repaint(true);
        if (!IsHomeOrEnd(key))
            return;
    }

    if (key.state == Qt::AltModifier && code >= Qt::Key_1 && code <= Qt::Key_9) {
        JoinPairAsProduct(cursorNode);
        if (!IsType(root, NodeType::Forest))
            return;
        Node_Object *line = root->firstChild;
        for (int n = code - Qt::Key_1; n > 0 && line; --n)
            line = line->next;
        if (!line)
            return;
        currentLine = line;
        if (line->type == NodeType::Undefined && line->childCount == 0) {
            currentNode = cursorNode = line;
        } else {
            key.state = Qt::ShiftModifier;
            MoveCursorToLineStart(key);
        }
        Repaint(true);
        return;
    }

    if (IsHomeOrEnd(key) && key.state == 0) {
        JoinPairAsProduct(cursorNode);
        if (cursorNode->type == NodeType::Value &&
            static_cast<Value_Object *>(cursorNode)->text.endsWith(QLatin1Char('.'))) {
            if (host)
                host->ShowError(kDigitExpected);
            return;
        }
        SetCaretVisible(host, false);
        if (selecting)
            ClearMarks();
        FindCurrentLine();
        if (code == Qt::Key_End)
            MoveCursorToLineEnd(key);
        else
            MoveCursorToLineStart(key);
        Repaint(true);
        return;
    }

    if (IsHomeOrEnd(key) && key.state == Qt::ShiftModifier) {
        SetCaretVisible(host, false);
        const bool toStart = code == Qt::Key_Home || IsCursorAtLineStart();
        SelectToLineEdge(this, key, code == Qt::Key_End);
        if (toStart)
            ReachLineStartSign(this);
        SetCaretVisible(host, true);
        Repaint(true);
        CompleteKeySelection();
        UpdateSelectionActions();
        return;
    }

    if (key.editingKey) {
        SetCaretVisible(host, false);
        HandleEditingKey(key);
        if (selecting && !(key.state & Qt::ShiftModifier))
            ClearMarks();
        SetCaretVisible(host, true);
        Repaint(true);
        if (key.state & Qt::ShiftModifier)
            CompleteKeySelection();
        UpdateSelectionActions();
        Repaint(true);
        return;
    }

    if (selecting && SelectionIsReal(this) &&
        (key.digitKey || key.symbolKey || key.operatorKey || key.letterKey)) {
        // What is typed over a selection replaces it. The ends stay as the
        // selection keys or the mouse left them: a start moved back over a
        // selected operator sign would be lost by reading them again.
        TrimSelectionEnds();
        DeleteSelection(this);
        ClearMarks();
        selectionRect = QRect();
        replacingSelection = true;
    }
    if (cursorNode) {
        if (selecting && key.state != Qt::ShiftModifier)
            ClearMarks();
        cursorNode->HandleKey(key);
    }
    replacingSelection = false;
    Repaint(true);
}

void Tree_Object::HandleEditingKey(KeyInput key)
{
    deleteAgain = false;
    const int code = key.key;
    if (code == Qt::Key_Backspace || code == Qt::Key_Delete) {
        if (selectionBounds != QRect()) {
            if (selectionStart) {
                TrimSelectionEnds();
                DeleteSelection(this);
                ClearMarks();
                selectionRect = QRect();
            }
            return;
        }
        bool handled = false;
        int runs = 0;
        do {
            deleteAgain = false;
            handled = DeleteAtCaret(this, key, false);
        } while (deleteAgain && ++runs < kMaxDeletionRuns);
        if (handled)
            return;
    } else if (code == Qt::Key_Tab || code == Qt::Key_Backtab) {
        Node_Object *way = cursorNode;
        for (Node_Object *node = cursorNode ? cursorNode->parent : nullptr; node;
             way = node, node = node->parent) {
            if (node->type == NodeType::Matrix || node->type == NodeType::MatrixDet ||
                node->type == NodeType::Forest) {
                if (node->type == NodeType::Forest)
                    cursorNode = way;
                node->HandleKey(key);
                return;
            }
        }
    }
    if (cursorNode)
        cursorNode->HandleKey(key);
}

void Tree_Object::CompleteKeySelection()
{
    // The marks give the two ends; a start whose minus is selected is
    // prepared with the cursor on it, then the cursor goes back.
    RefreshMarks(this);
    SelectRange(root);
    if (!selectionStart || !selectionStart->signSelected)
        return;
    Node_Object *cursor = cursorNode;
    const bool atEnd = IsCursorAtEnd();
    cursorNode = selectionStart;
    SetCursorAtEdge(false);
    UpdateCursorLeftNode();
    AdjustSelectionStart();
    cursorNode = cursor;
    SetCursorAtEdge(atEnd);
    UpdateCursorLeftNode();
}

void Tree_Object::TrimSelectionEnds()
{
    Node_Object *start = selectionStart;
    if (start && !start->signSelected && start->selected &&
        IsType(start->parent, NodeType::Multiply) && start->previous &&
        !ShowsMultiplySign(start->previous, start)) {
        start->signSelected = true;
        selectionStart = start->previous;
        cursorNode = selectionStart;
        UpdateCursorLeftNode();
        SetCursorAtEdge(true);
        return;
    }
    Node_Object *end = selectionEnd;
    if (end && end->selected && IsType(end->parent, NodeType::Multiply) && end->next &&
        !ShowsMultiplySign(end, end->next)) {
        selectionEnd = end->next;
        selectionEnd->signSelected = true;
        cursorNode = selectionEnd;
        UpdateCursorLeftNode();
        SetCursorAtEdge(false);
    }
}
