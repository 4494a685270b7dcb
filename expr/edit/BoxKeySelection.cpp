// Shift+Right and Shift+Left on a box node: the whole box, then the nodes beside it.
#include "expr/edit/BoxKeySelection.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/KeySelection.h"

namespace BoxKeySelection {

namespace {

void TakeWhole(Tree_Object *line, Node_Object *node, int sideAfter)
{
    line->selectionBounds = line->selectionBounds.united(BoxRect(node->size));
    node->selected = true;
    line->selecting = true;
    node->cursorSide = sideAfter;
}

// A selection that had grown over the node from the other side gives it back.
void GiveBack(Tree_Object *line, Node_Object *node, bool right)
{
    if (right)
        line->selectionBounds.setLeft(node->size.x + node->size.width);
    else
        line->selectionBounds.setRight(node->size.x);
    node->selected = false;
    line->ClearMarksBelow(node);
    node->cursorSide = right ? 2 : 1;
    KeySelection::NarrowCheck(line);
}

} // namespace

void ShiftRight(Node_Object *node, bool matrixRule)
{
    Tree_Object *line = node ? node->owner : nullptr;
    if (!line)
        return;
    if (node->cursorSide == 1) {
        if (!node->selected)
            TakeWhole(line, node, 2);
        else if (line->selecting)
            GiveBack(line, node, true);
    } else if (node->cursorSide == 2) {
        KeySelection::MovePast(line, node, true, matrixRule);
    }
}

void ShiftLeft(Node_Object *node, bool matrixRule)
{
    Tree_Object *line = node ? node->owner : nullptr;
    if (!line)
        return;
    if (node->cursorSide == 2) {
        if (node->selected && line->selecting)
            GiveBack(line, node, false);
        else
            TakeWhole(line, node, 1);
    } else if (node->cursorSide == 1) {
        KeySelection::MovePast(line, node, false, matrixRule);
    }
}

} // namespace BoxKeySelection
