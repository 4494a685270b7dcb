// The model of one problem: its lines, the current line, its settings and the step state kept
// between passes.
#pragma once

#include "expr/StepState.h"
#include "expr/UndoState.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class GraphStepHook;
class LineHost;
class Node_Object;
class StepCheckRecord;
class Tree_Object;

// The step engine reads and writes a problem's state here; the page is
// reached through the host (messages, the busy flag), and a problem without
// one (a scratch problem) shows nothing. The commands that make its new
// lines are ProblemCommands, above the step engine.
//
// The settings are read through the accessors below, which give a run's own
// choice where it made one; they are set only above the problem commands (the
// page, the window, the worksheet reader, the wizards), through EditSettings.
class Data : public QObject, private ProblemSettings, public StepState
{
    Q_OBJECT
public:
    explicit Data(LineHost *host);
    ~Data() override;

    // --- Lines -------------------------------------------------------------
    // Appends the line; with makeCurrent the current line is left first (an
    // empty step goes) and the line becomes current when it is visible.
    void AppendLine(Tree_Object *line, bool makeCurrent);
    // A new line holding a copy of the tree of line source (number values
    // refreshed first), for the same host; not yet appended. Null when
    // there is no such line.
    Tree_Object *NewLine(int source, int below);
    int IndexOfLine(const Tree_Object *line) const;
    void SetCurrentIndex(int index);
    // The current line, or null.
    Tree_Object *CurrentLine() const;
    // Number of lines minus one; -1 without lines.
    int LastIndex() const;
    Tree_Object *FirstLine() const;
    Tree_Object *LastLine() const;
    // The last line's tree, or null without lines.
    Node_Object *LastRoot() const;
    // Deletes the lines from index on; the current index stays as it was.
    // Both undo rings are emptied, so no state of a removed line is applied,
    // and the line left last forgets the commands given after it.
    void RemoveLinesFrom(int index);
    // The last visible line's index; -1 when there is none.
    int LastVisibleIndex() const;
    // The nearest visible line before index; index - 1 itself when that is
    // no line.
    int PreviousVisibleIndex(int index) const;
    // The nearest visible line after index; -1 when there is none.
    int NextVisibleIndex(int index) const;
    // The line whose explanation stands for the visible line at index: the
    // line itself after a visible one, else the hidden line of the highest
    // step level since the previous visible line (the earliest among equals).
    Tree_Object *ExplanationLine(int index) const;

    // --- Current line --------------------------------------------------------
    // Leaves the current line first, unless it is that line; a line that is
    // not in the problem or hidden is not made current.
    void SetCurrentLine(Tree_Object *line);
    // An empty current line after the first is removed with the lines after
    // it (worksheets only, never while the host is busy); then no line is
    // current.
    void LeaveCurrentLine();

    // --- Visibility ----------------------------------------------------------
    // Shows or hides the line by its step level and the visibility level; in
    // check mode the line is first raised to level 5 (always shown). Whether
    // a further pass would leave a line unchanged is the commands' question
    // (ProblemCommands::UpdateLineVisibility).
    void UpdateLineVisibility(Tree_Object *line);
    // Shows or hides the line as the visibility level shows a line of level;
    // the line keeps its own step level.
    void ShowAtLevel(Tree_Object *line, int level);

    // --- Messages ------------------------------------------------------------
    // Shows a catalogue message at once through the host; after 103 on a
    // host that is not busy nothing more is shown until ResetState.
    void PostMessage(int code);
    // The host is busy (no message box is shown); false without a host.
    bool IsPaperBusy() const;
    // Raises or lowers the host's busy flag; nothing without a host.
    void SetPaperBusy(bool busy);

