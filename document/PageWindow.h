// What a worksheet page asks of the main window that holds it: actions, the caret timer, the status
// bar and the tabs.
#pragma once

#include "document/WorkspaceKinds.h"
#include "expr/ExplanationVisibility.h"
#include "expr/LineStyle.h"
#include "expr/SolutionParameters.h"
#include "expr/edit/MatrixSizeChoice.h"

#include <QString>

class Node_Object;
class Paper;

// The actions a topic wizard switches one by one while it steps.
enum class WizardAction {
    SolveStep,
    SolveAll,
    Explain,
    Graph,
    GraphAll,
    CheckSolution,
    CheckWork,
    Copy
};

// Declared here and implemented by the main window, so that the page needs
// no window: a page without one (a scratch page of a test) switches and
// shows nothing.
class PageWindow : public LineStyle
{
public:
    // Kind of the open workspace, a WorkspaceKindCode.
    virtual int WorkspaceKind() const = 0;
    // The workspace differs from its file now.
    virtual void MarkChanged() = 0;
    // Switches the solving actions (only a worksheet workspace has them on).
    virtual void EnableSolveActions(bool on) = 0;
    // Nearly every action of the window and its "Solve for" menu on or off.
    virtual void EnableAllActions(bool on) { Q_UNUSED(on); }
    // The solving actions together with the visibility control.
    virtual void SetSolveActionsEnabled(bool on) { EnableSolveActions(on); }
    // A topic wizard with complete inputs occupies the page (on): the
    // worksheet and solving actions, but no graphing, solution check or
    // "Check your work"; off: no solving actions.
    virtual void SetWizardMode(bool on) { SetSolveActionsEnabled(on); }
    // The menu bar and the toolbars.
    virtual void SetMenusEnabled(bool on) { Q_UNUSED(on); }
    // Every entry of every menu.
    virtual void EnableAllMenus(bool on) { Q_UNUSED(on); }
    // A wizard's explanation closed: the window takes up the actions of its
    // worksheet again and the current page sets its own.
    virtual void WizardExplanationClosed() {}
    // Puts the check mark of "Check your work" on or off.
    virtual void SetManipulateChecked(bool on) { Q_UNUSED(on); }
    // Whether "Check your work" is on: the user is writing his own step.
    virtual bool ManipulateChecked() const { return false; }
    virtual void SetManipulateEnabled(bool on) { Q_UNUSED(on); }
    // One action on or off; an action the package left out is not there.
    // "Graph" switches the graph tool button with it.
    virtual void EnableWizardAction(WizardAction action, bool on)
    {
        Q_UNUSED(action);
        Q_UNUSED(on);
    }
    // The editor, math and advanced tool bars, which type into a line of the page.
    virtual void EnableEditingToolBars(bool on) { Q_UNUSED(on); }
    // The explanation visibility control of the toolbar.
    virtual void EnableVisibilityControl(bool on) { Q_UNUSED(on); }
    // The problem's solution settings become the window's (a tab change).
    virtual void ShowSolutionParameters(const SolutionParameters &parameters)
    {
        Q_UNUSED(parameters);
    }
    virtual void SetUndoEnabled(bool on) = 0;
    virtual void SetRedoEnabled(bool on) = 0;
    // Starts the caret blink anew (a single shot of 500 ms), or stops it.
    virtual void RestartBlinkTimer() = 0;
    virtual void StopBlinkTimer() = 0;
    virtual bool BlinkTimerActive() const = 0;
    // Shows the text in the status bar for two seconds.
    virtual void ShowStatusMessage(const QString &text) = 0;
    // Shows the next workspace tab; after the last, the first.
    virtual void ShowNextTab() = 0;
    // Asks to remove the current worksheet.
    virtual void RemoveWorksheet() = 0;
    // The explanation visibility level new problems take (0 None to 4 All).
    virtual int VisibilityLevel() const = 0;
    // Shows the level on the window's visibility control and makes it the
    // level new problems take.
    virtual void SetVisibilityLevel(int level) = 0;
    // A caption of a file that came with the program, in the user's language;
    // other captions come back unchanged.
    virtual QString TranslateFileCaption(const QString &caption, const QString &comment,
                                         bool keepNumber) const
    {
        Q_UNUSED(comment);
        Q_UNUSED(keepNumber);
        return caption;
    }
    // Problem sets: the default number of answers the title page set.
    virtual void SetDefaultAnswers(int count) { Q_UNUSED(count); }
    // The pages of the workspace in tab order, and the one shown; a window
    // without a workspace has none.
    virtual int PageCount() const { return 0; }
    virtual Paper *PageAt(int index) const
    {
        Q_UNUSED(index);
        return nullptr;
    }
    virtual Paper *CurrentPage() const { return nullptr; }
    // The notation new inequality solutions take (0 inequalities, 1
    // intervals), copied into the current page's problem.
    virtual void SetInequalityNotation(int notation) { Q_UNUSED(notation); }
    // Changes an entry of the display colour table (printing in grey scale
    // borrows the operator colour).
    virtual void SetColor(int index, const QColor &color)
    {
        Q_UNUSED(index);
        Q_UNUSED(color);
    }
    // No printer is installed: asks for the PDF file a printout goes to,
    // offering name (empty: the current worksheet's name); a null text when
    // the user cancels. A window without dialogs asks nothing.
    virtual QString AskPdfFileName(const QString &name)
    {
        Q_UNUSED(name);
        return QString();
    }
    // Opens a new worksheet, makes it current and gives its first line the
    // determinant as its root; takes determinant, which belongs to no line.
    // A window without worksheets deletes it.
    virtual void OpenWithDeterminant(Node_Object *determinant);
    // "<workspace file> - <worksheet>" for the windows a page opens.
    virtual QString PageTitlePrefix(Paper *page) const
    {
        Q_UNUSED(page);
        return QString();
    }

    // The last matrix size the user accepted on any page of the window; a
    // new matrix asks for its size starting from it.
    MatrixSizeChoice &LastMatrixSize() { return lastMatrixSize; }

private:
    MatrixSizeChoice lastMatrixSize;
};
