// The table of a column subtraction: two rows of borrowed digits, the minuend, the subtrahend with
// its minus sign, the rule and the result, with the struck-out lending digits.
#include "wizard/basicops/WizardBasicOpsSubtractNumbersTable.h"

#include "expr/Tree_Object.h"
#include "wizard/basicops/CellPainting.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbersSolver.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <iterator>

namespace {

// One row for each SubtractRow value, 0 to 4; those values are used directly as row indexes into
// the grid.
const int kRowCount = 5;
const qreal kRuleWidth = 3.0;
const qreal kStrikeWidth = 2.0;

// Cells that were not written come back as null and are dropped here, so the callers can pass on
// any lookup and the selection lists hold only real cells.
void AppendCell(QList<CellRef> &list, Tree_Object *cell)
{
    if (cell)
        list.append(CellRef{0, 0, cell});
}

QPen LinePen(const QColor &colour, qreal width)
{
    QPen pen{QBrush(colour, Qt::SolidPattern), width};
    pen.setStyle(Qt::SolidLine);
    // A square cap runs half the pen's width past each end of the line, so the rule and the
    // strikes come out slightly longer than their coordinates.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}

} // namespace

WizardBasicOpsSubtractNumbersTable::WizardBasicOpsSubtractNumbersTable(Paper *page)
    : WizardBasicOpsTable(page)
{
}

WizardBasicOpsSubtractNumbersTable::~WizardBasicOpsSubtractNumbersTable()
{
    DeleteCells();
}

// Has to run before the steps are applied. Next comes ApplyStep in list order, then Measure, which
// needs the point's column found by the set-up step, then Layout, which needs the measured sizes.
// The table keeps a pointer to the list and iterators into it, so the list must outlive their use.
void WizardBasicOpsSubtractNumbersTable::InitGrid(BasicOpsSteps &list)
{
    steps = &list;
    // end() only fills the place here; anyApplied tells whether the iterator may be dereferenced.
    applied = list.end();
    anyApplied = false;
    // The column count comes from the first row of the list's first step. Four aligned cells, as
    // in 12.5, give five columns, column 0 being kept for the minus sign.
    const int cellCount = list.empty() ? 0 : static_cast<int>(list.front().first.size());
    Resize(kRowCount, cellCount + 1);
    pointColumn = -1;
    borrowRowsUsed = 0;
    currentStepIndex = 0;
    crossed.clear();
    written.clear();
}

// Positions count from the right and grid columns from the left. With 5 columns, position 0 is
// column 4 and position 3 is column 1; the same subtraction converts back.
int WizardBasicOpsSubtractNumbersTable::ColumnOf(int position) const
{
    return columns - 1 - position;
}

int WizardBasicOpsSubtractNumbersTable::PositionOf(int column) const
{
    return columns - 1 - column;
}

Tree_Object *WizardBasicOpsSubtractNumbersTable::CellAt(const CellMark &mark) const
{
    return Cell(mark.row, ColumnOf(mark.position));
}

// Searches the list from its start. An index of −1 matches no step, as indexes count from 0, and
// so gives end(); MarksForBorrowCell relies on that.
StepIterator WizardBasicOpsSubtractNumbersTable::StepWithIndex(int index) const
{
    if (!steps)
        return StepIterator();
    for (auto it = steps->begin(); it != steps->end(); ++it)
        if (SubtractStep::Index(*it) == index)
            return it;
    return steps->end();
}

// --- Writing the steps ---------------------------------------------------------------------

bool WizardBasicOpsSubtractNumbersTable::ApplyStep(StepIterator step)
{
    if (!steps || step == steps->end())
        return false;
    // Recorded for kinds that write no cells too, since the lookups compare a crossing's index
    // with the latest step applied, whatever its kind.
    applied = step;
    anyApplied = true;
    switch (step->kind) {
    case BasicOpsKind::WriteOperands: {
        int column = columns - 1;
        bool digitPlaced[2] = {false, false};
        // Both rows are read from their last cell leftwards in step with one grid column, so they
        // must already be aligned to equal length. The loop stops before column 0, which belongs
        // to the sign.
        auto top = step->first.crbegin();
        auto bottom = step->second.crbegin();
        for (; column >= 1 && top != step->first.crend() && bottom != step->second.crend();
             ++top, ++bottom, --column) {
            for (const int row : {int(SubtractRow::Minuend), int(SubtractRow::Subtrahend)}) {
                const DigitCell &cell = row == SubtractRow::Minuend ? *top : *bottom;
                bool &placed = digitPlaced[row - SubtractRow::Minuend];
                // Cells that are neither a digit nor a point leave the grid empty. A point is
                // written only once its own row has a digit to the right of it, so a row with
                // nothing but fillers after the point shows none; the other row can still set
                // pointColumn.
                if (cell.kind == DigitCell::Digit) {
                    SetDigit(row, column, cell.value);
                    placed = true;
                } else if (cell.kind == DigitCell::Point && placed) {
                    SetPoint(row, column);
                    pointColumn = column;
                }
            }
        }
        SetSign(SubtractRow::Subtrahend, 0, QStringLiteral("-"));
        break;
    }
    case BasicOpsKind::SubtractDecimalColumn:
    case BasicOpsKind::SubtractIntegerColumn: {
        const int column = ColumnOf(SubtractStep::Position(*step));
        // A column step without a result cell writes 0.
        const int digit = step->result.empty() ? 0 : step->result.front().value;
        SetDigit(SubtractRow::Result, column, digit);
        // The last decimal column: the result's point follows on its left.
        if (step->kind == BasicOpsKind::SubtractDecimalColumn) {
            // Borrow steps may stand between two column steps and are skipped. In 5.2 − 1.7 the
            // tenths are followed by the borrow-free units, an integer column, so the point goes
            // into the grid column just left of the tenths.
            auto next = std::next(step);
            while (next != steps->end() && !SubtractStep::IsColumn(*next))
                ++next;
            if (next != steps->end() && next->kind == BasicOpsKind::SubtractIntegerColumn)
                SetPoint(SubtractRow::Result, column - 1);
        }
        break;
    }
    case BasicOpsKind::FirstBorrow:
    case BasicOpsKind::FurtherBorrow: {
        if (!step->borrow)
            break;
        const BorrowMarks &marks = *step->borrow;
        const int index = SubtractStep::Index(*step);
        // Only the lender is struck out, although the marks also hold the receiver's old digit. In
        // 52 − 17 this strikes the 5.
        if (step->subKind == BorrowSubKind::CrossOut && !marks.crossed.isEmpty()) {
            const CellMark &mark = marks.crossed.front();
            crossed.append(TableMark{index, mark.row, mark.position, mark.value});
        } else if ((step->subKind == BorrowSubKind::WriteLender ||
                    step->subKind == BorrowSubKind::WriteReceiver) &&
                   marks.written.size() == 2) {
            // Entry 0 is the lender's new digit and entry 1 the receiver's, hence the check for
            // exactly two. In 52 − 17 the first step writes 4 over the 5, the second 12 over the
            // 2.
            const CellMark &mark =
                marks.written.at(step->subKind == BorrowSubKind::WriteLender ? 0 : 1);
            written.append(TableMark{index, mark.row, mark.position, mark.value});
            // A received ten shows whole: 12, not 2.
            SetDigit(mark.row, ColumnOf(mark.position), mark.value);
            // Row 1 gives 2 − 1 = 1 and row 0 gives 2 − 0 = 2. The maximum keeps the count from
            // falling when a later borrow uses only the lower row.
            borrowRowsUsed = std::max(borrowRowsUsed, SubtractRow::Minuend - mark.row);
        }
        break;
    }
    default:
        break;
    }
    return true;
}

// --- Measuring and placing -----------------------------------------------------------------

void WizardBasicOpsSubtractNumbersTable::Measure()
{
    // Runs first because the loop below then replaces the column widths. Digit columns get the
    // fixed width whatever they hold, so a received 12 does not push its neighbours apart.
    MeasureCells(kColumnWidth);
    for (int column = 0; column < columns && column < columnWidths.size(); ++column) {
        int width = kColumnWidth;
        if (column == 0) {
            // The sign column is as wide as its sign, and 0 wide while neither row has a cell
            // there.
            const Tree_Object *sign = Cell(SubtractRow::Subtrahend, 0);
            if (!sign)
                sign = Cell(SubtractRow::Minuend, 0);
            width = sign ? sign->rect.width() : 0;
        } else if (column == pointColumn) {
            // The point's column shrinks to the point itself, but keeps the full width when the
            // minuend has no point of its own.
            const Tree_Object *point = Cell(SubtractRow::Minuend, column);
            width = point ? point->rect.width() : kColumnWidth;
        }
        columnWidths[column] = width;
    }
}

void WizardBasicOpsSubtractNumbersTable::Layout()
{
    left = kLeft;
    // value() gives 0 for a row that has not been measured, so an index outside the list does no
    // harm.
    const auto h = [this](int row) { return rowHeights.value(row); };
    // Borrowed digits push the table up, not the operands down.
    int y0 = kOperandsY;
    top = kOperandsY;
    if (borrowRowsUsed > 0) {
        y0 = kOperandsY - h(SubtractRow::Minuend);
        top = y0 - h(SubtractRow::SecondBorrow);
    }
    // Each x lies half of the left column and half of the right one further on, the distance
    // between column middles. Widths of 10, 24 and 24 give 0, 17 and 41.
    QList<int> x;
    for (int column = 0; column < columns; ++column) {
        if (column == 0)
            x.append(0);
        else
            x.append(x.back() + columnWidths.value(column - 1) / 2 +
                     columnWidths.value(column) / 2);
    }
    // Row 0 already ends at y0, so heights are added only from row 1 on. Each cell is then raised
    // by its row's depth from that bottom line.
    int bottom = y0;
    for (int row = 0; row < rows; ++row) {
        if (row > 0)
            bottom += h(row);
        for (int column = 0; column < columns; ++column)
            if (Tree_Object *cell = Cell(row, column))
                cell->MoveTo(kLeft + x.at(column), bottom - rowDepths.value(row));
    }
}

int WizardBasicOpsSubtractNumbersTable::RuleY() const
{
    int sum = 0;
    for (const int height : rowHeights)
        sum += height;
    // What remains is 300 plus the heights of the minuend and subtrahend rows. Heights of 20, 20,
    // 30, 30 and 30 give 300 + 130 − 20 − 20 − 30 = 360, so the borrow rows do not move the rule.
    return kOperandsY + sum - rowHeights.value(SubtractRow::SecondBorrow) -
           rowHeights.value(SubtractRow::FirstBorrow) - rowHeights.value(SubtractRow::Result);
}

// --- Painting --------------------------------------------------------------------------------

bool WizardBasicOpsSubtractNumbersTable::Pending(bool onScreen, int stepIndex) const
{
    // The comparison is strict, so the explained step's own cells keep their colours. Off screen
    // nothing is grey, and an index of −1 is never pending.
    return onScreen && explaining && stepIndex > currentStepIndex;
}

StepIterator WizardBasicOpsSubtractNumbersTable::ResultStepOfColumn(int column) const
{
    if (!steps)
        return StepIterator();
    // The kind must match as well as the position, so the side of the point is settled first;
    // without a point each column is an integer one.
    const int kind = pointColumn >= 0 && column >= pointColumn
                         ? BasicOpsKind::SubtractDecimalColumn
                         : BasicOpsKind::SubtractIntegerColumn;
    const auto found = WizardBasicOpsSolver::FindColumnStep(steps->cbegin(), steps->cend(), kind,
                                                            PositionOf(column));
    // The search works on const iterators while callers need a mutable one, so the distance from
    // the start is walked again; a failed search ends at end().
    return std::next(steps->begin(), std::distance(steps->cbegin(), found));
}

void WizardBasicOpsSubtractNumbersTable::Paint(QPainter *painter, bool onScreen, int dx, int dy)
{
    if (!painter)
        return;
    painter->save();
    // The offset applies only off screen; on screen dx and dy are ignored and the cells' own page
    // coordinates are used.
    if (!onScreen)
        painter->translate(dx, dy);
    painter->setPen(LinePen(Qt::blue, kRuleWidth));
    const int ruleY = RuleY();
    painter->drawLine(kLeft, ruleY, kLeft + Width(), ruleY);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Tree_Object *cell = Cell(row, column);
            if (!cell)
                continue;
            const int position = PositionOf(column);
            if (row == SubtractRow::SecondBorrow || row == SubtractRow::FirstBorrow) {
                if (Pending(onScreen, WritingStep(row, position)))
                    PaintCarryGrey(cell, painter);
                else
                    PaintCarry(cell, painter);
            } else if (row == SubtractRow::Subtrahend && column == 0) {
                PaintSign(cell, painter);
            } else if (row == SubtractRow::Result) {
                const StepIterator step = ResultStepOfColumn(column);
                // The result's point has no column step to compare with, so it is grey on screen
                // for as long as an explanation is running, whichever step is current.
                const bool pending =
                    column == pointColumn
                        ? onScreen && explaining
                        : step != steps->end() && Pending(onScreen, SubtractStep::Index(*step));
                if (pending)
                    PaintCellGrey(cell, painter);
                else
                    cell->Paint(painter);
            } else {
                cell->Paint(painter);
            }
        }
    }
    // Drawn after the cells so that the strikes lie on top of the digits.
    PaintStrikes(painter, onScreen);
    painter->restore();
}

