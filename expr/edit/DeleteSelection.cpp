// Removing and copying the selected part of a line.
#include "expr/edit/DeleteSelection.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/DeleteAtCaret.h"
#include "expr/nodes/Value_Object.h"

namespace {

// Counts node and everything below it but not its siblings, so calling it on the line's root gives
// the size of the whole tree; null counts as 0.
int CountNodes(const Node_Object *node)
{
    if (!node)
        return 0;
    int count = 1;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        count += CountNodes(child);
    return count;
}

KeyInput EditingKey(int code)
{
    KeyInput key;
    key.key = code;
    return key;
}

// One step of the sweep: a caret strictly inside a number trims the number
// through its text record; otherwise one structural deletion.
void DeleteOnce(Tree_Object *line, KeyInput key)
{
    Node_Object *const c = line->cursorNode;
    if (c && c->type == NodeType::Value) {
        auto *number = static_cast<Value_Object *>(c);
        NodeText *record = &number->textRecord;
        // At either edge of the number this test fails and the key goes on to DeleteAtCaret, which
        // works on nodes instead of digits.
        if (record->caret > 0 && record->caret < number->text.length()) {
            if (key.key == Qt::Key_Backspace) {
                // Clears the whole side in one step: with the caret in 12|34, Backspace leaves 34
                // and Delete leaves 12. Each loop relies on HandleKey moving the caret or
                // shortening the text.
                while (record->caret > 0)
                    record->HandleKey(key);
            } else {
                while (record->caret < number->text.length())
                    record->HandleKey(key);
            }
            // Once is enough, after the last digit has gone; the intermediate texts are never
            // evaluated.
            number->UpdateValue();
            return;
        }
    }
    DeleteAtCaret(line, key, true);
}

// The minus in front of node belongs to the selection: its glyph was
// selected, or the start adjustment took it over for the deletion.
bool MinusSelected(const Node_Object *node)
{
    if (node->signSelected)
        return true;
    // Without a glyph selection, the minus counts only while the line is marked and node is the
    // selection start or the parent whose first child is the start.
    const Tree_Object *line = node->owner;
    if (!line || !line->selectionMarked || !line->selectionStart)
        return false;
    const Node_Object *start = line->selectionStart;
    return node == start || (start->parent == node && node->firstChild == start);
}

// Where a sweep stops whatever the selection says.
bool SweepBlocked(const Tree_Object *line)
{
    const Node_Object *c = line->cursorNode;
    return !c || c == line->root || (c->type == NodeType::Undefined && !c->parent);
}

} // namespace

bool SelectionIsReal(const Tree_Object *line)
{
    // Both edges are counted: left 10 and right 13 give 4, which is not enough, while right 14
    // gives 5.
    return line && line->selectionBounds.right() - line->selectionBounds.left() + 1 > 4;
}

void DeleteSelection(Tree_Object *line)
{
    if (!line || !line->selectionStart || !line->selectionEnd)
        return;
    // Read before the sweep, since deletions can change the end nodes and their flags; these two
    // decide later whether the far end is deleted too.
    const bool startSelected = line->selectionStart->selected;
    const bool endSelected = line->selectionEnd->selected;
    // Every step removes something or ends the sweep at its node; the
    // bound only guards against a rule that changes nothing.
    int bound = 2 * CountNodes(line->root) + 8;
    const KeyInput backspace = EditingKey(Qt::Key_Backspace);
    const KeyInput del = EditingKey(Qt::Key_Delete);
    // When both ends are the same node, the caret's side decides: at its end the node goes by
    // Backspace, otherwise by Delete. A cursor on neither end starts no sweep.
    const bool fromEnd = line->cursorNode == line->selectionEnd &&
                         (line->selectionStart != line->selectionEnd || line->IsCursorAtEnd());
    if (fromEnd) {
        // The selection ends are read again on every pass because a deletion may clear them.
        while (line->selectionStart && line->cursorNode != line->selectionStart &&
               !SweepBlocked(line) && bound-- > 0)
            DeleteOnce(line, backspace);
        if (startSelected && line->selectionStart && line->cursorNode == line->selectionStart)
            DeleteOnce(line, backspace);
    } else if (line->cursorNode == line->selectionStart) {
        while (line->selectionEnd && line->cursorNode != line->selectionEnd &&
               !SweepBlocked(line) && bound-- > 0)
            DeleteOnce(line, del);
        if (endSelected && line->selectionEnd && line->cursorNode == line->selectionEnd)
            DeleteOnce(line, del);
    }
    if (line->selectionMarked) {
        // Cleared before the call, so the extra Backspace runs on a line that is no longer marked.
        line->selectionMarked = false;
        DeleteAtCaret(line, backspace, true);
    }
}

bool ContainsSelected(const Node_Object *node)
{
    if (!node)
        return false;
    if (node->selected)
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (ContainsSelected(child))
            return true;
    }
    return false;
}

Node_Object *CopySelection(Node_Object *node)
{
    if (!node)
        return nullptr;
    if (node->selected) {
        Node_Object *copy = node->CloneSubtree();
        // An unselected minus stays behind: copying only the x of −x gives x.
        if (copy && !MinusSelected(node))
            copy->sign = '+';
        return copy;
    }
    int holding = 0;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (ContainsSelected(child))
            ++holding;
    }
    if (holding == 0)
        return nullptr;
    // An operator with one selected operand is left out: from a + b with only b selected, the copy
    // is b, not a sum of one term.
    if (holding == 1) {
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            if (Node_Object *copy = CopySelection(child))
                return copy;
        }
        return nullptr;
    }
    // A childless copy of the operator takes just the selected parts, in their order: a and c from
    // a + b + c give a + c.
    Node_Object *copy = node->Clone(false);
    if (!copy)
        return nullptr;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (!ContainsSelected(child))
            continue;
        if (Node_Object *part = CopySelection(child))
            Node_Object::InsertChildAfter(part, copy, copy->lastChild);
    }
    if (copy->sign == '-' && !MinusSelected(node))
        copy->sign = '+';
    return copy;
}
