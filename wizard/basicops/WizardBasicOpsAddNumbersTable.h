// The table of a column addition: the carries, the two operands with the "+", the rule and the
// result.
#pragma once

#include "wizard/basicops/BasicOpsStep.h"
#include "wizard/basicops/WizardBasicOpsTable.h"

// Four rows: 0 the carries, 1 the first operand, 2 the second operand with
// the "+" in column 0, 3 the result. One column per cell of the aligned
// operands (fillers stay empty) plus column 0 for the sign, and one more
// on the left when the leftmost column's sum has two digits. The table
// stands at x 180 below the operand boxes and moves up once a carry shows.
class WizardBasicOpsAddNumbersTable : public WizardBasicOpsTable
{
public:
    static constexpr int kLeft = 180;
    static constexpr int kTop = 250;
    // The width of a column without cells.
    static constexpr int kEmptyColumnWidth = 18;

    explicit WizardBasicOpsAddNumbersTable(Paper *page);
    ~WizardBasicOpsAddNumbersTable() override;

    // Sizes the grid for the steps of a solver: an empty grid, the next
    // result digit going to the last column.
    void Build(const BasicOpsSteps &steps);
    // Writes one step into the grid (the opening, a column, the carry of a
    // repeat); false for the final step, which writes nothing here.
    bool ApplyStep(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step);
    // Column widths, row heights and depths after a step.
    void MeasureCells();

    void Paint(QPainter *painter, bool onScreen, int dx, int dy) override;
    void Layout() override;

    // --- Fields, in declaration order ------------------------------------------
    int currentColumn = 0; // receives the next result digit; moves left
    int pointColumn = -1;  // the operands' point; −1 without one
    bool carryShown = false;

private:
    // The opening: the operands right-aligned, the "+" before the second.
    void FillOperands(const BasicOpsStep &step);
    // Where a step's kind says the point comes next in the result row.
    void PlacePointBefore(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step);
    // The y of the rule under the operands.
    int RuleY() const;
};
