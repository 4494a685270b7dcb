// Which edit actions are switched on, following the selection of the line being edited.
#include "expr/EditActions.h"

void EditActions::Update(bool hasSelection, bool wholeSelection)
{
    if (hasSelection) {
        selectionActionsOn = wholeSelection;
        if (wholeSelection)
            templateActionsOn = false;
    } else if (!wholeSelection) {
        selectionActionsOn = false;
        templateActionsOn = true;
    }
}
