// The worksheet page of one problem: it shows the problem's lines on ruled paper, takes keys and
// clicks, and reports to the user.
#pragma once

#include "document/PageWizard.h"
#include "document/ScrollView.h"
#include "expr/LineHost.h"
#include "graph/GraphHost.h"
#include "graph/GraphStepRunner.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class Data;
class DefinitionWidget;
class ExplainWidget;
class GraphData;
class LineStyle;
class Node_Object;
class PageWindow;
class QDomDocument;
class QDomElement;
class PrintSetup;
class StepContext;
class StringVectorSelector;
class QKeyEvent;
class QPrinter;
class QMouseEvent;
class QPainter;
class Tree_Object;

class Paper : public ScrollView, public LineHost, public GraphHost
{
    Q_OBJECT
public:
    // The plain worksheet page: one empty current line at (leftMargin,
    // topMargin). window: the main window (may be null); its fonts and
    // colours are the lines' style.
    Paper(QWidget *parent, PageWindow *window);
    // A wizard page: no line of its own, the size of a long sheet at the
    // page's resolution, the wizard made by makeWizard and owned by the
    // page. The solve actions go on when enableSolveActions is set.
    Paper(QWidget *parent, PageWindow *window, const PageWizardMaker &makeWizard,
          bool enableSolveActions);
    ~Paper() override;

    // --- The lines' host ---------------------------------------------------
    // Shows catalogue message code over the page; nothing for code 0 and
    // nothing while the page is busy.
    void ShowError(int code) override;
    // Measures, arranges and redraws one line of this page's problem and
    // grows the contents; lines of other problems are ignored.
    void UpdateProblem(Tree_Object *line) override;
    void UpdateView() override;
    void SetCaretVisible(bool visible) override;
    Data *Problem() const override;
    Tree_Object *CurrentLine() const override;
    bool ExplanationPanelOpen() const override;
    bool ExplanationShown() const override;
    void ExpectDigit() override;
    bool IsBusy() const override;
    bool SolveMode() const override;
    void SetSolveMode(bool solving) override;
    void SetEditable(bool editable) override;
    bool AskMatrixSize(bool square, int &rows, int &columns) override;
    // The window's; null without one.
    MatrixSizeChoice *MatrixSizes() override;
    void UndoRingsChanged(bool canUndo, bool canRedo) override;
    // Opens a graph window on a copy of tree; it lives on its own.
    void ShowGraph(Node_Object *tree) override;
    // AskQuestion over this page.
    bool AskCatalogueQuestion(int code) override;
    // The "Solve for" chooser over the page; on acceptance the chosen names,
    // joined by ",", are the problem's solve-for variable and the command
    // that needed them runs again.
    bool ChooseSolveVariables(const QString &title, const QString &label, const QStringList &names,
                              int count) override;
    void SolveForChanged(const QString &text, bool asked) override;
    void SolveForEnabled(bool enabled) override;
    bool HasWizard() const override;
    bool WizardTrialStep(Tree_Object *&step, StepContext *context) override;

    // --- The host of the graph windows it opens ------------------------------
    QObject *GraphHostObject() override;
    QString GraphTitlePrefix() const override;
    int GraphPrintLeftMargin() const override;
    // The explanation panel with its bubble and shadow, where the view shows it.
    QRect GraphKeepClear() const override;
    void RepaintContents() override;
    void GraphWindowClosed(GraphData *window) override;
    // The print setup over the graph window, printing the graph.
    bool PrintGraph(GraphData *window) override;

    // --- Reporting ---------------------------------------------------------
    // Shows a ready text in an information box; nothing while busy.
    void ShowMessage(const QString &text);
    // Asks confirmation code (remembered answers count); true for Yes.
    static bool AskYesNo(QWidget *parent, int code);
    // Asks question code (Yes and No, nothing remembered); true for Yes.
    static bool AskQuestion(QWidget *parent, int code);
    // Puts a line's origin (left end of its baseline) at (x, y) and lays it out there.
    static void PlaceLine(Tree_Object *line, int x, int y);
    // The clipboard document of a tree: the document type "QuelvarProblem"
    // around the tree's node element, as Copy writes it.
    static QString ClipboardDocument(Node_Object *tree);
    // Sets the origin of newLine one line gap below the line above.
    void PlaceBelow(Tree_Object *above, Tree_Object *newLine) override;
    void SetWorksheetName(const QString &name);
    // The first line holds what the expression parser reads from text, with
    // the caret in it.
    void SetFirstLineText(const QString &text);
    QString WorksheetName() const;

