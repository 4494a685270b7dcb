// The page's commands: insert commands, undo and redo, a new problem, restarting, and the main
// window's actions.
#include "document/Paper.h"

#include "app/MessageCodes.h"
#include "app/ProductIdentity.h"
#include "document/CommandRecord.h"
#include "document/PageWindow.h"
#include "document/PageWizard.h"
#include "document/StringVectorSelector.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"

#include <QApplication>

#include <utility>

namespace {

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
    if (wizard) {
        // The wizard decides its own actions over the window's defaults;
        // an open explanation leaves the window nothing to offer.
        mainWindow->SetMenusEnabled(!explainPanel);
        mainWindow->EnableAllActions(!explainPanel);
        mainWindow->SetManipulateChecked(false);
        wizard->Refresh();
        // A page whose lines the user never types offers nothing to type
        // with, however the page was reached (opened, reopened, a tab).
        if (!wizard->TypesOnPage())
            mainWindow->EnableEditingToolBars(false);
        else if (line)
            line->UpdateSelectionActions();
        mainWindow->SetVisibilityLevel(data->UserSettings().visibilityLevel);
        return;
    }
    if (explainPanel) {
        // The window may come from another page's state: the explanation's own.
        SetActionsForExplanation(true);
        return;
    }
    if (line) {
        line->UpdateSelectionActions();
        // A line the user types himself is his own step under "Check your work":
        // nothing is solved and the level stays until he has it checked. The
        // visibility control follows the page, not the page left.
        if (line->typed) {
            mainWindow->RestartBlinkTimer();
            mainWindow->SetSolveActionsEnabled(false);
            mainWindow->SetManipulateEnabled(true);
        } else {
            mainWindow->SetSolveActionsEnabled(true);
        }
        mainWindow->SetManipulateChecked(line->typed);
    } else {
        mainWindow->EnableSolveActions(false);
        mainWindow->SetManipulateChecked(false);
    }
    mainWindow->SetVisibilityLevel(data->UserSettings().visibilityLevel);
}

void Paper::ApplyNotation()
{
    if (wizard) {
        if (data->lines.size() > 1)
            wizard->NotationChanged();
        return;
    }
    if (data->CheckMode())
        ProblemCommands(*data).AdjustResultNotation();
    if (Tree_Object *last = data->LastLine())
        UpdateProblem(last);
}

void Paper::SetRealArithmetic(bool on)
{
    data->EditSettings().realArithmetic = on;
}

void Paper::SyncSolutionSettings()
{
    if (!mainWindow)
        return;
    SolutionParameters parameters;
    parameters.arithmetic = data->UserSettings().realArithmetic ? 1 : 0;
    parameters.systemMethod = data->UserSettings().systemMethod;
    parameters.quadraticMethod = data->UserSettings().quadraticMethod;
    // The page's own choice: the package switch only hides it, and reading
    // it through the switch wrote "off" back into the page and the window.
    parameters.inequalityNotation = data->UserSettings().intervalNotation ? 1 : 0;
    parameters.angleUnit = data->UserSettings().angleUnit;
    parameters.showGraph = data->UserSettings().graphAfterSolution;
    mainWindow->ShowSolutionParameters(parameters);
}

void Paper::UpdateSolveFor()
{
    const QString variable = data->SolveFor();
    if (variable.isEmpty()) {
        emit SetEnabledSolveForSignal(false);
        return;
    }
    // The graphing process's own marker is no variable to show.
    if (variable == QLatin1String("yg"))
        return;
    emit SetEnabledSolveForSignal(true);
    emit UpdateSolveForSignal(variable, data->SolveForAsked());
}

void Paper::SolveForChanged(const QString &text, bool asked)
{
    emit UpdateSolveForSignal(text, asked);
}

void Paper::SolveForEnabled(bool enabled)
{
    emit SetEnabledSolveForSignal(enabled);
}

bool Paper::ChooseSolveVariables(const QString &title, const QString &label,
                                 const QStringList &names, int count)
{
    if (replayAnswers.active) {
        // A page being read answers as the file says the user did.
        const QStringList chosen =
            replayAnswers.solveFor.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (chosen.size() != count)
            return false;
        for (const QString &name : chosen)
            if (!names.contains(name))
                return false;
        data->SetSolveFor(replayAnswers.solveFor);
        emit UpdateSolveForSignal(replayAnswers.solveFor, true);
        ResumeAfterSolveFor();
        return true;
    }
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    solveForSelector = new StringVectorSelector(this, label, names, count);
    solveForSelector->setWindowTitle(ProgramName + QStringLiteral(" - ") + title);
    const bool accepted = solveForSelector->exec() == QDialog::Accepted;
    const QStringList chosen(solveForSelector->chosen.cbegin(), solveForSelector->chosen.cend());
    delete solveForSelector;
    solveForSelector = nullptr;
    if (!accepted)
        return false;
    const QString variable = chosen.join(QLatin1Char(','));
    data->SetSolveFor(variable);
    emit UpdateSolveForSignal(variable, true);
    ResumeAfterSolveFor();
    return true;
}

void Paper::ResumeAfterSolveFor()
{
    if (mainWindow && mainWindow->ManipulateChecked()) {
        ProblemCommands(*data).AppendUserStep();
    } else if (wizard) {
        if (lastRunAll)
            wizard->SimplifyAll();
        else
            wizard->OkPressed();
    } else if (lastRunAll) {
        SimplifyAll();
    } else if (pendingManipulation) {
        const int code = pendingManipulation;
        pendingManipulation = 0;
        ProblemCommands(*data).Manipulate(code, false);
    } else if (!mainWindow || mainWindow->WorkspaceKind() != kProblemSetWorkspace) {
        ProblemCommands(*data).Simplify();
    }
}