    // --- State ---------------------------------------------------------------
    // (ResetState and CopyStepState are the step state's.)
    // A scratch problem that stands exactly where this one stands: the same
    // host, graphing, step check record, settings and step state (the
    // pending message and the system solver's choice too), copies of the
    // lines, and a copy of the result tree when withResult is set. A trial
    // run on it leaves this problem as it was; the undo rings are not copied.
    std::unique_ptr<Data> ScratchCopy(bool withResult) const;
    // Solutions are written in interval notation: the package allows it
    // ("settings/inequality") and the problem (or its run) asks for it.
    bool UsesIntervalNotation() const;
    // The settings as the present run works with them: the run's own choice
    // where it made one (StepState), else the user's setting. Passes read
    // these; the fields of ProblemSettings stay the user's choices. A setting
    // no run chooses for itself reads as the user set it.
    int QuadraticMethod() const
    {
        return RunQuadraticMethod() >= 0 ? RunQuadraticMethod() : quadraticMethod;
    }
    int VisibilityLevel() const
    {
        return RunVisibilityLevel() >= 0 ? RunVisibilityLevel() : visibilityLevel;
    }
    bool RealArithmetic() const { return realArithmetic || RunRealArithmetic(); }
    bool IntervalNotation() const
    {
        return RunIntervalNotation() >= 0 ? RunIntervalNotation() == 1 : intervalNotation;
    }
    int AngleUnit() const { return angleUnit; }
    int SystemMethod() const { return systemMethod; }
    bool GraphAfterSolution() const { return graphAfterSolution; }
    bool OpensGraphWindow() const { return openGraphWindow; }
    // The user's choices as made, whatever a run works with now: what the
    // worksheet saves and the window shows.
    const ProblemSettings &UserSettings() const { return *this; }
    // The user's choices, to be changed: by the page, the window, the
    // worksheet reader and the wizards, never by a pass.
    ProblemSettings &EditSettings() { return *this; }
    // A private problem of a pass works as problem works now: with its
    // graphing and record, its arithmetic, angle unit and notation.
    void WorkLike(const Data &problem);

    // --- Undo and redo of the line being edited ----------------------------
    // Pushes a state of the line: with fromSnapshot the snapshot it took
    // before the edit (the line gives it up), else its present tree.
    void PushUndo(Tree_Object *line, bool fromSnapshot);
    // The present tree of the newest undo state's line goes onto the redo ring.
    void PushRedo();
    // The newest undo (redo) state goes back into its line; the line's
    // present tree goes onto the other ring. Nothing but a repaint without one.
    void Undo();
    void Redo();
    // Deletes every state with its saved tree.
    void ClearUndo();
    bool CanUndo() const;
    bool CanRedo() const;
    // The host switches its Undo and Redo actions after the rings.
    void UpdateUndoActions();

    // --- The variable to solve for -------------------------------------------
    // Chooses the variable to solve for in line. True when it was set
    // without a question; cancelled tells the caller to stop.
    bool SelectSolveFor(LineHost *page, bool &cancelled, Tree_Object *line);
    bool ChooseSolveFor(bool &cancelled, Tree_Object *line);
    // The variable of line as chosen where no question can be asked: the
    // solve-for text SelectSolveFor sets without a page, where it sets one,
    // and the line's count of variables; nothing else of the problem
    // changes (no question is recorded as asked, no run fails).
    void SetSolveForWithoutQuestion(const Tree_Object *line);

    // --- Fields ----------------------------------------------------------------
    // The settings and the step state are the two records the problem is
    // made of (ProblemSettings, StepState); their fields are the problem's.
    int currentIndex = -1;
    std::vector<std::unique_ptr<Tree_Object>> lines;
    LineHost *host; // not owned; may be null
    // The graphing step of the problem's graph passes, set by whoever makes
    // the problem (the page) and taken over by its scratch copies; not
    // owned. Null: a graph pass changes nothing.
    GraphStepHook *graphing = nullptr;
    // The record the problem's passes report to and take their bound from,
    // set by whoever makes the problem and taken over by its scratch copies
    // and the private problems its passes make; not owned, and it must
    // outlive them all. Null: the built-in bound, nothing counted, no
    // rewrite observer.
    StepCheckRecord *checks = nullptr;
    // Ten states each, newest first; empty places are null.
    std::array<std::unique_ptr<UndoState>, 10> redo;
    std::array<std::unique_ptr<UndoState>, 10> undo;
};
