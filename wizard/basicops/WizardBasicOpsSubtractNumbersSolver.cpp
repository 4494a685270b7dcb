// The steps of a written column subtraction: the exchange of a smaller minuend, the columns from
// the right and the chains of borrows through them. The places of the columns, which the
// explanation texts name, are found here too.
#include "wizard/basicops/WizardBasicOpsSubtractNumbersSolver.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A digit as typed; a filler counts as 0.
int TypedDigit(const DigitList &cells)
{
    return cells.empty() || cells.front().kind != DigitCell::Digit ? 0 : cells.front().value;
}

// A set-up, reversal or result step: no position, no borrow values.
BasicOpsStep RowsStep(int kind, int subKind, const DigitList &top, const DigitList &bottom)
{
    BasicOpsStep step;
    step.kind = kind;
    step.subKind = subKind;
    step.first = top;
    step.second = bottom;
    SubtractStep::SecondBorrowValue(step) = -1;
    SubtractStep::FirstBorrowValue(step) = -1;
    SubtractStep::Position(step) = -1;
    return step;
}

} // namespace

int SubtractStep::CurrentTop(const BasicOpsStep &step, int *row)
{
    int value = TypedDigit(step.first);
    int at = SubtractRow::Minuend;
    if (SecondBorrowValue(step) >= 0) {
        value = SecondBorrowValue(step);
        at = SubtractRow::SecondBorrow;
    } else if (FirstBorrowValue(step) >= 0) {
        value = FirstBorrowValue(step);
        at = SubtractRow::FirstBorrow;
    }
    if (row)
        *row = at;
    return value;
}

WizardBasicOpsSubtractNumbersSolver::WizardBasicOpsSubtractNumbersSolver() = default;

WizardBasicOpsSubtractNumbersSolver::~WizardBasicOpsSubtractNumbersSolver() = default;

int WizardBasicOpsSubtractNumbersSolver::CompareAligned(const DigitList &a, const DigitList &b)
{
    // Aligned rows have their points in the same place: the first column
    // whose digits differ decides, from the left.
    auto cellA = a.cbegin();
    auto cellB = b.cbegin();
    for (; cellA != a.cend() && cellB != b.cend(); ++cellA, ++cellB) {
        if (cellA->kind == DigitCell::Point || cellB->kind == DigitCell::Point)
            continue;
        const int digitA = cellA->kind == DigitCell::Digit ? cellA->value : 0;
        const int digitB = cellB->kind == DigitCell::Digit ? cellB->value : 0;
        if (digitA != digitB)
            return digitA < digitB ? -1 : 1;
    }
    return 0;
}

void WizardBasicOpsSubtractNumbersSolver::BuildColumns(const QString &a, const QString &b,
                                                       BasicOpsSteps &steps)
{
    DigitList top;
    DigitList bottom;
    TextToDigits(a, top);
    TextToDigits(b, bottom);
    const bool pointInPlay = AlignOperands(top, bottom);
    // Compared digit by digit, never as doubles: fifty-digit operands that
    // differ in their last digit are told apart. Equal values stay.
    reversed = CompareAligned(top, bottom) < 0;
    if (reversed)
        std::swap(top, bottom);

    const int subKind = reversed ? BasicOpsSubKind::Exchanged : BasicOpsSubKind::None;
    const BasicOpsStep setup = RowsStep(BasicOpsKind::WriteOperands, subKind, top, bottom);
    if (reversed) {
        BasicOpsStep reversal = setup;
        reversal.kind = BasicOpsKind::Reversal;
        steps.push_back(reversal);
    }
    steps.push_back(setup);

    int position = -1;
    int number = 0;
    int kind =
        pointInPlay ? BasicOpsKind::SubtractDecimalColumn : BasicOpsKind::SubtractIntegerColumn;
    // Aligned rows have the same cells, so the two walks end together.
    auto cellA = top.crbegin();
    auto cellB = bottom.crbegin();
    for (; cellA != top.crend() && cellB != bottom.crend(); ++cellA, ++cellB) {
        ++position;
        if (cellA->kind == DigitCell::Point) {
            kind = BasicOpsKind::SubtractIntegerColumn;
            continue;
        }
        ++number;
        BasicOpsStep column =
            RowsStep(kind, BasicOpsSubKind::None, DigitList{*cellA}, DigitList{*cellB});
        column.column = number;
        SubtractStep::Position(column) = position;
        steps.push_back(column);
    }
}

