// The arrange, paint and Shift+arrow steps that the placeholder, number and literal leaves share.
#include "expr/nodes/LeafSteps.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/KeySelection.h"

// Arranging comes first and unites the boxes that meet the drag rectangle into the selection
// bounds; painting then marks leaves by those united bounds, so a leaf lying between two hit ones
// is selected as well.
bool PlaceLeaf(Node_Object *leaf, int &x, int &baseline)
{
    leaf->SetPosition(x, baseline);
    // The added 1 is the item gap: a leaf 10 wide at x 5 leaves x at 16.
    x += leaf->size.width + 1;
    Tree_Object *line = leaf->owner;
    if (!line)
        return false;
    const QRect box = BoxRect(leaf->size);
    if (line->selecting && box.intersects(line->selectionRect))
        line->selectionBounds = line->selectionBounds.united(box);
    return line->clickPending && box.contains(line->clickPoint);
}

void PaintLeaf(Node_Object *leaf, int &x, int &baseline, QPainter *painter)
{
    leaf->SetPosition(x, baseline);
    Tree_Object *line = leaf->owner;
    if (line && line->selecting && BoxRect(leaf->size).intersects(line->selectionBounds))
        leaf->selected = true;
    leaf->Draw(painter);
    x += leaf->size.width + 1;
}

void SelectPastLeaf(Node_Object *leaf, bool right)
{
    if (leaf->owner)
        KeySelection::MovePast(leaf->owner, leaf, right, false);
}
