// The page's commands: insert commands, undo and redo, a new problem, restarting, and the main
// window's actions.
#include "document/Paper.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/PageWizard.h"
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

void Paper::ApplyNotation()
{
    if (wizard) {
        if (data->lines.size() > 1)
            wizard->NotationChanged();
        return;
    }
    if (data->checkMode)
        data->AdjustResultNotation();
    if (Tree_Object *last = data->LastLine())
        UpdateProblem(last);
}

void Paper::SetRealArithmetic(bool on)
{
    data->realArithmetic = on;
}

void Paper::SetVisibilityLevel(int level, int &stored)
{
    if (Tree_Object *line = data->CurrentLine())
        line->ClearMarks();
    if (data->lines.size() > 1) {
        if (!AskYesNo(this, kVisibilityResolve)) {
            if (mainWindow)
                mainWindow->SetVisibilityLevel(stored);
            setFocus();
            UpdateContents();
            return;
        }
        SetContentsPos(0, 0);
        MarkChanged();
        if (mainWindow)
            mainWindow->SetVisibilityLevel(level);
        stored = level;
        RestartProblem(true);
        return;
    }
    // Nothing to lose: the problem takes the level at once.
    MarkChanged();
    if (mainWindow)
        mainWindow->SetVisibilityLevel(level);
    data->visibilityLevel = level;
    stored = level;
    setFocus();
    UpdateContents();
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

bool Paper::ConfirmRestart()
{
    if (data->lines.empty()) {
        setFocus();
        return false;
    }
    // A problem as typed has no steps to lose.
    if (data->lines.size() == 1)
        return true;
    if (!AskYesNo(this, kLoseOldProblem)) {
        setFocus();
        return false;
    }
    RestartProblem(true);
    return true;
}

void Paper::StartRun()
{
    if (Tree_Object *line = data->CurrentLine())
        line->ClearMarks();
    // A state taken before the run would bring back a line the steps
    // were made from.
    data->ClearUndo();
    MarkChanged();
}

bool Paper::LastLineComplete()
{
    const Tree_Object *last = data->LastLine();
    if (last && Node_Object::IsComplete(last->root))
        return true;
    ShowError(kEmptyParameter);
    return false;
}

bool Paper::DropGraphingSteps()
{
    if (!AskYesNo(this, kDeleteStepsBeforeSolving))
        return false;
    data->RemoveLinesFrom(1);
    data->SetCurrentIndex(0);
    data->ResetState(true);
    solveMode = false;
    return true;
}

void Paper::ShowLastLine()
{
    const int index = data->LastVisibleIndex();
    if (index < 0)
        return;
    Tree_Object *line = data->lines[static_cast<size_t>(index)].get();
    data->SetCurrentLine(line);
    UpdateProblem(line);
}

bool Paper::StartStepCommand()
{
    StartRun();
    if (wizard) {
        // The wizard's lines are its own solution: the page runs nothing on them.
        editable = false;
        lastRunAll = false;
        viewport()->setFocus();
        return false;
    }
    return LastLineComplete();
}

void Paper::Simplify()
{
    if (!StartStepCommand())
        return;
    if (data->lines.size() == 1 && !lastRunAll) {
        solveMode = true;
        data->ResetState(false);
    }
    lastRunAll = false;
    if (!solveMode) {
        // Left with the typed line only, and lastRunAll off, the second
        // round solves at once.
        if (DropGraphingSteps())
            Simplify();
        return;
    }
    caretOn = false;
    UpdateContents();
    editable = false;
    data->Simplify();
    ShowLastLine();
}

void Paper::SimplifyAll()
{
    StartRun();
    lastRunAll = true;
    const int wasBusy = busy;
    if (wizard) {
        editable = false;
        setFocus();
        return;
    }
    if (!LastLineComplete())
        return;
    if (data->lines.size() == 1)
        solveMode = true;
    if (solveMode) {
        caretOn = false;
        UpdateContents();
        editable = false;
        // The problem keeps the page busy while it steps and gives the flag
        // back before it says why no step was added.
        data->SimplifyAll();
        ShowLastLine();
    } else if (DropGraphingSteps()) {
        SimplifyAll();
    }
    lastRunAll = true;
    busy = wasBusy;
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
