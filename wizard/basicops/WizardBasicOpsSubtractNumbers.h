// "Subtract numbers": column subtraction of two non-negative decimal numbers, step by step, with
// the borrow animation, the marking of steps and their explanation popup.
#pragma once

#include "wizard/basicops/WizardBasicOps.h"

class WizardBasicOpsSubtractNumbersTable;

// The first step writes the larger number over the smaller one with a "-"
// before it (when the subtrahend is the larger, a line −(b − a) comes
// first); each further step subtracts one column from the right, or makes
// one borrow: the lending digit is struck out at once, the lender's new
// digit shows half a second later and the receiver's new digit after one
// more half second (Solve all and a reopened worksheet show them at
// once); the last step appends a − b = c, the operands as aligned, c with
// a minus sign when a < b.
class WizardBasicOpsSubtractNumbers : public WizardBasicOps
{
    Q_OBJECT
public:
    WizardBasicOpsSubtractNumbers(WizardType topic, Paper *page, Data *problem);
    ~WizardBasicOpsSubtractNumbers() override;

    // The titles the catalogue shows and stores.
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    using WizardBasicOps::getOriginalTopic;
    using WizardBasicOps::getTranslatedTopic;

    // --- The operation's parts ---------------------------------------------------
    void InitSteps() override;
    // The reversal line, the set-up, a column, a part of a borrow (starting
    // the borrow animation when nothing runs without animation), or the
    // result line.
    void ApplyCurrentStep() override;

    // --- Marking and the popup -----------------------------------------------------
    // The Explain command: the popup beside the table with the marked
    // step's text (the last applied step when none is marked).
    bool ShowOwnExplanation() override;
    // Marks the step of the cell at page point (x, y); (−1, −1) for none.
    void TableClicked(int x, int y) override;
    // The next step; while the popup is open the three steps of a borrow
    // count as one.
    StepIterator NextStepIterator(BasicOpsSteps &list, StepIterator it,
                                  int visibilityLevel) override;
    // Steps not yet applied are not shown.
    void ShowStep(StepIterator it) override;
    void PaintStepMarks(QPainter *painter, StepMarks *stepMarks, WizardBasicOpsTable *stepTable,
                        int popupX) override;
    void PaintCurrentCell(QPainter *painter) override;

    // The line a − b = c of the result step and the line −(b − a) of the
    // reversal step, measured, not yet in the problem.
    Tree_Object *MakeResultLine(const BasicOpsStep &step);
    Tree_Object *MakeReversedLine(const BasicOpsStep &step);
    // The table as the subtraction's.
    WizardBasicOpsSubtractNumbersTable *SubtractTable() const;

    // --- Fields ----------------------------------------------------------------------
    Tree_Object *reversedLine = nullptr; // owned by the problem
    int ticks = 0;                       // of the running borrow animation

protected slots:
    // Three ticks per borrow: the lender's new digit, the receiver's, then
    // the actions back.
    void timerAnimation() override;

private:
    // The table takes the step at current, and current moves on.
    void ApplyToTable();
    void AppendResultLine(const BasicOpsStep &step) override;
    // Measures, appends and shows a line of the problem.
    void AppendLine(Tree_Object *line);
    // The first step of the kind; end when none.
    StepIterator FirstOfKind(int kind);
    // The list starts with the reversal step.
    bool StartsWithReversal() const;
    // Whether the step has been applied (it comes before current).
    bool IsApplied(StepIterator it) const;
    // Arrows of the explained step's kinds; s is the popup's edge.
    void PaintOperandBoxesArrow(QPainter *painter, int s, bool withTableBox);
    void PaintLineArrow(QPainter *painter, Tree_Object *line, int s);
    void PaintColumnArrow(QPainter *painter, const StepMarks &shown, int s);
    void PaintLendingConnector(QPainter *painter, const BasicOpsStep &step, int s);
};
