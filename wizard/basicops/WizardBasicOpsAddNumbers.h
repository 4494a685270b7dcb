// "Add numbers": column addition of two non-negative decimal numbers, step by step, with the carry
// animation, the marking of steps and their explanation popup.
#pragma once

#include "wizard/basicops/WizardBasicOps.h"

class WizardBasicOpsAddNumbersTable;

// The first step writes the two numbers right-aligned into the table with
// a "+" before the second; each further step adds one column from the
// right and writes its result digit under the rule; a column that carries
// shows its digit at once and its carry above the next column half a
// second later (Solve all and replays show it at once); the last step
// appends the equation, the operands as aligned (4 + 0.25 reads
// 4.00 + 0.25 = 4.25).
class WizardBasicOpsAddNumbers : public WizardBasicOps
{
    Q_OBJECT
public:
    WizardBasicOpsAddNumbers(WizardType topic, Paper *page, Data *problem);
    ~WizardBasicOpsAddNumbers() override;

    // The titles the catalogue shows and stores.
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    using WizardBasicOps::getOriginalTopic;
    using WizardBasicOps::getTranslatedTopic;

    // --- The operation's parts ---------------------------------------------------
    void InitSteps() override;
    // The opening, a column (starting the carry animation when it carries
    // and nothing runs without animation), a repeat, or the result line.
    void ApplyCurrentStep() override;

    // --- Marking and the popup -----------------------------------------------------
    // The Explain command: the popup beside the table with the marked
    // step's text (the last applied step when none is marked).
    bool ShowOwnExplanation() override;
    // Marks the step of the cell at page point (x, y); (−1, −1) for none.
    void TableClicked(int x, int y) override;
    // The next step; while the popup is open a column's repeat is skipped.
    StepIterator NextStepIterator(BasicOpsSteps &list, StepIterator it,
                                  int visibilityLevel) override;
    void ShowStep(StepIterator it) override;
    void PaintStepMarks(QPainter *painter, StepMarks *stepMarks, WizardBasicOpsTable *stepTable,
                        int popupX) override;
    void PaintCurrentCell(QPainter *painter) override;

    // The cell a step wrote (the opening: the first operand's last cell);
    // sets the table's marked place.
    Tree_Object *CellOfStep(WizardBasicOpsAddNumbersTable *addTable, const BasicOpsStep &step);
    // The marks of the cell at (x, y), or of the opening when (x, y) lies
    // among the operands; null for none.
    std::unique_ptr<StepMarks> MarksForPoint(int x, int y);
    // The opening step with all operand cells.
    std::unique_ptr<StepMarks> MarksForInitialStep();
    // The table as the addition's.
    WizardBasicOpsAddNumbersTable *AddTable() const;

    // --- Fields ----------------------------------------------------------------------
    int ticks = 0; // of the running carry animation

protected slots:
    // Two ticks per carry: the carry at the first, the actions back at the second.
    void timerAnimation() override;

private:
    // The table takes the step and the wizard shows it.
    void ShowAppliedStep();
    void AppendResultLine(const BasicOpsStep &step) override;
    // For each column of the table, the column step (repeats not counted)
    // it pairs with, from the right; end for the others.
    std::vector<StepIterator> PairedSteps();
    // Arrows of the opening, the final and a column step.
    void PaintOpeningArrows(QPainter *painter, const StepMarks &shown, int s);
    void PaintFinalArrow(QPainter *painter, int s);
    void PaintColumnArrows(QPainter *painter, const StepMarks &shown, int s);
};
