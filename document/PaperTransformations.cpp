// The worksheet page's named transformations: the Transformation menu's manipulations and
// conversions.
#include "document/Paper.h"

#include "document/PageWindow.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "problem/TransformationSearch.h"

#include <QApplication>

void Paper::Manipulate(int code)
{
    // The menu closes and the page shows itself whole before a long change starts.
    QCoreApplication::processEvents();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ApplyTransformation(false, code);
    // A message shown on the way already gave the cursor back.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void Paper::Convert(int code)
{
    ApplyTransformation(true, code);
}

bool Paper::ApplyTransformation(bool conversion, int code)
{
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
    // Where the command works: the part holding the selection.
    const QList<int> part = TransformationSearch::SelectedPart(data->LastLine());
    scaleFactorGiven = 0;
    bool changed = false;
    if (conversion) {
        changed = ProblemCommands(*data).Convert(code);
    } else {
        // A "Solve for" question on the way runs the manipulation again once answered.
        pendingManipulation = code;
        changed = ProblemCommands(*data).Manipulate(code, false);
        pendingManipulation = 0;
    }
    if (changed) {
        LineOrigin &origin = data->LastLine()->origin;
        origin.command =
            conversion ? LineOrigin::Command::Conversion : LineOrigin::Command::Manipulation;
        origin.endsStep = true;
        origin.code = code;
        origin.part = part;
        origin.factor = scaleFactorGiven;
        // The new line is the user's work: closing without saving must ask.
        MarkChanged();
        ShowLastLine();
    }
    return changed;
}
