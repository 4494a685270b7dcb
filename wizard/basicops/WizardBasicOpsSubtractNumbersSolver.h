// The steps of a written column subtraction: the exchange of a smaller minuend, the columns from
// the right and the chains of borrows through them.
#pragma once

#include "wizard/basicops/WizardBasicOpsSolver.h"

#include <QList>

// Rows of the subtraction table a digit can stand in.
namespace SubtractRow {
enum : int {
    SecondBorrow = 0, // a column that received a borrow and lent again
    FirstBorrow = 1,  // a column's first changed digit
    Minuend = 2,
    Subtrahend = 3,
    Result = 4,
};
} // namespace SubtractRow

// The three moments of one borrow, each a step of its own: the lending
// digit is struck out, the lender's new digit written, then the
// receiver's.
namespace BorrowSubKind {
enum : int { CrossOut = 13, WriteLender = 15, WriteReceiver = 16 };
} // namespace BorrowSubKind

// One digit of the table: its row, its table position (columns counted
// from the right from 0, the decimal point taking a position of its own)
// and its value (a received value may be 10 to 19).
struct CellMark
{
    int row = 0;
    int position = 0;
    int value = 0;
};

// What one borrow step does to the table.
struct BorrowMarks
{
    // The columns from this step's lender to the column that needs the
    // borrow (the point not counted).
    int count = 0;
    // The lending digit, then the receiving digit, as they stood before.
    QList<CellMark> crossed;
    // The lender's new digit, then the receiver's.
    QList<CellMark> written;
    // The minuend digit of the column that needs the borrow (in the row it
    // stands in at that moment), then its subtrahend digit.
    QList<CellMark> compared;
};

// The subtraction's names for the record's fields.
namespace SubtractStep {
// A column's digit in the second and in the first borrow row; −1 while none.
inline int &SecondBorrowValue(BasicOpsStep &step)
{
    return step.extra1;
}
inline int SecondBorrowValue(const BasicOpsStep &step)
{
    return step.extra1;
}
inline int &FirstBorrowValue(BasicOpsStep &step)
{
    return step.extra2;
}
inline int FirstBorrowValue(const BasicOpsStep &step)
{
    return step.extra2;
}
// Column and borrow steps: the table position (a borrow step's is its
// lender's); −1 on the other steps.
inline int &Position(BasicOpsStep &step)
{
    return step.extra6;
}
inline int Position(const BasicOpsStep &step)
{
    return step.extra6;
}
// The step's place in the list, from 0.
inline int Index(const BasicOpsStep &step)
{
    return step.column;
}
inline bool IsColumn(const BasicOpsStep &step)
{
    return step.kind == BasicOpsKind::SubtractDecimalColumn ||
           step.kind == BasicOpsKind::SubtractIntegerColumn;
}
inline bool IsBorrow(const BasicOpsStep &step)
{
    return step.kind == BasicOpsKind::FirstBorrow || step.kind == BasicOpsKind::FurtherBorrow;
}
// The minuend digit of a column step as it stands now: its latest borrow
// value, else its digit as typed; row receives the row it stands in.
int CurrentTop(const BasicOpsStep &step, int *row = nullptr);
} // namespace SubtractStep

// The steps, in order: the reversal (kind 8, only when the subtrahend is
// the larger number: the operands are exchanged and the steps after it
// work on b − a), the set-up (1) with the aligned rows, larger on top; per
// digit column from the right a column step (9 right of the point, 10
// left of it) with its one minuend, subtrahend and result cell, preceded
// by the borrow steps it needs (11 the first, 12 each further one through
// a 0, each as three steps of sub-kinds 13, 15 and 16); the result (2)
// with the operands in the order typed and the result row without its
// leading zeros. The reversal, set-up and result steps carry sub-kind 8
// when the operands were exchanged. Which operand is larger is decided on
// the digits, so operands of any length subtract exactly.
class WizardBasicOpsSubtractNumbersSolver : public WizardBasicOpsSolver
{
public:
    WizardBasicOpsSubtractNumbersSolver();
    ~WizardBasicOpsSubtractNumbersSolver() override;

    int Solve(const QString &first, const QString &second, BasicOpsSteps &steps) override;

    // The reversal, set-up and column steps, without borrows or results.
    void BuildColumns(const QString &a, const QString &b, BasicOpsSteps &steps);
    // A copy of a borrow step with marks of its own.
    static BasicOpsStep CopyBorrowStep(const BasicOpsStep &step);
    // −1, 0 or 1 as the aligned row a is smaller than, equal to or larger
    // than the aligned row b (fillers read as 0).
    static int CompareAligned(const DigitList &a, const DigitList &b);

    // The operands were exchanged by the last BuildColumns.
    bool reversed = false;

private:
    // Inserts in front of columns[index] the borrow steps that give it
    // the ten it lacks; false when no column on its left can lend.
    bool Borrow(BasicOpsSteps &steps, const std::vector<StepIterator> &columns, size_t index);
};
