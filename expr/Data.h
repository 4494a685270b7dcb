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
    // Appends the line; with makeCurrent it becomes the current line.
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

    // --- Messages ------------------------------------------------------------
    // Shows a catalogue message at once through the host; after 103 on a
    // host that is not busy nothing more is shown until ResetState.
    void PostMessage(int code);
    // The host is busy (no message box is shown); false without a host.
    bool IsPaperBusy() const;

    // --- State ---------------------------------------------------------------
    // Forgets the step state; with full also the modes, the solve-for text
    // and the two variable names. The result tree is dropped, not deleted.
    void ResetState(bool full);
    QString SolveFor() const;
    void SetSolveFor(const QString &text);
    // which 1 sets the first name, any other value the second.
    void SetVariableName(const QString &name, int which);
    // With deleteOld an existing result tree is unlinked and deleted first.
    void SetResultTree(Node_Object *tree, bool deleteOld);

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

    // Solutions are written in interval notation: the package allows it
    // ("settings/inequality") and the problem asks for it.
    bool UsesIntervalNotation() const;

    // --- Fields ----------------------------------------------------------------
    int currentIndex = -1;
    std::vector<std::unique_ptr<Tree_Object>> lines;
    bool realArithmetic = false;     // Real arithmetic: numbers evaluated as decimals
    bool intervalNotation = false;   // the problem's notation choice for inequality solutions
    int angleUnit = 0;               // 0 degrees, 1 radians
    bool messagesSuppressed = false; // set by message 103; PostMessage then shows nothing
    int visibilityLevel = 0;         // 0 None, 1 Low, 2 Medium, 3 High, 4 All
    // A message code recorded by a pass that stopped (10000 + a node type
    // for a switched-off type); -1 = none.
    int pendingMessage = -1;
    bool checkMode = false;            // the solution is final; the next pass checks it
    bool checkDone = false;            // the substitution check has been made
    bool noSumFactoring = false;       // the sum rules do not factor
    bool expansionStarted = false;     // the logarithm expansion phase has begun
    bool expansionDone = false;        // the logarithm expansion phase has ended
    Node_Object *resultTree = nullptr; // owned: the final solution line's tree
    // The index in the solve-for list of the variable the system solver
    // chose; -1 = none.
    int chosenVariable = -1;
    // The explanation step that receives new explanation text; -1 = none.
    int explanationAnchor = -1;
    // A manipulation step added a line since the last reset; the sum rule
    // then factors sums inside products again.
    bool manipulated = false;
    QString solveFor;      // one name, or several joined by ","
    QString variableName1; // the vertical variable of graph work
    QString variableName2; // the horizontal variable of graph work
    bool lcmMode = false;
    bool gcfMode = false;
    bool graphMode = false;
    LineHost *host; // not owned; may be null
    // Ten states each, newest first; empty places are null.
    std::array<std::unique_ptr<UndoState>, 10> redo;
    std::array<std::unique_ptr<UndoState>, 10> undo;
};