void WizardBasicOpsSubtractNumbersTable::PaintStrikes(QPainter *painter, bool onScreen)
{
    for (const TableMark &mark : crossed) {
        const Tree_Object *cell = Cell(mark.row, ColumnOf(mark.position));
        // The strike takes its height from the struck digit but its left and right ends from the
        // minuend digit below, so strikes in one column line up across the rows.
        const Tree_Object *minuend = Cell(SubtractRow::Minuend, ColumnOf(mark.position));
        if (!cell || !minuend)
            continue;
        painter->setPen(LinePen(
            Pending(onScreen, mark.stepIndex) ? QColor(Qt::gray) : QColor(Qt::red), kStrikeWidth));
        const int leftX = minuend->rect.left();
        const int rightX = minuend->rect.right();
        const int topY = cell->rect.top();
        const int bottomY = cell->rect.bottom();
        // Both strikes fall from upper right to lower left and differ only in their insets. A
        // minuend digit from x 100 to 115 is struck from 110 to 101.
        if (mark.row == SubtractRow::Minuend)
            painter->drawLine(rightX - 5, topY + 2, leftX + 1, bottomY - 4);
        else
            painter->drawLine(rightX - 4, topY + 4, leftX + 2, bottomY - 2);
    }
}

// --- Which step a cell belongs to ------------------------------------------------------------

