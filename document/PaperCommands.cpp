// The page's commands: insert commands, undo and redo, a new problem, restarting, and the main
// window's actions.
#include "document/Paper.h"

#include "document/PageWindow.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

namespace
{

// Editor commands 31 to 33 turn the line into one equation or a system of
// two or three.
bool IsLineCountCommand(int code)
{
    return code >= 31 && code <= 33;
}

} // namespace

void Paper::UpdateActions()
{
    if (!mainWindow)
        return;
    Tree_Object *line = data->CurrentLine();
    if (explainPanel)
        return;
    if (line) {
        line->UpdateSelectionActions();
        if (line->typed) {
            mainWindow->RestartBlinkTimer();
            mainWindow->EnableSolveActions(false);
        } else {
            mainWindow->EnableSolveActions(true);
        }
    } else {
        mainWindow->EnableSolveActions(false);
    }
}

void Paper::SetRealArithmetic(bool on)
{
    data->realArithmetic = on;
}

void Paper::Undo()
{
    data->Undo();
    if (Tree_Object *line = data->CurrentLine())
        UpdateProblem(line);
}

void Paper::Redo()
{
    data->Redo();
    if (Tree_Object *line = data->CurrentLine())
        UpdateProblem(line);
}

void Paper::EditCommand(int code)
{
    if (!editable)
        return;
    MarkChanged();
    Tree_Object *line = data->CurrentLine();
    if (!line)
        return;
    if (IsLineCountCommand(code)) {
        TakeSnapshot(line);
        line->SetLineCount(code);
        line = data->CurrentLine();
        if (!line)
            return;
        line->selectionRect = QRect();
        line->ClearMarksBelow(line->root);
    } else {
        TakeSnapshot(line);
        line->InsertObject(code);
        line = data->CurrentLine();
        if (!line)
            return;
    }
    UpdateProblem(line);
    PushIfChanged(line);
}

void Paper::RestartProblem(bool repaint)
{
    data->RemoveLinesFrom(1);
    data->SetCurrentIndex(0);
    data->ResetState(true);
    data->SetSolveFor(QString());
    if (mainWindow)
        data->visibilityLevel = mainWindow->VisibilityLevel();
    setFocus();
    Tree_Object *first = data->CurrentLine();
    if (!first)
        return;
    Node_Object::ClearFlagsRecursive(first->root);
    if (repaint) {
        UpdateProblem(first);
        UpdateContents();
    }
    if (first->visible)
        ResizeContents(first->rect.right() + 15, first->rect.bottom() + 17);
}

void Paper::NewProblem()
{
    MarkChanged();
    editable = true;
    CloseExplanation();
    RestartProblem(true);
    QPoint origin(leftMargin, topMargin);
    if (!data->lines.empty())
        origin = QPoint(data->lines.front()->originX, data->lines.front()->originY);
    data->RemoveLinesFrom(0);
    data->AppendLine(new Tree_Object(origin.x(), origin.y(), style, this, nullptr), true);
    data->SetCurrentIndex(0);
    UpdateProblem(data->CurrentLine());
    viewport()->setFocus();
    if (mainWindow)
        mainWindow->RestartBlinkTimer();
    caretOn = true;
    UpdateContents();
    SetContentsPos(0, 0);
}
