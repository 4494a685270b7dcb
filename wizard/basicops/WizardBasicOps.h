// The common base of the four column-arithmetic wizards: the operand boxes and their checks, the
// Solve step and Solve all drivers, the actions, navigation through the steps, the explanation
// popup's slots, the worksheet element and the printed solution.
#pragma once

#include "wizard/WizardObject.h"
#include "wizard/basicops/BasicOpsStep.h"
#include "wizard/basicops/ColumnOperation.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

class ExplanationWidget;
class LongInputBox;
class QTimer;
class StepMarks;
class WizardBasicOpsSolver;
class WizardBasicOpsTable;

// "Add numbers", "Subtract numbers", "Multiply numbers" and "Divide
// numbers" (topic 0). The page shows a title, a prompt, two wide operand
// boxes with the operation sign between them and, below them, the table
// of one-digit cells that fills in one step at a time; the last step
// appends the equation (operand, sign, operand, "=", result) to the page's
// problem. The explanation of a marked step opens in a popup beside the
// table.
//
// Each operation supplies its solver (InitSteps), its table and how a step
// is written into it (ApplyCurrentStep) and its marking and popup through
// the virtual operations added here; its titles, prompt, signs and letter
// are its record (ColumnOperation), which the base reads. The steps are made
// once, when the first step is asked for; "current" is the next step to
// apply.
//
// Saved worksheets hold the operands and the number of applied steps;
// reading one replays exactly that many steps without animation, whatever
// the visibility level, and never a step twice.
class WizardBasicOps : public WizardObject
{
    Q_OBJECT
public:
    // The page, the topic (0), the page's problem and the operation's
    // record; the operation's constructor then calls InitSteps,
    // ResetInputs, CreateInputBoxes and SetSolveActionsEnabled(false).
    WizardBasicOps(Paper *page, WizardType topic, Data *problem, const ColumnOperation &operation);
    ~WizardBasicOps() override;

    // --- The page's calls -----------------------------------------------------
    // Marks, popup arrows, title, prompt, sign, table, the popup's bubble;
    // the first paint after reading a worksheet switches the actions on.
    void PaintTexts(QPainter *painter) override;
    // The band of the table in the focused-step colour while it has the focus.
    void PaintBackground(QPainter *painter) override;
    // The first box at (100, InputRowY − its height), the second 30 pixels
    // right of it.
    void ResetWidgetPos() override;
    // The solve actions on while both boxes hold text and no popup is open.
    void Refresh() override;
    bool TypesOnPage() const override;
    // Whether the popup is open.
    bool ExplanationShown() override;
    // The page's replay of a read worksheet: the saved steps are applied
    // at the first call, later calls of the same replay do nothing.
    void SolveStep() override;
    // Solve step: checks the operands and applies the next step (with any
    // step the visibility level hides before it).
    void OkPressed() override;
    // Solve all: every step, without animation.
    void SimplifyAll() override;
    // The steps go without asking.
    bool ConfirmClearSteps() override;
    // A click on the table marks the step of the clicked cell; the popup
    // follows the marks. True while the popup is open.
    bool MousePressed(QMouseEvent *event) override;
    // While the popup is open: Left and Up the previous step, Right and
    // Down the next; other keys are not handled. Otherwise Tab and Backtab.
    bool KeyPressed(QKeyEvent *event) override;
    // The problem's "solved", "visibility" and "parameters", then "values"
    // with "op1" and "op2", then "count", the number of applied steps.
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    // The operands back from "values" (missing attributes read as empty)
    // and the count to replay without animation.
    void ReadXml(const QDomElement &element) override;
    // The form and the table as shown.
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    bool PrintsItself() override;
    // "STEP 1" the problem, the table and the printed opening text, "STEP
    // 2" the finished table and the printed final text, "STEP 3" the
    // result equation, on pages 1200 units tall.
    void PrintSolution(QPainter &painter, QPrinter &printer, int pageWidth) override;
    // Empties the boxes, the steps, the table and the problem.
    void ClearWorksheet() override;
    // A level change loses nothing: true without asking.
    bool ChangeVisibility() override;
    // Back to the input state with the operands kept, the steps up to the
    // one shown replayed without animation.
    void VisibilityChanged() override;
    // Asks 268 ("You will lose the old problem."); Yes goes back to the
    // input state.
    bool AllowSolutionChange() override;