bool WizardBasicOpsSubtractNumbersTable::CrossingStep(int row, int position, int *stepIndex) const
{
    // Row and position together name a digit, so a column's minuend digit and the borrowed digit
    // above it are told apart.
    for (const TableMark &mark : crossed) {
        if (mark.row == row && mark.position == position) {
            if (stepIndex)
                *stepIndex = mark.stepIndex;
            return true;
        }
    }
    if (stepIndex)
        *stepIndex = -1;
    return false;
}

int WizardBasicOpsSubtractNumbersTable::WritingStep(int row, int position) const
{
    for (const TableMark &mark : written)
        if (mark.row == row && mark.position == position)
            return mark.stepIndex;
    return -1;
}

QRect WizardBasicOpsSubtractNumbersTable::OperandsRect() const
{
    return WizardBasicOpsTable::OperandsRect(SubtractRow::Minuend, SubtractRow::Subtrahend);
}

std::unique_ptr<StepMarks> WizardBasicOpsSubtractNumbersTable::MarksAt(int x, int y)
{
    if (!steps)
        return nullptr;
    for (int row = 0; row < rows; ++row) {
        for (int column = columns - 1; column >= 1; --column) {
            // The point and the sign have no step of their own. A click on either among the
            // operands falls through to the rectangle test below and selects the set-up step.
            if (column == pointColumn)
                continue;
            Tree_Object *cell = Cell(row, column);
            if (!cell || !cell->rect.contains(x, y))
                continue;
            markedRow = row;
            markedColumn = column;
            std::unique_ptr<StepMarks> marks;
            if (row == SubtractRow::Result)
                marks = MarksForResultCell(column);
            else if (row == SubtractRow::Minuend || row == SubtractRow::Subtrahend)
                marks = MarksForOperandCell(row, column);
            else
                marks = MarksForBorrowCell(row, column);
            // Moves the grey boundary to the clicked cell's step; when no step was found, the
            // former one stays.
            if (marks && marks->step != steps->end())
                currentStepIndex = SubtractStep::Index(*marks->step);
            return marks;
        }
    }
    if (OperandsRect().contains(x, y))
        return MarksForSetupStep();
    return nullptr;
}

