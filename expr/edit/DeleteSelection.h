// Removing and copying the selected part of a line.
#pragma once

class Node_Object;
class Tree_Object;

// Deletes the selected part of the line key by key, from one selection end
// to the other; nothing unless both ends exist.
void DeleteSelection(Tree_Object *line);
// The node or one of its descendants is selected.
bool ContainsSelected(const Node_Object *node);
// A new tree holding the selected part of node (owned by the caller), or
// null when nothing below node is selected.
Node_Object *CopySelection(Node_Object *node);
// The selection bounding rectangle is more than 4 pixels wide.
bool SelectionIsReal(const Tree_Object *line);
