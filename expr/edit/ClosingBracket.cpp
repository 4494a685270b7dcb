// The bracket a typed closing bracket would close: the one whose content ends at the caret.
#include "expr/edit/ClosingBracket.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

Node_Object *BracketEndingAtCursor(Tree_Object *line)
{
    if (!line || !line->IsCursorAtEnd())
        return nullptr;
    for (Node_Object *node = line->cursorNode; node->parent; node = node->parent) {
        Node_Object *parent = node->parent;
        if (node != parent->lastChild)
            return nullptr;
        if (parent->type == NodeType::Parenthesis)
            return parent;
    }
    return nullptr;
}