    // --- What each operation supplies or refines ------------------------------
    // The record's titles.
    virtual QString getTranslatedTopic() const;
    virtual QString getOriginalTopic() const;
    // Division: "Number of decimal places:".
    virtual QString OptionLabel() const;
    // The x a blank after the option label as the form draws it.
    int AfterOptionLabel() const;
    // Division: the number of decimal places chosen, printed beside the label.
    virtual QString OptionValueText() const;
    // Back to the input state: the first box focused when a table was
    // shown, the steps cleared, new steps prepared, the actions on.
    virtual void ResetInputs();
    // The bottom of the operand row: 150 (division 200).
    virtual int InputRowY() const;
    // An empty step list with current at its end, no table, marks, popup
    // or result line, a new solver (and animation timer where animated);
    // the previous ones are stopped and released (ResetStepState).
    virtual void InitSteps() = 0;
    // Unless keepMessage the steps and the final message go; in any case
    // the problem's lines, the popup, the marks and the table.
    virtual void ClearSteps(bool keepMessage);
    // The prompt above the boxes, from the record.
    virtual QString SubTitle() const;
    // "+", "-", "*" or "/", from the record.
    virtual QString OperatorText() const;
    // The operator node of the result equation (the record's), owned by the
    // caller.
    virtual Node_Object *NewOperatorNode(Tree_Object *owner) const;
    // A node of the record's operator type.
    virtual bool IsOperatorNode(Node_Object *node) const;
    // Marks the step of the cell at page point (x, y); (−1, −1) for no cell.
    virtual void TableClicked(int x, int y) = 0;
    // The step shown after it.
    virtual StepIterator NextStepIterator(BasicOpsSteps &list, StepIterator it,
                                          int visibilityLevel) = 0;
    // Makes the step the marked one.
    virtual void ShowStep(StepIterator it) = 0;
    // The arrows and boxes from the popup (whose page x is popupX) to the
    // marked step's cells.
    virtual void PaintStepMarks(QPainter *painter, StepMarks *stepMarks,
                                WizardBasicOpsTable *stepTable, int popupX) = 0;
    // The visible step before it: the last step that NextStepIterator,
    // walking from the list's first step, reaches before it.
    virtual StepIterator PreviousStepIterator(BasicOpsSteps &list, StepIterator it,
                                              int visibilityLevel);
    // ShowStep of the visible step before it; nothing while a final
    // message waits on the current step.
    virtual void PreviousStep(StepIterator it);
    // ShowStep of NextStepIterator's step, unless that is the current step
    // (not applied yet), or the end while a final message waits.
    virtual void NextStep(StepIterator it);
    // Extra marks of the marked step.
    virtual void PaintCurrentCell(QPainter *painter);
    // Multiplication only.
    virtual void PaintTableExtras(QPainter *painter);
    // The text of a check's result code (context WizardBasicOps): 1
    // "Please, enter terms in only one line.", 3 "This operation should
    // have two arguments.", 4 "Please, enter two numbers.", 5 "Exponents
    // must be decimal numbers.", 6 "The arguments contain forbidden
    // operators.", 7 "Negative numbers are not allowed.", 8 "Please, enter
    // valid numbers."; any other code the empty text.
    virtual QString ErrorMessage(int code) const;
    // 'S' addition, 'R' subtraction, 'M' multiplication, 'D' division: the
    // record's letter.
    virtual char OperationLetter() const;
    // The record's sign between the boxes, its baseline's left end at (x, y).
    virtual void PaintOperatorSign(QPainter *painter, int x, int y);
    // Applies the step at current to the table and moves current on; on
    // the first call it checks the operands, has the solver make the steps
    // and makes the table.
    virtual void ApplyCurrentStep() = 0;
    // The final step's equation line, placed below the table and appended
    // to the problem as its current line.
    virtual void AppendResultLine(const BasicOpsStep &step) = 0;