BasicOpsStep WizardBasicOpsSubtractNumbersSolver::CopyBorrowStep(const BasicOpsStep &step)
{
    BasicOpsStep copy = step;
    if (step.borrow)
        copy.borrow = std::make_shared<const BorrowMarks>(*step.borrow);
    return copy;
}

bool WizardBasicOpsSubtractNumbersSolver::Borrow(BasicOpsSteps &steps,
                                                 const std::vector<StepIterator> &columns,
                                                 size_t index)
{
    // The lender: the first column on the left whose digit as typed is not
    // 0. The columns end with the row, so the search cannot run past it.
    size_t lender = index + 1;
    while (lender < columns.size() && TypedDigit(columns[lender]->first) == 0)
        ++lender;
    if (lender >= columns.size())
        return false;

    BasicOpsStep &needing = *columns[index];
    int row = 0;
    const int top = SubtractStep::CurrentTop(needing, &row);
    const int position = SubtractStep::Position(needing);
    const QList<CellMark> compared{
        CellMark{row, position, top},
        CellMark{SubtractRow::Subtrahend, position, TypedDigit(needing.second)}};

    BasicOpsSteps pending;
    int kind = BasicOpsKind::FirstBorrow;
    int count = static_cast<int>(lender - index);
    for (size_t at = lender; at > index; --at, --count, kind = BasicOpsKind::FurtherBorrow) {
        BasicOpsStep &lending = *columns[at];
        BasicOpsStep &receiving = *columns[at - 1];
        auto marks = std::make_shared<BorrowMarks>();
        marks->count = count;
        marks->compared = compared;

        const int lendingAt = SubtractStep::Position(lending);
        if (kind == BasicOpsKind::FirstBorrow) {
            // The lender gives 1 of its typed digit.
            const int digit = TypedDigit(lending.first);
            marks->crossed.append(CellMark{SubtractRow::Minuend, lendingAt, digit});
            marks->written.append(CellMark{SubtractRow::FirstBorrow, lendingAt, digit - 1});
            SubtractStep::FirstBorrowValue(lending) = digit - 1;
        } else {
            // A column the chain passed through gives 1 of the 10 it got.
            const int value = SubtractStep::FirstBorrowValue(lending);
            marks->crossed.append(CellMark{SubtractRow::FirstBorrow, lendingAt, value});
            marks->written.append(CellMark{SubtractRow::SecondBorrow, lendingAt, value - 1});
            SubtractStep::SecondBorrowValue(lending) = value - 1;
        }

        const int receivingAt = SubtractStep::Position(receiving);
        if (SubtractStep::FirstBorrowValue(receiving) < 0) {
            const int digit = TypedDigit(receiving.first);
            marks->crossed.append(CellMark{SubtractRow::Minuend, receivingAt, digit});
            marks->written.append(CellMark{SubtractRow::FirstBorrow, receivingAt, digit + 10});
            SubtractStep::FirstBorrowValue(receiving) = digit + 10;
        } else {
            // It lent before: the ten goes into the row above.
            const int value = SubtractStep::FirstBorrowValue(receiving);
            marks->crossed.append(CellMark{SubtractRow::FirstBorrow, receivingAt, value});
            marks->written.append(CellMark{SubtractRow::SecondBorrow, receivingAt, value + 10});
            SubtractStep::SecondBorrowValue(receiving) = value + 10;
        }

        BasicOpsStep borrow;
        borrow.kind = kind;
        SubtractStep::SecondBorrowValue(borrow) = -1;
        SubtractStep::FirstBorrowValue(borrow) = -1;
        SubtractStep::Position(borrow) = lendingAt;
        borrow.borrow = marks;
        for (const int subKind :
             {BorrowSubKind::CrossOut, BorrowSubKind::WriteLender, BorrowSubKind::WriteReceiver}) {
            BasicOpsStep copy = CopyBorrowStep(borrow);
            copy.subKind = subKind;
            pending.push_back(copy);
        }
    }
    // The lending column first, right before the column that needed it.
    steps.splice(columns[index], pending);
    return true;
}

