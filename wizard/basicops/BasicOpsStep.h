// One step of a written column computation, and the lookups on a list of them.
#pragma once

#include "wizard/basicops/DigitList.h"

#include <list>
#include <memory>

struct BorrowMarks;

// What a step does. One set of numbers serves the four operations, so that
// a step list, a saved worksheet and the explanation texts read the same
// codes; each operation uses its own group (two names for one number are
// the same step kind seen by two operations).
namespace BasicOpsKind {
enum : int {
    WriteOperands = 1, // every operation: the operands written into the table (first step)
    WriteResult = 2,   // every operation: the equation appended to the worksheet (last step)
    // Addition.
    DecimalColumn = 3, // one column right of the decimal point
    IntegerColumn = 4, // one column left of it, or any column of a whole-number sum
    // Subtraction.
    Reversal = 8,               // a - b written as -(b - a)
    SubtractDecimalColumn = 9,  // one column right of the decimal point
    SubtractIntegerColumn = 10, // one column left of it
    FirstBorrow = 11,           // a borrowing starts
    FurtherBorrow = 12,         // a borrowing goes on
    // Division.
    StartSubtraction = 17, // the rule under a product
    DifferenceDigit = 18,  // one digit of a difference
    BringDownDigit = 19,   // the next dividend digit brought down
    AppendZero = 20,       // a 0 appended to the remainder
    // Multiplication and division.
    PartialProductDigit = 22, // one digit of a product
    // Multiplication.
    StartSum = 23,     // the partial products are added
    ClearCarries = 24, // the carries of a partial product are wiped
    SumDigit = 25,     // one column of the sum of the partial products
    // Division.
    QuotientDigit = 25, // one quotient digit, or the quotient's point
};
} // namespace BasicOpsKind

// The addition's refinements of a column step, and the subtraction's mark
// of exchanged operands.
namespace BasicOpsSubKind {
enum : int {
    None = 0,
    ColumnWithoutCarry = 5,
    ColumnWithCarry = 6,
    CarryRepeat = 7, // the repeat of a carry column that writes its carry
    Exchanged = 8,   // subtraction: minuend and subtrahend were exchanged
};
} // namespace BasicOpsSubKind

// A solver fills the fields its operation uses; the others keep these
// starting values. The meanings below are the addition's; the other
// operations document theirs with their solvers.
struct BasicOpsStep
{
    int kind = 0;
    // Kinds 1 and 2: the aligned operands; a column step: the one cell of
    // each operand in its column (a filler where an operand has no digit).
    DigitList first;
    DigitList second;
    // A column step: its result cell (the leftmost column keeps its whole
    // sum); the final step: the whole result.
    DigitList result;
    // A column's number counted from the right, 1 for the rightmost digit
    // column, the point not counted; the final step: the columns + 1.
    int column = 0;
    int extra1 = 0;
    int extra2 = 0;
    int extra3 = 0;
    int extra4 = 0;
    DigitList moreCells;
    // A table position through which FindStepAt finds the step of a
    // clicked cell (multiplication and division).
    int cellRow = 0;
    int cellColumn = 0;
    // The carry added into this column, and the one it passes to the left.
    int carryIn = 0;
    int carryOut = 0;
    int extra5 = 0;
    int extra6 = 0;
    int subKind = BasicOpsSubKind::None;
    DigitList lastCells;
    // Subtraction: the cells a borrow step crosses out, writes and compares;
    // null on every other step. Never changed once the step is made, so
    // copies of a step may share it.
    std::shared_ptr<const BorrowMarks> borrow;
};

// Kept by value; iterators (the current step, the marked step) stay valid
// while steps are appended.
using BasicOpsSteps = std::list<BasicOpsStep>;
using StepIterator = BasicOpsSteps::iterator;

// The first step in [from, to) of the kind; to when there is none.
StepIterator FindStepOfKind(StepIterator from, StepIterator to, int kind);
// The first step in [from, to) at the table position; to when none is
// there, so that a click on an empty cell marks no step.
StepIterator FindStepAt(StepIterator from, StepIterator to, int row, int column);
// The first step moved n steps forward (n > 0) or −n backward; a walk that
// would leave the list stops at its end (forward) or its first step
// (backward). An empty list gives its end.
StepIterator StepIteratorAt(int n, BasicOpsSteps &steps);
// Whether target comes before end walking forward from from (target
// itself included).
bool ReachesBefore(StepIterator from, StepIterator target, StepIterator end);
// The cells before the first point (fillers included) and after it (the
// point not counted); a list without a point is all before.
void CountParts(const DigitList &list, int &before, int &after);
