// The model of one problem: its lines, the current line, its settings and the step state kept between passes.
#pragma once

#include "expr/ExplanationVisibility.h"
#include "expr/SolutionParameters.h"
#include "expr/UndoState.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class LineHost;
class Node_Object;
class Tree_Object;

// The step engine reads and writes a problem's state here; the page is
// reached through the host (messages, the busy flag), and a problem without
// one (a scratch problem) shows nothing. The commands that make its new
// lines are ProblemCommands, above the step engine.
class Data : public QObject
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
    // Forgets the step state; with full also the modes, the solve-for text
    // and the two variable names. The result tree is dropped, not deleted.
    void ResetState(bool full);
    // Takes over the step state of another problem (a scratch problem that
    // goes on where other stood); no message is pending afterwards.
    void CopyStepState(const Data &other);
    // A scratch problem that stands exactly where this one stands: the same
    // host, settings and step state (the pending message and the system
    // solver's choice too), copies of the lines, and a copy of the result
    // tree when withResult is set. A trial run on it leaves this problem as
    // it was; the undo rings are not copied.
    std::unique_ptr<Data> ScratchCopy(bool withResult) const;
    QString SolveFor() const;
    void SetSolveFor(const QString &text);
    // which 1 sets the first name, any other value the second.
    void SetVariableName(const QString &name, int which);
    // With deleteOld an existing result tree is unlinked and deleted first.
    void SetResultTree(Node_Object *tree, bool deleteOld);
    // Solutions are written in interval notation: the package allows it
    // ("settings/inequality") and the problem asks for it.
    bool UsesIntervalNotation() const;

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

    // --- Fields ----------------------------------------------------------------
    int currentIndex = -1;
    std::vector<std::unique_ptr<Tree_Object>> lines;
    bool realArithmetic = false;     // Real arithmetic: numbers evaluated as decimals
    bool intervalNotation = false;   // the problem's notation choice for inequality solutions
    int angleUnit = kAngleDegrees;   // an AngleUnit
    // Set by the quadratic-formula manipulation while its solving work runs.
    bool quadraticFormulaRequested = false;
    // A graph run or the solve-for choice stopped with a message.
    bool runFailed = false;
    bool solveForAsked = false;      // the user was asked for the solve-for variable
    bool graphAfterSolution = false; // "Show graph after solution"
    bool openGraphWindow = true;     // the graphing process ends with a graph window
    // The first line holds at most one inequality relation (none in a
    // system); set by every run on a one-line problem.
    bool simpleRelation = false;
    // The solver went through test intervals; only then does the trial
    // pass keep the result tree.
    bool intervalSolution = false;
    // The two inequalities an absolute-value inequality was split into are
    // alternatives (their union), not joint conditions.
    bool alternatives = false;
    bool messagesSuppressed = false; // set by message 103; PostMessage then shows nothing
    int visibilityLevel = kVisibilityNone; // an ExplanationVisibility
    // A message code recorded by a pass that stopped (10000 + a node type
    // for a switched-off type); -1 = none.
    int pendingMessage = -1;
    bool checkMode = false;            // the solution is final; the next pass checks it
    bool inverse = false;              // an inversion of a matrix has started
    bool checkDone = false;            // the substitution check has been made
    bool noSumFactoring = false;       // the sum rules do not factor
    bool expansionStarted = false;     // the logarithm expansion phase has begun
    bool expansionDone = false;        // the logarithm expansion phase has ended
    bool factoringPending = false;     // Factor has not finished; Simplify skips the solver
    bool solutionSplit = false;        // the last solving step made a pair of solutions
    bool inverseMatrixResult = false;  // the result is a matrix inverse
    // The sides of a relation are not evaluated as decimals (a power of a
    // negative right side, or factoring under way).
    bool noNumericEvaluation = false;
    // Repeated solutions of one name are numbered by subscripts (x1, x2);
    // set while a trinomial is factored through its roots.
    bool rootNumbering = false;
    // The quadratic formula met a negative discriminant: the roots it wrote
    // are not real numbers.
    bool nonRealSolutions = false;
    Node_Object *resultTree = nullptr; // owned: the final solution line's tree
    // The index in the solve-for list of the variable the system solver
    // chose; -1 = none.
    int chosenVariable = -1;
    int systemMethod = kSystemElimination; // a SystemMethod
    int checkCounter = 0;    // kept by the substitution check
    // The explanation step that receives new explanation text; -1 = none.
    int explanationAnchor = -1;
    int quadraticMethod = kQuadraticFactoring; // a QuadraticMethod
    // A manipulation step added a line since the last reset; the sum rule
    // then factors sums inside products again.
    bool manipulated = false;
    QString solveFor;      // one name, or several joined by ","
    QString variableName1; // the vertical variable of graph work
    QString variableName2; // the horizontal variable of graph work
    // Distinct variable names of the first line when the solve-for variable
    // was last chosen.
    int variableCount = 0;
    bool factored = false; // Simplify has made its automatic factoring step
    bool expanded = false; // Simplify has made its automatic expanding step
    bool lcmMode = false;
    bool gcfMode = false;
    bool graphMode = false;
    LineHost *host; // not owned; may be null
    // Ten states each, newest first; empty places are null.
    std::array<std::unique_ptr<UndoState>, 10> redo;
    std::array<std::unique_ptr<UndoState>, 10> undo;
};