std::unique_ptr<StepMarks> WizardBasicOpsSubtractNumbersTable::MarksForSetupStep()
{
    if (!steps)
        return nullptr;
    StepIterator setup = steps->begin();
    // An exchange of the operands puts its own step in front, so the set-up is then the second
    // step.
    if (setup != steps->end() && setup->kind == BasicOpsKind::Reversal)
        ++setup;
    auto marks = std::make_unique<StepMarks>(0, 0, nullptr, setup);
    if (setup != steps->end())
        currentStepIndex = SubtractStep::Index(*setup);
    for (const int row : {int(SubtractRow::Minuend), int(SubtractRow::Subtrahend)})
        for (int column = 1; column < columns; ++column)
            AppendCell(marks->marked, Cell(row, column));
    return marks;
}

std::unique_ptr<StepMarks> WizardBasicOpsSubtractNumbersTable::MarksForResultCell(int column)
{
    auto marks = std::make_unique<StepMarks>(0, 0, Cell(SubtractRow::Result, column),
                                             ResultStepOfColumn(column));
    // The minuend digit as it stands last, then the subtrahend digit.
    for (const int row : {int(SubtractRow::SecondBorrow), int(SubtractRow::FirstBorrow),
                          int(SubtractRow::Minuend)}) {
        if (Tree_Object *cell = Cell(row, column)) {
            AppendCell(marks->operands, cell);
            break;
        }
    }
    AppendCell(marks->operands, Cell(SubtractRow::Subtrahend, column));
    return marks;
}

