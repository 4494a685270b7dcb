// "Multiply numbers": long multiplication of two non-negative decimal numbers, one step at a time,
// with the marking of steps and their explanation popup.
#pragma once

#include "wizard/basicops/WizardBasicOps.h"

class WizardBasicOpsMultiplyNumbersTable;

// The first step writes the multiplicand over the multiplier with an "x"
// and a rule; each further step writes one digit of a partial product
// (its carry above the next multiplicand digit, a row's last carry as the
// row's leading digit), clears the carries after a row, draws the second
// rule, writes one column of the sum or the product's point; the last
// step appends "multiplicand * multiplier = product" with the operands as
// typed and the product as written (12.5 * 0.4 = 5.00; zeros only: 0).
// Nothing is animated.
class WizardBasicOpsMultiplyNumbers : public WizardBasicOps
{
    Q_OBJECT
public:
    WizardBasicOpsMultiplyNumbers(WizardType topic, Paper *page, Data *problem);
    ~WizardBasicOpsMultiplyNumbers() override;

    // The titles the catalogue shows and stores.
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    using WizardBasicOps::getOriginalTopic;
    using WizardBasicOps::getTranslatedTopic;

    // The band of the table down to the row of the last applied step.
    void PaintBackground(QPainter *painter) override;

    // --- The operation's parts ---------------------------------------------------
    void InitSteps() override;
    // The first call checks the operands, has the solver make the steps and
    // measures the finished table; then the step at current goes into the
    // table (the result step onto the worksheet) and current moves on,
    // past a hidden step.
    void ApplyCurrentStep() override;

    // --- Marking and the popup -----------------------------------------------------
    // The Explain command: the popup beside the table with the marked
    // step's text (the last shown step when none is marked).
    bool ShowOwnExplanation() override;
    // Marks the step that wrote the cell at page point (x, y): an operand
    // digit the first step, a partial-product or sum digit its own step (a
    // row's leading digit the row's last digit); (−1, −1) marks nothing.
    // With nothing marked an open popup keeps its step.
    void TableClicked(int x, int y) override;
    // The step after it, past one hidden step.
    StepIterator NextStepIterator(BasicOpsSteps &list, StepIterator it,
                                  int visibilityLevel) override;
    void ShowStep(StepIterator it) override;
    // Back past StartSum, ClearCarries and hidden steps.
    void PreviousStep(StepIterator it) override;
    // On past ClearCarries and StartSum; never to a step not shown yet.
    void NextStep(StepIterator it) override;
    // The last step shown (LastShownStep).
    StepIterator LastStepToExplain() override;
    void PaintStepMarks(QPainter *painter, StepMarks *stepMarks, WizardBasicOpsTable *stepTable,
                        int popupX) override;
    // The boxes behind the operands of the first step and behind the two
    // digits of a two-digit step.
    void PaintCurrentCell(QPainter *painter) override;
    // While the popup is open: the carries white on boxes of the selection
    // colour.
    void PaintTableExtras(QPainter *painter) override;

    // The table as the multiplication's.
    WizardBasicOpsMultiplyNumbersTable *MultiplyTable() const;
    // The last step shown on the table, StartSum, ClearCarries and hidden
    // steps passed over; end when none is.
    StepIterator LastShownStep();

private:
    void AppendResultLine(const BasicOpsStep &step) override;
    // The marks of the cell at (x, y); null for none.
    std::unique_ptr<StepMarks> MarksForPoint(int x, int y);
    // The first step with every cell of the operand rows.
    std::unique_ptr<StepMarks> MarksForOpening();
    // The step's own cells and the cells it used.
    std::unique_ptr<StepMarks> MarksForStep(StepIterator step);
    // The carry cell of value at the column; one already there is kept,
    // so that marks pointing at it stay valid.
    Tree_Object *CarryCell(int value, int column);
    // The carries the step produced and received, back in the carry row.
    void PlaceStepCarries(StepIterator step);
    void PaintOpeningArrows(QPainter *painter, int s);
    void PaintFinalArrow(QPainter *painter, int s);
    void PaintDigitArrows(QPainter *painter, const StepMarks &shown, int s);
};