    // --- Painting ------------------------------------------------------------
    // The band behind the current line; null without a visible current line.
    QRect CurrentLineBand() const;
    void DrawCaret(QPainter *painter);

    // --- Input ---------------------------------------------------------------
    // Finds the line under a press and hands it to SelectStep.
    virtual void ClickStep(QMouseEvent *event);
    // A press on the line at index, the visible-th shown line; true when
    // the press was used up.
    virtual bool SelectStep(Tree_Object *line, int index, int visibleNumber, QMouseEvent *event);
    // Whether the line at index may now be edited.
    virtual bool EditStep(Tree_Object *line, int index);

    // --- Commands --------------------------------------------------------------
    virtual void UpdateActions();
    // The notation setting changed: a finished solution is written again
    // in the notation now chosen (a wizard re-expresses its own result).
    virtual void ApplyNotation();
    // The problem's solution settings become the window's (a tab change).
    void SyncSolutionSettings();
    // Tells the window's solve-for menu the problem's variable.
    void UpdateSolveFor();
    // The problem's Real arithmetic setting.
    virtual void SetRealArithmetic(bool on);
    // The user chose another visibility level; stored is the window's
    // level, which the page changes when it adopts the new one. Steps made
    // for the old level go only when the user agrees.
    virtual void SetVisibilityLevel(int level, int &stored);
    // Cut 27, Copy 28, Paste 29, Delete 30 on the current line's selection.
    virtual void ClipboardOp(int code);
    virtual void Undo();
    virtual void Redo();
    // Insert command code (1 to 40) on the current line.
    virtual void EditCommand(int code);
    // Clears the page for a new problem.
    virtual void NewProblem();
    // Back to the problem as typed: only the first line stays, current.
    void RestartProblem(bool repaint);
    // The solution settings changed: a problem with steps is restarted when
    // the user agrees to lose them. False for a refusal or a page without
    // lines.
    bool ConfirmRestart();
    // After the wizard dropped its solution for an edit: the line the user
    // typed takes the keys again, at its caret.
    void ReopenWizardLine(Tree_Object *line);
    // The Simplify command: the next line the visibility level shows becomes
    // current, or the reason why there is none is shown.
    void Simplify();
    // The Simplify all command: steps until none is added, their messages
    // unseen; the reason is shown when nothing was added.
    void SimplifyAll();
    // The Graph command: the next graphing step, the graph window at the
    // end of the graphing process. A solved problem's steps go first when
    // the user agrees.
    void Graph();
    // The Graph all command: graphing steps until none is added.
    void GraphAll();
    // The Check solution command: the next step of the substitution check.
    void CheckSolution();
    // An editable copy of the current line for the user's own step; false
    // without a current line or when it is incomplete (the user is told).
    bool AddEditableStep();
    // A named manipulation (code 1 to 44) or conversion (code 1 to 12) of
    // the last line's selected part instead of the automatic next step; a
    // change becomes the next line with its explanation.
    virtual void Manipulate(int code);
    virtual void Convert(int code);
    void SetBusy(bool busy) override;
    // Asks with SelectLCMGCFDialog over the page.
    int ChooseLcmOrGcf() override;
    // Asks with an integer input dialog over the page; 0 is refused with a
    // message and asked again, Cancel gives 0.
    int AskScaleFactor() override;

    // --- The page in the workspace file -------------------------------------
    // Appends the page's element ("Problem") to parent.
    virtual void SaveXml(QDomDocument &document, QDomElement &parent);
    // Fills a new page from its element, replaying the saved steps; false
    // when a line cannot be read, error saying why. The caller keeps the
    // page busy meanwhile.
    virtual bool LoadXml(const QDomElement &element, QString *error);
    // Fills document with the MathML of the shown lines; a wizard page adds nothing.
    virtual void ExportMathML(QDomDocument &document);