    // --- Shared operations ---------------------------------------------------------
    // The two wide boxes on the page's viewport, in the focus chain, placed,
    // the first focused.
    void CreateInputBoxes();
    // The wizard's own switch of the window's actions: the window's solving
    // actions, Solve step and Solve all on or off, Explain only with steps,
    // no graphing, checks or visibility control; the inputs editable.
    void SetSolveActionsEnabled(bool on);
    // While the popup is open (or an animation runs) Solve all, Solve step
    // and Explain are off.
    void LockStepActions(bool popupOpen);
    // Checks the two box texts: empty → 4 (first box), a leading '-' → 7,
    // anything but digits with at most one point inside → 8; the first box
    // is checked before the second. Sets errorCode, focusBox and
    // operandMessage; true when both are valid.
    bool ValidateOperands();
    // Removes the popup; the operand cells lose their marks.
    void ClosePopup();
    // The start of Explain: the actions locked, a step marked (the one
    // LastStepToExplain names when none is), an open popup closed. False,
    // with the actions back, when no step can be explained.
    bool MarkStepToExplain();
    // The step Explain shows when none is marked: the last applied one; end
    // for none.
    virtual StepIterator LastStepToExplain();
    // A new popup on the page's viewport, the popup of the wizard from now
    // on, its buttons wired to the step walk; not yet placed or shown.
    ExplanationWidget *OpenPopup(bool withNext, bool withPrevious);
    // The marked cells lose their marks; with deleteMarks the record goes.
    void ClearMarkedCells(bool deleteMarks);
    // Selects the marked cells again (and the operand cells while the
    // popup is open).
    void RemarkCells();
    // Remembers the scroll position, then enlarges the page to at least
    // w × h.
    void GrowContents(int w, int h);
    // GrowContents(x, y) and scrolls so that (x, y) is seen.
    void ScrollToPoint(int x, int y);
    // The page grows to hold the popup with a margin of 20.
    void FitPopup();
    // The popup OpenPopup made, at page point (x, y) (never above the page's top), shown;
    // the page grows to hold it and scrolls to its bottom right, then to
    // its top left.
    void PlacePopup(int x, int y);
    // The table is shown (the first step has been applied).
    bool ShowsTable() const;
    // The number of applied steps: the position of current.
    int AppliedSteps() const;
    // Whether an animation holds the step actions.
    bool AnimationRunning() const;

    // --- Printing pieces ---------------------------------------------------------
    // Title, prompt, decimal places (division) and the problem line; answers
    // InputRowY.
    int PrintForm(QPainter &painter, QPrinter &printer, int width);
    // The printed opening (n 1) or final (n 2) text framed at (x, y) with
    // its step label; MeasureStepExplanation gives its size.
    void PrintStepExplanation(QPainter &painter, int x, int y, int n);
    void MeasureStepExplanation(QPainter &painter, int &height, int &width, int n);
    // "STEP n", centred on the painter's window, below y.
    static void DrawStepHeading(int y, int n, QPainter &painter);

