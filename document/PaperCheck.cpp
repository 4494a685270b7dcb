// The page's check commands: Check solution, and the user's own step that "Check your work"
// compares.
#include "document/Paper.h"

#include "app/MessageCodes.h"
#include "document/CommandRecord.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"

#include <QApplication>

void Paper::CheckSolution()
{
    if (wizard)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CommandRecord record(*data, LineOrigin::Command::Check);
    StartRun();
    const size_t before = data->lines.size();
    ProblemCommands(*data).CheckSolution();
    // The check's lines are the program's; a check that added none (not
    // applicable, nothing to check) leaves the problem as it was, still
    // taking the keys where it took them.
    if (data->lines.size() != before)
        editable = false;
    UpdateContents();
    // A message shown on the way already gave the cursor back.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool Paper::AddEditableStep()
{
    Tree_Object *line = data->CurrentLine();
    if (!line)
        return false;
    if (!Node_Object::IsComplete(line->root)) {
        ShowError(kEmptyParameter);
        return false;
    }
    editable = true;
    ProblemCommands(*data).AppendUserStep();
    return true;
}

bool Paper::AskCatalogueQuestion(int code)
{
    return AskQuestion(this, code);
}