    // --- Printing ----------------------------------------------------------------
    // The title and the shown lines, page breaks as they fall.
    virtual void Print(QPainter &painter, QPrinter &printer, PrintSetup &setup);
    // The problem as numbered steps: each step's starting line with the
    // parts it changes boxed and numbered, its explanation boxes, and the
    // line it gives.
    virtual void PrintWithExplanations(QPainter &painter, QPrinter &printer, PrintSetup &setup);
    // The explanation boxes of stepLine in rows from y; y, the page counter
    // and the height of the last row follow the boxes.
    void PrintLines(Tree_Object *stepLine, int &y, int &pageCounter, QPainter &painter,
                    QPrinter &printer, PrintSetup &setup, int &rowHeight);
    // The shown lines back in their places on the page after printing.
    void RelayoutLines();

    // --- The explanation panel over the page ------------------------------
    // Opens the panel on the current line's steps (the last line's when no
    // line is current), at its last step with fromLastStep; a line without
    // steps gets a message saying why.
    void Explanation(bool fromLastStep);
    // Moves the lines back, deletes the panel and forgets it.
    void CloseExplanation();
    // Moves the explained line and the lines after it down so that the
    // panel fits between the previous line and the explained one; without
    // a previous line the contents widen for the panel beside the line.
    void LayoutWithExplanation();
    // The normal spacing again.
    void LayoutWithoutExplanation();
    // Deletes the glossary definition view, if any.
    void ReleaseExplainView();

public slots:
    // A glossary link clicked in the explanation panel: opens its
    // definition beside the panel, in place of any open one.
    void LinkClicked(const QString &link);

signals:
    void SetWorksheetNameSignal(const QString &name);
    // more: the problem has more variables than it is solved for.
    void UpdateSolveForSignal(const QString &variable, bool more);
    void SetEnabledSolveForSignal(bool enable);

protected:
    // Whether the page itself (or its viewport) has the keyboard focus, not
    // one of the widgets placed on it.
    bool PageHasFocus() const;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void drawContents(QPainter *painter, int cx, int cy, int cw, int ch) override;
    void contentsMousePressEvent(QMouseEvent *event) override;
    void contentsMouseReleaseEvent(QMouseEvent *event) override;
    void contentsMouseDoubleClickEvent(QMouseEvent *event) override;
    void contentsMouseMoveEvent(QMouseEvent *event) override;

public:
    // --- Fields, in declaration order ----------------------------------------
    PageWindow *mainWindow;                     // not owned; may be null
    LineStyle *style;                           // the main window's fonts and colours; may be null
    GraphStepRunner graphing;                   // the graphing step of the problem's graph passes
    Data *data;                                 // owned
    ExplainWidget *explainPanel = nullptr;      // owned while open
    DefinitionWidget *definitionView = nullptr; // owned while open
    int busy = 0;                               // while non-zero no message box is shown
    int topMargin = 100;
    int lineGap = 100;
    bool caretOn = true;
    bool editable = true;
    QPoint pressPoint;   // where the left button went down
    QRect selectionRect; // the rubber band while dragging
    bool buttonDown = false;
    bool dragging = false;        // the button is still held; keys wait meanwhile
    PageWizard *wizard = nullptr; // owned; null on a plain worksheet
    QString worksheetName;
    bool digitExpected = false;
    bool solveMode = false;
    int leftMargin = 60;
    bool lastRunAll = false;     // the last run command was Simplify all
    int pendingManipulation = 0; // a manipulation waiting for the "Solve for" choice
    StringVectorSelector *solveForSelector = nullptr; // the "Solve for" chooser while it is open
    QPointer<GraphData> graphWindow; // the graph window the page opened last, while it is open
    // Saved steps that the last read of the page could not make again the
    // way they were made: lines kept as the file holds them, and steps that
    // made no line.
    int unreplayedSteps = 0;
    // The texts of the step counts of the last read that were no number:
    // the file is damaged there.
    QStringList damagedCounts;

private:
    // Reads the page back from its element, replaying the saved steps
    // through the page's own commands.
    friend class PageReplay;
    // While a page element is read, the answers the saved steps were made
    // with, so that replaying them asks the user nothing: the variables
    // solved for (the file's "solved" text), the list mode (1 LCM, 2 GCF,
    // 0 none) and the factor a scaling of an equation was given.
    struct ReplayAnswers
    {
        bool active = false;
        QString solveFor;
        int listMode = 0;
        int scaleFactor = 0;
    };
    ReplayAnswers replayAnswers;
    // The factor the user gave the last scaling of an equation.
    int scaleFactorGiven = 0;

