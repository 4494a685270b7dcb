// Which edit actions are switched on, following the selection of the line being edited.
#pragma once

class EditActions
{
public:
    // Selection state (true, true): Cut and Copy on, new structures off;
    // insertion state (false, false): the other way round; (true, false)
    // only switches Cut and Copy off; (false, true) changes nothing.
    void Update(bool hasSelection, bool wholeSelection);

    bool selectionActionsOn = false; // Cut and Copy enabled
    bool templateActionsOn = true;   // the new-structure actions enabled
    bool undoOn = false;             // Undo enabled
    bool redoOn = false;             // Redo enabled
};
