// A stand-in for the main window as lines see it: the fonts and colours of a fresh window, and the
// edit actions.
#include "support/FakeWindow.h"

QFont FakeWindow::Font(int index) const
{
    return fonts.Entry(index);
}

QColor FakeWindow::ColorEntry(int index) const
{
    return colours.Entry(index);
}

void FakeWindow::UpdateSelectionActions(bool hasSelection, bool wholeSelection)
{
    editActions.Update(hasSelection, wholeSelection);
}
