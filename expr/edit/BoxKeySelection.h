// Shift+Right and Shift+Left on a box node: the whole box, then the nodes beside it.
#pragma once

class Node_Object;

// With the cursor before a box (Right) or after it (Left) the first step
// takes the whole box; with the cursor on the other side the cursor moves on
// and the selection grows, shrinks or starts by the node it reaches. The
// matrix rule lets a new selection take a matrix or determinant whole.
namespace BoxKeySelection {

void ShiftRight(Node_Object *node, bool matrixRule);
void ShiftLeft(Node_Object *node, bool matrixRule);

} // namespace BoxKeySelection