    // What every page does first: the view, the focus, the problem.
    void SetUp();
    // One solving run of the wizard (Simplify, Graph, a replayed step):
    // the page stops taking typing, the wizard's inputs are closed, and the
    // wizard replays one saved step (solveStep) or solves on.
    void RunWizardStep(bool solveStep);
    // The workspace differs from its file.
    void MarkChanged();
    // What every run command does first: no marks on the current line, no
    // undo or redo state, the workspace changed.
    void StartRun();
    // The last line can be run; otherwise the user is told what is missing.
    bool LastLineComplete();
    // The start of Simplify and Graph: StartRun, then true when the last
    // line can be run. A wizard page runs nothing and gives false.
    bool StartStepCommand();
    // Solving and graphing steps never mix: true when the user agreed to
    // lose the graphing steps, which are then gone with the whole state.
    bool DropGraphingSteps();
    // The other way round: true when the user agreed to lose the solving
    // steps; the page then graphs.
    bool DropSolvingSteps();
    // A one-line problem starts graphing afresh.
    void StartGraphing();
    // The body of Manipulate (conversion false) and Convert, which a page
    // being read runs without the menu's care for the screen. True when it
    // added a line.
    bool ApplyTransformation(bool conversion, int code);
    // Graph's work on a page in solving mode: a finished solution (or,
    // when graphableCounts, one the graph test accepts) gets a graphing
    // pass; anything else asks to drop the steps (true when the user
    // agreed) or is refused.
    bool GraphSolvedProblem(bool graphableCounts);
    // The last shown line becomes current and is laid out and painted.
    void ShowLastLine();
    // Takes a snapshot of the current line's expression before an edit.
    static void TakeSnapshot(Tree_Object *line);
    // After an edit: when the expression differs from the snapshot, the
    // workspace is changed and the snapshot becomes an undo state.
    void PushIfChanged(Tree_Object *line);
    // The problem's whole solving state goes, its result tree with it.
    void ResetWholeState();
    // The command that waited for the "Solve for" choice runs again.
    void ResumeAfterSolveFor();
    // Index of the line showing the finished solution; the line count when
    // no line shows it.
    int ResultLineIndex() const;
    // After a double click the page agreed to: the chosen step, or the copy
    // made of it, takes the user's typing.
    void OpenStepForEditing(Tree_Object *line, int index, QPoint point);
    // After a double click the wizard agreed to: the step takes the user's
    // typing and the solution no longer stands.
    void OpenWizardStep(Tree_Object *line, QPoint point);
    // A double click on the only line that did not open it: the problem starts afresh.
    void ReopenOnlyLine();
    // Keys while the page is not editable: they scroll.
    void ScrollByKey(int key);
    // The key handling of the page, without the keys typed meanwhile.
    void HandleKeyPress(QKeyEvent *event);
    // The panel's rounded frame and shadow, and the arrows from the previous
    // line's highlighted part to the panel and from the panel to the
    // explained one; the two lines are painted again over the arrows.
    void DrawExplanationFrame(QPainter *painter);
    // Switches the main window's actions off while a panel is open, and back.
    void SetActionsForExplanation(bool panelOpen);
    // The clipboard's text read back into a tree for line; null when it
    // holds nothing usable.
    Node_Object *ClipboardTree(Tree_Object *line);
};
