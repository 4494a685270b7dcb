// The worksheet page's named transformations: the Transformation menu's manipulations and conversions.
#include "document/Paper.h"

#include "document/PageWindow.h"
#include "expr/Data.h"
#include "problem/ProblemCommands.h"

#include <QApplication>

void Paper::Manipulate(int code)
{
    // The menu closes and the page shows itself whole before a long change starts.
    QCoreApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The states of the typed line would be applied under the new line and
    // take its step's source apart: a transformation, like a step, ends them.
    data->ClearUndo();
    editable = false;
    solveMode = true;
    // A chosen transformation ends any work the user was checking by hand.
    if (mainWindow) {
        mainWindow->SetManipulateChecked(false);
        mainWindow->SetSolveActionsEnabled(true);
    }
    // A "Solve for" question on the way runs the manipulation again once answered.
    pendingManipulation = code;
    const bool changed = ProblemCommands(*data).Manipulate(code, false);
    pendingManipulation = 0;
    if (changed)
        ShowLastLine();
    // A message shown on the way already gave the cursor back.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void Paper::Convert(int code)
{
    data->ClearUndo();
    editable = false;
    solveMode = true;
    if (mainWindow) {
        mainWindow->SetManipulateChecked(false);
        mainWindow->SetSolveActionsEnabled(true);
    }
    if (ProblemCommands(*data).Convert(code))
        ShowLastLine();
}