int WizardBasicOpsSubtractNumbersSolver::Solve(const QString &first, const QString &second,
                                               BasicOpsSteps &steps)
{
    BuildColumns(first, second, steps);
    std::vector<StepIterator> columns;
    for (auto it = steps.begin(); it != steps.end(); ++it)
        if (SubtractStep::IsColumn(*it))
            columns.push_back(it);

    DigitList result;
    int previousKind = columns.empty() ? 0 : columns.front()->kind;
    for (size_t index = 0; index < columns.size(); ++index) {
        BasicOpsStep &column = *columns[index];
        if (column.kind != previousKind) {
            result.push_front(DigitCell{DigitCell::Point, 0});
            previousKind = column.kind;
        }
        const int bottom = TypedDigit(column.second);
        if (SubtractStep::CurrentTop(column) < bottom)
            Borrow(steps, columns, index);
        // With the larger number on top a lender is always found; the
        // bound only keeps a digit that could not borrow from going below 0.
        const int digit = std::max(0, SubtractStep::CurrentTop(column) - bottom);
        column.result = DigitList{DigitCell{DigitCell::Digit, digit}};
        result.push_front(DigitCell{DigitCell::Digit, digit});
    }
    TrimLeadingZeros(result);

    // The operands in the order typed.
    const auto setup = FindStepOfKind(steps.begin(), steps.end(), BasicOpsKind::WriteOperands);
    BasicOpsStep last = RowsStep(
        BasicOpsKind::WriteResult, reversed ? BasicOpsSubKind::Exchanged : BasicOpsSubKind::None,
        reversed ? setup->second : setup->first, reversed ? setup->first : setup->second);
    last.result = result;
    steps.push_back(last);

    int index = 0;
    for (BasicOpsStep &step : steps)
        step.column = index++;
    return 0;
}

// --- The places of the columns -------------------------------------------------------------

ColumnPlace WizardBasicOpsSolver::ClassifyColumn(const BasicOpsSteps &steps,
                                                 BasicOpsSteps::const_iterator step)
{
    if (step == steps.end())
        return ColumnPlace{};
    int number = 0;
    if (step->kind == BasicOpsKind::SubtractDecimalColumn) {
        // The list runs from the right: the tenths are the last decimal column.
        for (auto it = step; it != steps.end() && it->kind != BasicOpsKind::SubtractIntegerColumn;
             ++it)
            if (it->kind == BasicOpsKind::SubtractDecimalColumn)
                ++number;
        return ColumnPlace{'D', number};
    }
    if (step->kind == BasicOpsKind::SubtractIntegerColumn) {
        for (auto it = std::make_reverse_iterator(std::next(step));
             it != steps.rend() && it->kind != BasicOpsKind::SubtractDecimalColumn; ++it)
            if (it->kind == BasicOpsKind::SubtractIntegerColumn)
                ++number;
        return ColumnPlace{'I', number};
    }
    return ColumnPlace{};
}

std::pair<ColumnPlace, ColumnPlace>
WizardBasicOpsSolver::ColumnAndLeftNeighbour(const BasicOpsSteps &steps, int position)
{
    for (auto it = steps.begin(); it != steps.end(); ++it) {
        if (!SubtractStep::IsColumn(*it) || SubtractStep::Position(*it) != position)
            continue;
        const ColumnPlace place = ClassifyColumn(steps, it);
        ColumnPlace left{'I', place.number + 1};
        if (place.letter == 'D')
            left = place.number - 1 == 0 ? ColumnPlace{'I', 1} : ColumnPlace{'D', place.number - 1};
        return {place, left};
    }
    return {ColumnPlace{}, ColumnPlace{}};
}

std::pair<ColumnPlace, ColumnPlace>
WizardBasicOpsSolver::LendingColumns(const BasicOpsSteps &steps, BasicOpsSteps::const_iterator step)
{
    std::pair<ColumnPlace, ColumnPlace> places;
    if (step == steps.end() || !step->borrow)
        return places;
    // The walk meets the column that needs the borrow first, then the
    // columns on its left up to this step's lender.
    int count = step->borrow->count;
    bool first = true;
    for (auto it = step; it != steps.end(); ++it) {
        if (!SubtractStep::IsColumn(*it))
            continue;
        if (first) {
            places.first = ClassifyColumn(steps, it);
            first = false;
            continue;
        }
        --count;
        if (count > 0) {
            places.first = ClassifyColumn(steps, it);
        } else {
            places.second = ClassifyColumn(steps, it);
            break;
        }
    }
    return places;
}

BasicOpsSteps::const_iterator
WizardBasicOpsSolver::FindColumnStep(BasicOpsSteps::const_iterator from,
                                     BasicOpsSteps::const_iterator to, int kind, int position)
{
    for (auto it = from; it != to; ++it)
        if (it->kind == kind && it->subKind == BasicOpsSubKind::None &&
            (position == -1 || SubtractStep::Position(*it) == position))
            return it;
    return to;
}
