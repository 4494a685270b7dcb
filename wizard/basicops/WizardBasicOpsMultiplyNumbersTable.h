// The table of a long multiplication: carries, the multiplicand over the multiplier with the sign,
// the partial products, their sum, the decimal point and the two rules.
#pragma once

#include "wizard/basicops/BasicOpsStep.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersSolver.h"
#include "wizard/basicops/WizardBasicOpsTable.h"

#include <QList>
#include <QPoint>

// Rows: 0 the carries, 1 the multiplicand, 2 the multiplier with the "x"
// in column 1, 3 + j the partial product of the multiplier's digit j from
// the right, and last the sum; a one-digit multiplier's partial product is
// the result and the table has four rows. Columns as MultiplyColumns
// numbers them (column 0 stays empty). A rule runs under the multiplier
// and, with two or more partial products, under the last of them.
//
// The wizard applies every step once to measure the finished table, then
// deletes the cells and applies the steps one by one: the sizes stay, so
// no column or row moves while the table grows. markedRow and markedColumn
// hold the explained step's cell: while the popup is open, what was
// written after it is grey.
class WizardBasicOpsMultiplyNumbersTable : public WizardBasicOpsTable
{
public:
    static constexpr int kLeft = 160;
    static constexpr int kTop = 200;
    // Rows are at least this tall and this deep below their baseline.
    static constexpr int kMinRowHeight = 26;
    static constexpr int kMinRowDepth = 7;

    enum Row : int { CarryRow = 0, MultiplicandRow = 1, MultiplierRow = 2, FirstPartialRow = 3 };

    explicit WizardBasicOpsMultiplyNumbersTable(Paper *page);
    ~WizardBasicOpsMultiplyNumbersTable() override;

    // Writes one step into the grid; true when the cells changed (the
    // operands, a digit, the second rule, a sum digit or the point), false
    // for ClearCarries and the result. The operands size the grid.
    bool ApplyStep(const BasicOpsStep &step);
    // Column widths (a point's column 3 pixels, an empty one 0), row
    // heights and depths from the cells present.
    void MeasureCells();
    // The row's bottom as the wizard places things below it: with h the
    // carry row's height, (row + 2) × h, one h more for row 1; h for a
    // negative row.
    int RowBottom(int row) const;
    // The x of the product's point from the table's left; 0 before it
    // is laid out.
    int PointOffset() const;
    // Empties the carry row.
    void ClearCarryRow();
    // A new carry in the carry row at the column (in place of one there).
    Tree_Object *PlaceCarry(int value, int column);
    // The cell holds a decimal point.
    static bool IsPointCell(const Tree_Object *cell);
    // The last row: the sum, or a one-digit multiplier's partial product.
    int LastRow() const;

    // --- WizardBasicOpsTable ---------------------------------------------------
    void Paint(QPainter *painter, bool onScreen, int dx, int dy) override;
    // Moves every cell to its place: rows on their baselines, columns half
    // a width apart around each cell, 5 pixels around a point; the rules'
    // left ends and the product point's offset.
    void Layout() override;
    // RowBottom(n).
    int Height(int n) override;
    // The cells, the rules and their places go; the measured sizes stay.
    void DeleteCells() override;
    // The product point's offset.
    int ExtraValue() override;

    // --- Fields, in declaration order ------------------------------------------
    MultiplyColumns place; // set by the operands step
    QList<int> lineRows;   // the rows a rule runs under
    QList<QPoint> lineStarts;
    int pointOffset = 0;

private:
    // One number right-aligned into its row, passing over the other
    // numbers' point columns.
    void FillOperand(int row, const DigitList &cells, int ownPoint);
    // The pen of the rules; grey for the second rule while a step before
    // it is explained.
    void PaintRules(QPainter *painter, bool explained);
};