void Paper::SetVisibilityLevel(int level, int &stored)
{
    if (Tree_Object *line = data->CurrentLine())
        line->ClearMarks();
    // Lines made for the old level go only when the user agrees: a wizard
    // asks and drops its solution itself.
    const bool steps = wizard ? !data->lines.empty() : data->lines.size() > 1;
    if (steps) {
        const bool agreed =
            wizard ? wizard->ChangeVisibility() : AskYesNo(this, kVisibilityResolve);
        if (agreed) {
            SetContentsPos(0, 0);
            MarkChanged();
            if (mainWindow)
                mainWindow->SetVisibilityLevel(level);
            stored = level;
            RestartProblem(!wizard);
            if (wizard)
                wizard->VisibilityChanged();
        } else {
            if (mainWindow)
                mainWindow->SetVisibilityLevel(stored);
            setFocus();
            UpdateContents();
        }
        if (wizard && wizard->Topic() == PageWizardTopic::EvaluateFunction &&
            data->lines.size() > 1)
            data->SetCurrentIndex(1);
        return;
    }
    // Nothing to lose: the problem takes the level at once.
    MarkChanged();
    if (mainWindow)
        mainWindow->SetVisibilityLevel(level);
    data->EditSettings().visibilityLevel = level;
    stored = level;
    setFocus();
    UpdateContents();
    if (wizard)
        wizard->SetSolved(false);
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

void Paper::ResetWholeState()
{
    // The reset only lets go of the result tree, which its callers may
    // still hold; here nothing holds it any more.
    data->SetResultTree(nullptr, true);
    data->ResetState(true);
}

void Paper::RestartProblem(bool repaint)
{
    // "Evaluate a function" keeps its table of values and starts again at its first value.
    const bool keepLines = wizard && wizard->Topic() == PageWizardTopic::EvaluateFunction;
    if (!keepLines)
        data->RemoveLinesFrom(1);
    // What was given after the problem as typed goes with its lines: the
    // commands it names, and the level the steps raised it to.
    Tree_Object *first = data->FirstLine();
    if (first && data->lines.size() == 1 && !wizard) {
        first->origin.nothingAfter = LineOrigin::Command::None;
        first->stepLevel = 0;
    }
    data->SetCurrentIndex(keepLines && data->lines.size() > 1 ? 1 : 0);
    ResetWholeState();
    data->SetSolveFor(QString());
    if (mainWindow)
        data->EditSettings().visibilityLevel = mainWindow->VisibilityLevel();
    setFocus();
    if (first) {
        Node_Object::ClearFlagsRecursive(first->root);
        if (repaint) {
            UpdateProblem(first);
            UpdateContents();
        }
    }
    const int lastShown = data->LastVisibleIndex();
    if (lastShown >= 0) {
        const Tree_Object *last = data->lines[static_cast<size_t>(lastShown)].get();
        ResizeContents(last->rect.right() + 15, last->rect.bottom() + 17);
    } else if (wizard) {
        // Nothing left to show: the wizard's inputs stand alone on the page.
        ResizeContents(0, 0);
        wizard->ResetWidgetPos();
    }
}

bool Paper::ConfirmRestart()
{
    if (wizard) {
        // An empty wizard page has nothing to lose.
        if (data->lines.empty())
            return true;
        if (!wizard->AllowSolutionChange()) {
            setFocus();
            return false;
        }
        RestartProblem(true);
        return true;
    }
    if (data->lines.empty()) {
        setFocus();
        return false;
    }
    // A problem as typed has no steps to lose; the commands given on it
    // under the old settings (made nothing: refused by an overflow of whole
    // numbers, say) are forgotten all the same, or the worksheet would give
    // them again under the new ones.
    if (data->lines.size() == 1) {
        RestartProblem(true);
        return true;
    }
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
    ResetWholeState();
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
        RunWizardStep(false);
        return false;
    }
    return LastLineComplete();
}

void Paper::RunWizardStep(bool solveStep)
{
    editable = false;
    lastRunAll = false;
    viewport()->setFocus();
    wizard->SetInputsEditable(false);
    if (solveStep)
        wizard->SolveStep();
    else
        wizard->OkPressed();
}

void Paper::Simplify()
{
    CommandRecord record(*data, LineOrigin::Command::Simplify);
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
    const bool wasEditable = std::exchange(editable, false);
    ProblemCommands commands(*data);
    commands.Simplify();
    if (commands.QuestionCancelled()) {
        // Cancelled at a question: the page stays as the user left it.
        record.Withdraw();
        editable = wasEditable;
    }
    ShowLastLine();
}

void Paper::SimplifyAll()
{
    CommandRecord record(*data, LineOrigin::Command::SimplifyAll);
    StartRun();
    lastRunAll = true;
    const int wasBusy = busy;
    if (wizard) {
        editable = false;
        setFocus();
        wizard->SetInputsEditable(false);
        wizard->SimplifyAll();
        busy = wasBusy;
        return;
    }
    if (!LastLineComplete())
        return;
    if (data->lines.size() == 1)
        solveMode = true;
    if (solveMode) {
        caretOn = false;
        UpdateContents();
        const bool wasEditable = std::exchange(editable, false);
        // The problem keeps the page busy while it steps and gives the flag
        // back before it says why no step was added.
        ProblemCommands commands(*data);
        commands.SimplifyAll();
        if (commands.QuestionCancelled()) {
            record.Withdraw();
            editable = wasEditable;
        }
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
    if (wizard) {
        wizard->ClearWorksheet();
        SetContentsPos(0, 0);
        return;
    }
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
    // The user's own step went with the old lines: the new problem starts
    // out of Check your work, as a new page does.
    UpdateActions();
}
