// One saved state of a line being edited, for undo and redo.
#include "expr/UndoState.h"

#include "expr/Node_Object.h"

UndoState::~UndoState()
{
    Node_Object::DeleteSubtree(root);
}
