// Growing and shrinking the keyboard selection by the node the cursor reaches.
#pragma once

class Node_Object;
class Tree_Object;

// Shift+Right and Shift+Left move the cursor with the selection variant of
// the moves and then change the line's selection bounds by the node M that
// the cursor reached; the marks follow from the rectangle at the next paint.
// from is the node that had the cursor before the move; right tells the
// direction.
namespace KeySelection {

// Grows the rectangle over or up to M.
void Grow(Tree_Object *line, Node_Object *from, bool right);
// Moves the near edge of the rectangle past M; then the narrow check.
void Shrink(Tree_Object *line, Node_Object *from, bool right);
// A new selection: the rectangle of Grow for leaves and for a box reached on
// its near side; a matrix or determinant reached on its far side gives its
// box when matrixRule is set. For Left a box reached on its far side
// without that rule ends the selecting state again.
void Start(Tree_Object *line, Node_Object *from, bool right, bool matrixRule);
// Shift+arrow with the cursor on the far side of from: the cursor moves on
// with the selection variant of the moves, and the selection grows, shrinks
// or starts by the node it reaches.
void MovePast(Tree_Object *line, Node_Object *from, bool right, bool matrixRule);
// A rectangle narrower than 4 pixels is no selection: it becomes empty and
// the selecting state ends.
void NarrowCheck(Tree_Object *line);

} // namespace KeySelection
