// The steps of a written long multiplication, and where its columns stand.
#pragma once

#include "wizard/basicops/WizardBasicOpsSolver.h"

// The columns of a multiplication table, numbered from the left from 1
// (the sign's column; 0 stays empty): the operands stand right-aligned with
// their last cell in column total, and each number's decimal point has a
// column of its own that the rows of the other numbers pass over. A point
// column of 0 means that number has no point (0 never matches a column).
struct MultiplyColumns
{
    int total = 0;  // the rightmost column: the cells of both operands + 1
    int pointA = 0; // the multiplicand's point
    int pointB = 0; // the multiplier's point
    int pointR = 0; // the product's point
    // One column to the left, and on past any point column.
    int StepLeft(int column) const;
    // One column to the right, and on past any point column.
    int StepRight(int column) const;
    bool IsPointColumn(int column) const;
};

// The digits after a number's point (0 without one).
int DecimalPlaces(const DigitList &cells);

// The columns of a multiplication of two parsed operands. With d the
// digits after each point, a point stands d columns left of total and the
// product's d(A) + d(B) columns left of it; when both operands have a
// point in different columns the left one moves one more column left and
// the product's two, when they share a column the product's moves one.
MultiplyColumns MultiplyPointColumns(const DigitList &multiplicand, const DigitList &multiplier);

// What the multiplication keeps in the shared step record:
// - kind: WriteOperands, PartialProductDigit, ClearCarries, StartSum,
//   SumDigit, WriteResult;
// - first, second: the parsed multiplicand and multiplier (every step);
//   moreCells: the multiplicand once more (the first step);
// - result: the product's cells written so far, leftmost first (a
//   one-digit multiplier's partial product, the sum); complete in the
//   final step;
// - column: a sum step's column counted from the right, 1 the rightmost;
// - extra1: 0 shown, 1 hidden (the leading digit that the carry of a
//   row's last digit writes: never applied on its own, never explained),
//   2 shown and writing two digits (that last digit, or the leftmost sum
//   column written whole);
// - extra3, extra4: the written cell's kind (DigitCell::Point for the
//   product's point) and value; in the first step extra4 is pointR;
// - cellRow, cellColumn: the table place of the written cell (rows: 0 the
//   carries, 1 the multiplicand, 2 the multiplier, 3 + j the partial
//   product of the multiplier's digit j from the right, 3 + m the sum of m
//   partial products; a one-digit multiplier's row 3 is its result);
// - carryIn: the carry the digit or column received from the step before;
// - carryOut: the carry it produces (a two-digit write: its tens digit);
// - extra2: the table column that carry is written in;
// - lastCells: a partial-product digit's two factors (the multiplier's
//   digit, then the multiplicand's); a sum column's digits from the top
//   partial product down, a 0 for each empty place below the first digit.
//
// The steps: the operands; for each multiplier digit from the right, one
// step per multiplicand digit from the right (a carry goes above the next
// multiplicand digit; the row's last carry becomes the row's leading digit,
// written by a hidden step after it), then ClearCarries when an inner digit
// carried; with two or more multiplier digits StartSum and one step per
// column of the sum that holds a digit or a carry, ClearCarries when the
// sum carried; the product's point when there is one; the result. Only
// digits are computed, so fifty-digit operands multiply exactly.
class WizardBasicOpsMultiplyNumbersSolver : public WizardBasicOpsSolver
{
public:
    WizardBasicOpsMultiplyNumbersSolver();
    ~WizardBasicOpsMultiplyNumbersSolver() override;

    int Solve(const QString &multiplicand, const QString &multiplier,
              BasicOpsSteps &steps) override;
};
