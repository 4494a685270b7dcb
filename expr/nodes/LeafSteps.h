// The arrange, paint and Shift+arrow steps that the placeholder, number and literal leaves share.
#pragma once

class Node_Object;
class QPainter;

// Places the leaf at (x, baseline), advances x past it and the item gap, and
// while its line is selecting unites a box that meets the drag rectangle
// into the selection bounds. True when the line's pending click falls in
// the leaf's box (edges included): the caller then takes the cursor.
bool PlaceLeaf(Node_Object *leaf, int &x, int &baseline);
// Places the leaf, marks it selected when its box meets the selection
// bounds, draws it and advances x past it and the item gap.
void PaintLeaf(Node_Object *leaf, int &x, int &baseline, QPainter *painter);
// Shift+Right (right) or Shift+Left with the caret at the leaf's far edge:
// the cursor moves on and the line's selection grows, shrinks or starts by
// the leaf.
void SelectPastLeaf(Node_Object *leaf, bool right);
