// The long-division table on the worksheet page: the divisor, the bracket, the dividend with the
// quotient above it, and under it each quotient digit's product, rule and difference.
#pragma once

#include "wizard/basicops/BasicOpsStep.h"
#include "wizard/basicops/WizardBasicOpsTable.h"

#include <QList>
#include <QPoint>
#include <QRect>

#include <memory>

class StepMarks;

// The grid the solver's records name (row, column): row 0 the quotient,
// row 1 the divisor in columns 0 to m − 1, the empty bracket column m and
// the dividend from m + 1; for the k-th quotient digit row 2k its product
// and row 2k + 1 the difference with the digit brought down. A point's
// column is 2 pixels wide, the bracket's 10, an unused one 0.
//
// The wizard applies every step once and measures the finished table,
// then deletes the cells and applies the steps one by one: columns and
// rows keep their final sizes, so nothing moves while the steps appear.
class WizardBasicOpsDivideNumbersTable : public WizardBasicOpsTable
{
public:
    static constexpr int kLeft = 180;
    static constexpr int kTop = 250;

    explicit WizardBasicOpsDivideNumbersTable(Paper *page);
    ~WizardBasicOpsDivideNumbersTable() override;

    // Writes the cells of one step of the list; true when the table
    // changed (every kind but WriteResult). The opening makes the grid.
    bool ApplyStep(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step);
    // Column widths, row heights and row depths from the cells present.
    void MeasureCells();

    // --- Virtual operations ----------------------------------------------
    // The bracket, the rules and the cells; while explaining, the cells
    // after the explained place and the rules below it in grey. Unless
    // onScreen the painter is moved by (dx, dy) for the drawing.
    void Paint(QPainter *painter, bool onScreen, int dx, int dy) override;
    // The rules' left ends and every cell centred in its column on its
    // row's baseline; sizes are not measured again.
    void Layout() override;
    // DividendAreaWidth.
    int ColumnsWidth() override;
    // UsedHeight; the argument is not read.
    int Height(int n) override;
    // The cells and the rules go; the grid's size and the measures stay.
    void DeleteCells() override;

    // The width right of the divisor's digits: the bracket, the dividend
    // and everything under it.
    int DividendAreaWidth() const;
    // The height of the rows filled so far from the top, with the two rows
    // the next quotient digit fills, and 10 more under a rule that ends
    // them.
    int UsedHeight() const;
    // The summed widths of the divisor's columns.
    int DivisorWidth() const;
    // The page rectangle around the divisor's digits (divisor true) or
    // around the dividend's cells.
    QRect DivisionOperandRect(bool divisor) const;
    // The page rectangle around cells given by a run of cell references.
    static QRect CellsRect(Tree_Object *first, Tree_Object *last);

    // The step of the cell at the page point (x, y) with its own cells and
    // the cells it works with; sets the explained place and puts the
    // step's digits into its lastCells. Null for no step.
    std::unique_ptr<StepMarks> FindStepAt(BasicOpsSteps &steps, int x, int y);
    // The row whose band holds y; −1 above row 0 or below the last row.
    int RowAt(int y) const;

    // --- Fields, in declaration order ------------------------------------
    // The product rows with a rule under them, in order.
    QList<int> lineRows;
    // The row the digits written next go to.
    int writeRow = 1;
    // Each rule's left end relative to the origin: first the bracket's
    // rule over the dividend, then one per entry of lineRows.
    QList<QPoint> lineStarts;
    // m, the digits of the whole-number divisor.
    int divisorDigits = 0;
    // Digits written in the current row since the last quotient digit or rule.
    int rowDigitCount = 0;

private:
    // The baseline of row r from the table's top.
    int RowBottom(int row) const;
    bool IsPointCell(int row, int column) const;
    // The marks of a quotient digit or of the quotient's point.
    std::unique_ptr<StepMarks> QuotientMarks(BasicOpsSteps &steps, StepIterator step,
                                             Tree_Object *cell);
    // The marks of a step writing into rows 2 and below.
    std::unique_ptr<StepMarks> WorkMarks(BasicOpsSteps &steps, StepIterator step, int row,
                                         int column, Tree_Object *cell);
};