    // --- Fields, in declaration order ------------------------------------------
    const ColumnOperation &operation;      // what the operation differs in
    LongInputBox *firstOperand = nullptr;  // a child of the page's viewport
    LongInputBox *secondOperand = nullptr; // likewise
    // Steps are applied without animation: Solve all, and the replay of a
    // read worksheet.
    bool solvingAll = false;
    // The element was read from a worksheet; the next paint switches the
    // actions on.
    bool loaded = false;
    QTimer *animationTimer = nullptr; // a child of the wizard; null where not animated
    std::unique_ptr<WizardBasicOpsSolver> solver;
    QString operandMessage; // the text of the last check's result
    QString finalMessage;   // shown once when the steps reach their end; empty: none
    int errorCode = 0;      // of the last check; 0 when valid
    int focusBox = 0;       // the box to focus after an error: 1, 2, or 0 none
    BasicOpsSteps steps;
    StepIterator current; // the next step to apply; end when all are applied
    bool tableShown = false;
    std::unique_ptr<WizardBasicOpsTable> table;
    std::unique_ptr<StepMarks> marks;  // the marked step; deleted before the table
    QPointer<ExplanationWidget> popup; // a child of the page's viewport while open
    int tableFocused = 0;              // 1: the table, not a line, has the page's focus
    Tree_Object *resultLine = nullptr; // the equation line; owned by the problem
    int savedScrollX = 0;
    int savedScrollY = 0;
    // Steps a read worksheet still has to replay; −1 when none waits.
    int replayCount = -1;

protected slots:
    void prevClicked();
    void nextClicked();
    void linkClicked(const QString &link);
    void closeClicked();
    virtual void PrecisionChanged(int places);
    virtual void timerAnimation();

protected:
    // The new-wizard construction of an operation whose form is the two
    // boxes alone: InitSteps, ResetInputs, CreateInputBoxes and the
    // actions off.
    void StartNewWizard();
    // The start of the first step: unless the steps exist, the operands
    // are checked and SolveOperands makes the steps; current goes to the
    // first step. False, with the check's message waiting and the inputs
    // back, when the operands are refused.
    bool PrepareSteps();
    // Has the solver make the steps from the two box texts; answers the
    // message to show when the steps end (empty for none).
    virtual QString SolveOperands();
    // "first op second = result" (the operation's operator node) as a
    // measured line of the page; the line owns the nodes.
    Tree_Object *NewEquationLine(Node_Object *first, Node_Object *second,
                                 Node_Object *result) const;
    // The result line at (x, y), appended as the problem's current line
    // and shown; the page scrolls down to it.
    void PlaceResultLine(Tree_Object *line, int x, int y);
    // What every InitSteps does: the steps, table, marks, popup and result
    // line go; the previous solver and animation timer are stopped and
    // released before newSolver (and, when animated, a new 500 ms timer on
    // timerAnimation) take their place.
    void ResetStepState(std::unique_ptr<WizardBasicOpsSolver> newSolver, bool animated);
    // The page shows the check's message, the box named by focusBox gets
    // the focus and the inputs are editable again.
    void ShowOperandError();
    // Applies steps without animation until count are applied or none is
    // left.
    void ReplaySteps(int count);
    // What Solve step and Solve all do first: a replay call, or a command
    // while an animation runs, goes no further; refused operands are
    // reported; a solved problem answers 221. True when steps may follow.
    bool BeginSolving(bool all);
    // Applies steps until count are applied or none is left.
    void ApplySteps(int count);
    // A pending replay of a read worksheet runs; true when the call was
    // part of that replay (the page is still reading).
    bool HandleReplayCall();
    // The box a focusBox value names.
    LongInputBox *OperandBox(int box) const;
    // The page's explanation visibility level.
    int VisibilityLevel() const;
    // A colour of the main window's table (its defaults without a window).
    QColor ColourEntry(int entry) const;
    // Shows the final message once when the steps reached their end.
    void ShowFinalMessage();
    // The table has the page's focus and shows: the problem leaves its
    // current line.
    void FocusTable();
    // What the opening and the final step do besides the table: the opening
    // focuses the table, the final step takes the focus from it and appends
    // the result line.
    void ApplyOpeningOrResult(const BasicOpsStep &step);
    // ShowStep of a step written into the table: the table takes the focus
    // and, with a cell, the cell's step is marked as a click at its centre
    // marks it.
    void ShowTableStep(std::optional<QPoint> cell);
    // ShowStep of a step written as a line: the line is the current one (no
    // line is current while it is null) and the table marks nothing.
    void ShowLineStep(Tree_Object *line);
    // Explain goes on once there are steps and no animation holds them.
    void OfferExplanation();
};
