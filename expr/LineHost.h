// What a line asks of the page it sits on: messages, redraws, the current line and the page's
// state.
#pragma once

#include <QtGlobal>

class Data;
class MatrixSizeChoice;
class Node_Object;
class QString;
class QStringList;
class StepContext;
class Tree_Object;

// Declared here and implemented by the page, so that the expression model
// runs without one: a line without a host shows nothing and is never the
// current line.
class LineHost
{
public:
    virtual ~LineHost() = default;

    // Shows catalogue message code to the user; nothing for code 0.
    virtual void ShowError(int code) = 0;
    // Measures and redraws one line of the host's problem; other lines are ignored.
    virtual void UpdateProblem(Tree_Object *line) = 0;
    // Redraws the whole visible page.
    virtual void UpdateView() = 0;
    // Switches the blinking caret on or off and redraws.
    virtual void SetCaretVisible(bool visible) = 0;
    // The problem whose lines the host shows; never null.
    virtual Data *Problem() const = 0;
    // The current line of that problem, or null.
    virtual Tree_Object *CurrentLine() const = 0;
    // An explanation panel stands over the page.
    virtual bool ExplanationPanelOpen() const = 0;
    // The page's lines are painted in the explanation colour: the wizard
    // that owns the page shows an explanation, or the panel is open.
    virtual bool ExplanationShown() const = 0;
    // A number was left open at a click; the page says so when the button is released.
    virtual void ExpectDigit() = 0;
    // The page is busy (loading, replaying steps, trial passes): no message
    // box is shown.
    virtual bool IsBusy() const = 0;
    // Raises or lowers the busy flag.
    virtual void SetBusy(bool busy) = 0;
    // The page solves rather than simplifies.
    virtual bool SolveMode() const = 0;
    // Switches solving on or off; a host that only simplifies ignores it.
    virtual void SetSolveMode(bool solving) { Q_UNUSED(solving); }
    // The user may type on the page again.
    virtual void SetEditable(bool editable) = 0;
    // Asks the user for the size of a new matrix, starting from rows and
    // columns; with square set only equal numbers are accepted. False when
    // cancelled.
    virtual bool AskMatrixSize(bool square, int &rows, int &columns) = 0;
    // The last matrix size the user accepted, which the next question starts
    // from: the window's, shared by all its pages. Null for a host without a
    // window: its questions start from 2 by 2 and remember nothing.
    virtual MatrixSizeChoice *MatrixSizes() { return nullptr; }
    // The problem's undo rings changed: Undo is possible exactly when
    // canUndo is set, Redo when canRedo is. A host without such actions
    // ignores it.
    virtual void UndoRingsChanged(bool canUndo, bool canRedo)
    {
        Q_UNUSED(canUndo);
        Q_UNUSED(canRedo);
    }

    // --- What the step commands ask of the page ----------------------------
    // The page belongs to a worksheet (not a problem set, template or exam):
    // an empty step left behind is removed there.
    virtual bool IsWorksheet() const { return true; }
    // The page holds a wizard: its lines are the wizard's, and the graphing
    // process never decides to graph them by solving.
    virtual bool HasWizard() const { return false; }
    // A trial pass on a wizard page: the wizard's own step runs on step (a
    // scratch line) in context and true comes back; a host without a
    // wizard answers false and the caller runs the step engine instead. A
    // line the wizard hands back in place of step is the caller's.
    virtual bool WizardTrialStep(Tree_Object *&step, StepContext *context)
    {
        Q_UNUSED(step);
        Q_UNUSED(context);
        return false;
    }
    // An empty step was removed on leaving it: the user's own step is over,
    // the solve commands are on again.
    virtual void EmptyStepRemoved() {}
    // Places newLine one line gap below above.
    virtual void PlaceBelow(Tree_Object *above, Tree_Object *newLine)
    {
        Q_UNUSED(above);
        Q_UNUSED(newLine);
    }
    // Asks whether the least common multiple (1) or the greatest common
    // factor (2) of a list is wanted; 0 when the user cancels. A host that
    // cannot ask answers 0.
    virtual int ChooseLcmOrGcf() { return 0; }
    // Asks for count of the names to solve for, under title and label. On
    // acceptance the host sets the problem's solve-for text and runs the
    // interrupted command again; true then. A host that cannot ask answers
    // false.
    virtual bool ChooseSolveVariables(const QString &title, const QString &label,
                                      const QStringList &names, int count)
    {
        Q_UNUSED(title);
        Q_UNUSED(label);
        Q_UNUSED(names);
        Q_UNUSED(count);
        return false;
    }
    // Asks for the non-zero whole number by which both sides of the first
    // equation of a system are multiplied or divided; 0 when the user
    // cancels. A host that cannot ask answers 0.
    virtual int AskScaleFactor() { return 0; }
    // The solve-for variable is text; asked tells whether the user chose it.
    virtual void SolveForChanged(const QString &text, bool asked)
    {
        Q_UNUSED(text);
        Q_UNUSED(asked);
    }
    // The solve-for list may (not) be changed by the user.
    virtual void SolveForEnabled(bool enabled) { Q_UNUSED(enabled); }
    // The problem reached graphable form: the host opens a graph window on
    // a copy of tree. A host without windows ignores it.
    virtual void ShowGraph(Node_Object *tree) { Q_UNUSED(tree); }
    // Asks catalogue question code with Yes and No; true only for Yes. A
    // host that cannot ask answers No.
    virtual bool AskCatalogueQuestion(int code)
    {
        Q_UNUSED(code);
        return false;
    }
};