// Expects steps to be set. New digits whose step has not been applied yet have no cell and are
// left out.
void WizardBasicOpsSubtractNumbersTable::AddBorrowCells(StepMarks &marks, bool withWritten) const
{
    if (marks.step == steps->end() || !marks.step->borrow)
        return;
    const BorrowMarks &borrow = *marks.step->borrow;
    if (withWritten)
        for (const CellMark &mark : borrow.written)
            AppendCell(marks.marked, CellAt(mark));
    for (const CellMark &mark : borrow.compared)
        AppendCell(marks.operands, CellAt(mark));
}

std::unique_ptr<StepMarks> WizardBasicOpsSubtractNumbersTable::MarksForOperandCell(int row,
                                                                                   int column)
{
    int crossing = -1;
    // A struck minuend digit answers with the borrow that struck it, provided that step is not
    // beyond the last applied one. anyApplied is tested before applied is dereferenced; other
    // operand digits lead to the set-up step.
    if (row != SubtractRow::Subtrahend && anyApplied &&
        CrossingStep(row, PositionOf(column), &crossing) &&
        crossing <= SubtractStep::Index(*applied)) {
        auto marks = std::make_unique<StepMarks>(0, 0, Cell(row, column), StepWithIndex(crossing));
        AddBorrowCells(*marks, true);
        return marks;
    }
    return MarksForSetupStep();
}

std::unique_ptr<StepMarks> WizardBasicOpsSubtractNumbersTable::MarksForBorrowCell(int row,
                                                                                  int column)
{
    const int position = PositionOf(column);
    int index = -1;
    // A borrowed digit that was itself struck later belongs to that later borrow, such as the 10
    // in 502 − 17 that lends and becomes 9. Otherwise the step that wrote it is used.
    if (!CrossingStep(row, position, &index) || !anyApplied ||
        index > SubtractStep::Index(*applied))
        index = WritingStep(row, position);
    auto marks = std::make_unique<StepMarks>(0, 0, nullptr, StepWithIndex(index));
    // The lending digit goes into the selection first, ahead of the new digits that AddBorrowCells
    // appends.
    if (marks->step != steps->end() && marks->step->borrow &&
        !marks->step->borrow->crossed.isEmpty())
        AppendCell(marks->marked, CellAt(marks->step->borrow->crossed.front()));
    AddBorrowCells(*marks, true);
    return marks;
}

Tree_Object *WizardBasicOpsSubtractNumbersTable::StepCell(StepIterator step)
{
    if (!steps || step == steps->end())
        return nullptr;
    int row = rows;
    int column = 0;
    switch (step->kind) {
    case BasicOpsKind::WriteOperands:
        row = SubtractRow::Minuend;
        // Walks left from the last column to the first minuend cell that exists, as the minuend
        // may be empty in the rightmost places.
        for (column = columns - 1; column >= 1 && !Cell(row, column); --column) {
        }
        break;
    case BasicOpsKind::SubtractDecimalColumn:
    case BasicOpsKind::SubtractIntegerColumn:
        row = SubtractRow::Result;
        column = ColumnOf(SubtractStep::Position(*step));
        break;
    case BasicOpsKind::FirstBorrow:
    case BasicOpsKind::FurtherBorrow:
        if (!step->borrow || step->borrow->crossed.isEmpty())
            return nullptr;
        row = step->borrow->crossed.front().row;
        column = ColumnOf(step->borrow->crossed.front().position);
        break;
    default:
        return nullptr;
    }
    Tree_Object *cell = Cell(row, column);
    if (!cell)
        return nullptr;
    // The marked cell and current step change only once a cell is found, so a call that returns
    // null leaves them as they were.
    markedRow = row;
    markedColumn = column;
    currentStepIndex = SubtractStep::Index(*step);
    return cell;
}
