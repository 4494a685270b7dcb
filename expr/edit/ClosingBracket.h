// The bracket a typed closing bracket would close: the one whose content ends at the caret.
#pragma once

class Node_Object;
class Tree_Object;

// The first bracket (parentheses, square or curly brackets) above the
// cursor when the caret stands at the very end of that bracket's content:
// at the end of its node, and every node on the way up the last child of
// its parent (absolute-value bars are climbed through). Null when the caret
// ends no bracket's content.
Node_Object *BracketEndingAtCursor(Tree_Object *line);
