// "Divide numbers": long division of two non-negative decimal numbers to a chosen number of
// decimal places, step by step, with the marking of steps and their explanation popup.
#pragma once

#include "wizard/basicops/WizardBasicOps.h"

class QComboBox;
class WizardBasicOpsDivideNumbersTable;

// The dividend and the divisor go into the two wide boxes (a "/" between
// them), the number of decimal places of the quotient into a combo box
// above them (0 to 10, 2 at first). The first step writes the divisor, the
// bracket and the dividend, both moved so that the divisor is a whole
// number; each Solve step then shows one quotient digit, the whole product
// under it with its rule, the whole difference, or the digit brought down
// (a zero appended once the dividend's digits are used up). The quotient
// is truncated, never rounded; the last step appends "a ÷ b = q", or
// "a ÷ b = q + r ÷ b" unless the remainder is the single digit 0.
// Nothing is animated.
class WizardBasicOpsDivideNumbers : public WizardBasicOps
{
    Q_OBJECT
public:
    WizardBasicOpsDivideNumbers(WizardType topic, Paper *page, Data *problem);
    ~WizardBasicOpsDivideNumbers() override;

    // The titles the catalogue shows and stores.
    static QString getTranslatedTopic(WizardType topic);
    static QString getOriginalTopic(WizardType topic);
    using WizardBasicOps::getOriginalTopic;
    using WizardBasicOps::getTranslatedTopic;

    // --- The operation's parts ---------------------------------------------------
    QString OptionLabel() const override;
    QString OptionValueText() const override;
    // The base's reset, and the precision box usable again.
    void ResetInputs() override;
    int InputRowY() const override;
    void InitSteps() override;
    // The first call checks the operands, solves at the chosen precision
    // (a zero divisor gives "Cannot divide by zero." and no steps) and
    // measures the finished table; every call applies the current step.
    void ApplyCurrentStep() override;
    // The boxes, and the precision box at its place on the page.
    void ResetWidgetPos() override;
    // The base's element, with the precision among the operands.
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    // The precision first, so that the replay divides as it was saved.
    void ReadXml(const QDomElement &element) override;

    // --- Marking and the popup -----------------------------------------------------
    // The popup beside the table with the marked step's text (the last
    // step shown when none is marked).
    bool ShowOwnExplanation() override;
    // Marks the step of the cell at page point (x, y), or the result's
    // step while the result line is current; (−1, −1) for no cell.
    void TableClicked(int x, int y) override;
    // The next step shown by itself: a product and a difference are one
    // step each, and the rule under a product is never one.
    StepIterator NextStepIterator(BasicOpsSteps &list, StepIterator it,
                                  int visibilityLevel) override;
    void ShowStep(StepIterator it) override;
    void PreviousStep(StepIterator it) override;
    // The last step shown, its product where that was the rule under it.
    StepIterator LastStepToExplain() override;
    // Arrows and bars from the popup to the marked step's cells, and the
    // cells it works with boxed in the selection colour.
    void PaintStepMarks(QPainter *painter, StepMarks *stepMarks, WizardBasicOpsTable *stepTable,
                        int popupX) override;
    // Boxes behind the marked operands, product or difference: black, or
    // in the selection colour while the popup is open.
    void PaintCurrentCell(QPainter *painter) override;

    // The cell a step wrote (the opening: the divisor's last digit); null
    // for a step without a cell or one not shown yet.
    Tree_Object *StepCellTree(const BasicOpsStep &step) const;
    // The table as the division's.
    WizardBasicOpsDivideNumbersTable *DivideTable() const;
    // The equation of the final step.
    Tree_Object *MakeResultLine(const BasicOpsStep &step);

    // --- Fields ----------------------------------------------------------------------
    // Decimal places of the quotient, 0 to 10.
    int precision = 2;
    QComboBox *precisionBox = nullptr; // a child of the page's viewport

protected slots:
    // Another number of decimal places: taken at once before a table is
    // shown; after a solution, fewer places ask 268 and clear it, more
    // places ask 280 and divide again up to the place that was shown.
    void PrecisionChanged(int places) override;

private:
    // The read-only combo box "0" to "10" beside the option label.
    void CreatePrecisionBox();
    // Where the precision box stands: beside the option label, clear of it.
    int PrecisionBoxX() const;
    void AppendResultLine(const BasicOpsStep &step) override;
    // The precision box shows the precision again.
    void RestorePrecisionBox();

protected:
    // Solves at the chosen precision; a zero divisor gives "Cannot divide
    // by zero." and no steps.
    QString SolveOperands() override;
};
