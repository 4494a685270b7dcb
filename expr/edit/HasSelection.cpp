// Whether the line holds a selection that the edit actions can work on.
#include "expr/Tree_Object.h"

#include "expr/Node_Object.h"

bool Tree_Object::HasSelection()
{
    if (!selectionStart)
        return false;
    // A lone placeholder is not worth cutting or wrapping.
    if (selectionStart == selectionEnd && selectionStart->type == NodeType::Terminal) {
        ClearMarks();
        return false;
    }
    return selectionStart->selected && selectionEnd && selectionEnd->selected;
}
