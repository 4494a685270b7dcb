// One saved state of a line being edited, for undo and redo.
#pragma once

class Node_Object;
class Tree_Object;

// Owned by its ring; the saved tree is owned by the state while it is there.
struct UndoState
{
    UndoState() = default;
    UndoState(const UndoState &) = delete;
    UndoState &operator=(const UndoState &) = delete;
    ~UndoState();

    Node_Object *root = nullptr;       // owned: the saved expression
    Node_Object *cursorNode = nullptr; // the node of root that held the cursor
    bool cursorAtEnd = false;          // the cursor stood at the end of that node
    Tree_Object *line = nullptr;       // the line the state belongs to (not owned)
};
