// The model of one problem: its lines, the current line, its settings and the step state kept between passes.
#pragma once

#include "expr/UndoState.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class LineHost;
class Node_Object;
class Tree_Object;

// The node of line that a manipulation or conversion works on: the lowest
// node holding both ends of the selection that source (the line line was
// copied from) had; the whole line without one. Clears source's marks.
Node_Object *ConversionTarget(Tree_Object *source, Tree_Object *line);

// The step engine reads and writes a problem's state here; the page is
// reached through the host (messages, the busy flag), and a problem without
// one (a scratch problem) shows nothing.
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
    // Deletes the lines from index on; the current index stays as it was.
    // Both undo rings are emptied, so no state of a removed line is applied.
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
    // Shows or hides the line by its step level and the visibility level;
    // with testFinal a line that a further pass would leave unchanged counts
    // as level 5 (always shown).
    void UpdateLineVisibility(Tree_Object *line, bool testFinal);
    // A further pass would leave the line unchanged (a trial pass on a copy).
    // A solving problem then keeps the line as its result and enters check
    // mode.
    bool IsFinalLine(Tree_Object *line);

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

    // --- Step commands -------------------------------------------------------
    // The Simplify (solve step) command: the next line the visibility level
    // shows, or the reason why there is none.
    void Simplify();
    // Simplify all without a page's help: Simplify until no line is added,
    // with the host busy; the reason is reported when nothing was added or
    // a message is pending.
    void SimplifyAll();
    // One pass on the line at source; the new line (null when the pass
    // changed nothing) is appended as the current line.
    void AppendSolverStep(Tree_Object *&added, int source, int below);
    // Chooses the variable to solve for in line. True when it was set
    // without a question; cancelled tells the caller to stop.
    bool SelectSolveFor(LineHost *page, bool &cancelled, Tree_Object *line);
    bool ChooseSolveFor(bool &cancelled, Tree_Object *line);
    // Shows why Simplify made no step (only with a host).
    void ReportNoFurtherStep();
    // Brings a finished inequality solution into the notation the user chose;
    // true when it appended an interval-notation line.
    bool AdjustResultNotation();
    // The message for a finished system: consistent and independent,
    // dependent, or inconsistent.
    static int SystemResultMessage(Node_Object *root);
    // The last line is a list of expressions without relations.
    bool IsExpressionList() const;
    // The next line of the LCM (21) or GCF (22) computation of a list.
    void LcmGcfStep(int code);
    // For a one-line list without a chosen mode: asks whether its LCM or GCF
    // is wanted (through the host) and sets the mode.
    void AskLcmOrGcf();
    // One manipulation (1 to 44) on the selected part of the last line (the
    // whole line without a selection); true when it added a line, flagged
    // transformed. A refusal adds nothing and shows its message.
    bool Manipulate(int code, bool withExplanations);
    // One conversion of notation (1 to 12) on the last line, as Manipulate.
    bool Convert(int code);
    // The factor of MultiplyEquationBy and DivideEquationBy, asked through
    // the host for a list of two equations; 0 (after message 84 for any
    // other target) when there is none.
    int AskEquationFactor(Node_Object *target);

    // --- Graph and check commands ---------------------------------------------
    // One graph step: graph passes on the last line until one makes a line
    // the visibility level shows. When a pass changes nothing the graphing
    // process is over: the page opens a graph window on the last line (when
    // openGraphWindow is set and the line is in graphable form), or a
    // message says why not.
    void MakeGraphStep();
    // The tree is in a form the graph window draws; the problem's two
    // variable names are left as they were.
    bool IsGraphableForm(Node_Object *tree);
    // Brings a finished solution in tree into a form the graph window draws
    // (a set of solutions as equations, inequalities finished by graph
    // passes); false when it cannot.
    bool ApplySolutionNotation(Node_Object *&tree);
    // Graph passes on a copy of the last line would end in a graphable form.
    // The last line and the solving state the test saved stay as they were.
    bool IsGraphableResult();
    // The Check solution command: the next visible line of the check by
    // substitution of a finished solution, or the reason why there is none.
    void CheckSolution();
    // Appends the first line of a solution check: a copy of the problem as
    // typed, explained.
    void AppendCheckStartLine();
    // Compares the step the user typed (the last line) with the line before
    // it and asks what next. True when the user goes on editing his step.
    bool CheckYourWork();
    // Appends an editable copy of the last line for the user's own step.
    void AppendUserStep();
    // Deletes the last line; the line before it becomes current and is redrawn.
    void DropLastLine();

    // --- Fields ----------------------------------------------------------------
    int currentIndex = -1;
    std::vector<std::unique_ptr<Tree_Object>> lines;
    bool realArithmetic = false;     // Real arithmetic: numbers evaluated as decimals
    bool intervalNotation = false;   // the problem's notation choice for inequality solutions
    int angleUnit = 0;               // 0 degrees, 1 radians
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
    int visibilityLevel = 0;         // 0 None, 1 Low, 2 Medium, 3 High, 4 All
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
    int systemMethod = 0;    // 0 Elimination, 1 Substitution, 2 Cramer's Rule, 3 Smart choice
    int checkCounter = 0;    // kept by the substitution check
    // The explanation step that receives new explanation text; -1 = none.
    int explanationAnchor = -1;
    int quadraticMethod = 0; // 0 Factoring, 1 Completing the square, 2 Quadratic formula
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

private:
    // One automatic phase of Simplify (Factor, FactorAll,
    // Expand, LCM or GCF) repeated while its lines stay hidden. False when
    // the command ends there.
    bool AutomaticPhase(int code, bool &added, bool &report);
    // The last line is final at level 5 and not the first: nothing more to do.
    bool FinishedBeyondFirst() const;
    // simpleRelation for the first line: it holds at most one inequality,
    // and none inside a system.
    void UpdateSimpleRelation();
    // Passes on tree until one changes nothing (or check mode is entered),
    // with the step state reset first; the context's explain flag is off.
    void RunToEnd(Node_Object *&tree, bool graph);
    // Graph passes (numeric, no explanations) until one changes nothing,
    // with check mode (and with withResult also the result tree) set aside
    // meanwhile.
    void FinishWithGraphPasses(Node_Object *&tree, bool withResult);
    // ResetState (not full) with the result tree deleted.
    void ForgetStepState();
};
