// The caret keys of a division template line.
#include "wizard/polynomial/DivisionTemplateKeys.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/KeyInput.h"

#include <QKeyEvent>

namespace {

// Keeps the caret inside the two brackets of a line whose root is a Divide node over two
// Parenthesis nodes. Handle turns down other lines and keys by returning false before it touches
// the line. Tab and Backtab jump straight to a bracket, while an arrow, Home or End is first left
// to the line's own key handling, and only a caret that ends up outside both brackets is put back.
// Each key taken ends with UpdateProblem on the page.
bool IsTemplate(const Node_Object *root)
{
    return root && root->type == NodeType::Divide && root->childCount == 2 &&
           root->firstChild->type == NodeType::Parenthesis &&
           root->lastChild->type == NodeType::Parenthesis;
}

bool IsCaretKey(int key)
{
    return key == Qt::Key_Right || key == Qt::Key_Left || key == Qt::Key_Home || key == Qt::Key_End;
}

// The caret stands inside the bracket, not before or after it.
bool Inside(const Tree_Object *line, Node_Object *bracket)
{
    return line->cursorNode && line->cursorNode != bracket && line->CursorWithin(bracket);
}

} // namespace

namespace DivisionTemplateKeys {

bool Handle(Paper *page, Tree_Object *line, QKeyEvent *event)
{
    if (!page || !line || !event || !page->editable || page->data->CurrentLine() != line ||
        !IsTemplate(line->root))
        return false;
    Node_Object *dividend = line->root->firstChild;
    Node_Object *divisor = line->root->lastChild;
    const int key = event->key();
    // Only Shift, Ctrl and Alt count as held, so arrows of the number pad, which carry Qt's keypad
    // modifier, still pass the NoModifier test below.
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        const bool backward = key == Qt::Key_Backtab || (held & Qt::ShiftModifier);
        // From one bracket to the other; from outside both, Tab starts with the dividend.
        const bool toDivisor = backward ? !Inside(line, divisor) : Inside(line, dividend);
        line->CursorToEndDeep(toDivisor ? divisor : dividend);
    } else if (held == Qt::NoModifier && IsCaretKey(key) &&
               (Inside(line, dividend) || Inside(line, divisor))) {
        // Read before HandleKey moves the caret: afterwards it may be in neither bracket, and the
        // side it left decides where it goes back.
        const bool fromDividend = Inside(line, dividend);
        line->HandleKey(KeyInput::FromKeyEvent(*event));
        if (!Inside(line, dividend) && !Inside(line, divisor)) {
            if (key == Qt::Key_Right && fromDividend)
                line->PlaceCursorIn(divisor->firstChild);
            else if (key == Qt::Key_Right || key == Qt::Key_End)
                line->CursorToEndDeep(divisor);
            else if (key == Qt::Key_Left && !fromDividend)
                line->CursorToEndDeep(dividend);
            else
                line->PlaceCursorIn(dividend->firstChild);
        }
    } else {
        return false;
    }
    page->UpdateProblem(line);
    return true;
}

} // namespace DivisionTemplateKeys
