// The table of a column addition: the carries, the two operands with the "+", the rule and the
// result.
#include "wizard/basicops/WizardBasicOpsAddNumbersTable.h"

#include "expr/Tree_Object.h"
#include "wizard/basicops/CellPainting.h"

#include <QPainter>
#include <QPen>

#include <iterator>

namespace {

// Fills and draws the grid of a written addition, one solver step at a time, from the last column
// to the left. Build has to run first: it sizes the grid and sets the shared cursor currentColumn
// to the last column, which ApplyStep then fills and moves. A carry lands one column ahead of the
// digit that caused it and sets carryShown, which Layout and RuleY use to shift the table up.
// Layout works from the sizes found by MeasureCells, and Paint picks the look of a cell from the
// cursor and the marked step.
enum Row : int { CarryRow = 0, FirstRow = 1, SecondRow = 2, ResultRow = 3, RowCount = 4 };

const int kRuleWidth = 3;

bool IsColumnStep(const BasicOpsStep &step)
{
    return step.kind == BasicOpsKind::DecimalColumn || step.kind == BasicOpsKind::IntegerColumn;
}

} // namespace

WizardBasicOpsAddNumbersTable::WizardBasicOpsAddNumbersTable(Paper *page)
    : WizardBasicOpsTable(page)
{
}

WizardBasicOpsAddNumbersTable::~WizardBasicOpsAddNumbersTable()
{
    DeleteCells();
}

void WizardBasicOpsAddNumbersTable::Build(const BasicOpsSteps &steps)
{
    int columnCount = 1;
    if (!steps.empty())
        columnCount += static_cast<int>(steps.front().first.size());
    // A leading sum such as 9 + 1 = 10 comes as one result cell, so a value above 9 tells that its
    // tens digit needs a column of its own.
    for (const BasicOpsStep &step : steps)
        if (step.kind == BasicOpsKind::WriteResult && !step.result.empty() &&
            step.result.front().value > 9)
            ++columnCount;
    Resize(RowCount, columnCount);
    currentColumn = columns - 1;
    pointColumn = -1;
    carryShown = false;
}

void WizardBasicOpsAddNumbersTable::FillOperands(const BasicOpsStep &step)
{
    int column = columns - 1;
    auto a = step.first.crbegin();
    auto b = step.second.crbegin();
    // Filler and point cells use up a column as digits do: the four cells of 1.25 land in columns
    // 1 to 4, with the point in column 2.
    for (; a != step.first.crend() && b != step.second.crend(); ++a, ++b, --column) {
        for (const auto &[cell, row] :
             {std::make_pair(*a, FirstRow), std::make_pair(*b, SecondRow)}) {
            if (cell.kind == DigitCell::Digit) {
                SetDigit(row, column, cell.value);
            } else if (cell.kind == DigitCell::Point) {
                SetPoint(row, column);
                pointColumn = column;
            }
        }
    }
    SetSign(SecondRow, 0, QStringLiteral("+"));
}

void WizardBasicOpsAddNumbersTable::PlacePointBefore(const BasicOpsSteps &steps,
                                                     BasicOpsSteps::const_iterator step)
{
    // The last column right of the point: the point follows its digit.
    const auto next = std::next(step);
    if (step->kind == BasicOpsKind::DecimalColumn && next != steps.end() &&
        next->kind == BasicOpsKind::IntegerColumn) {
        // The point has its own column: after a digit in column 3 it goes to column 2, and a later
        // decrement in ApplyStep steps past it to column 1.
        --currentColumn;
        SetPoint(ResultRow, currentColumn);
    }
}

bool WizardBasicOpsAddNumbersTable::ApplyStep(const BasicOpsSteps &steps,
                                              BasicOpsSteps::const_iterator step)
{
    if (step == steps.end())
        return false;
    if (step->kind == BasicOpsKind::WriteOperands) {
        FillOperands(*step);
        return true;
    }
    if (!IsColumnStep(*step))
        return false;
    switch (step->subKind) {
    case BasicOpsSubKind::ColumnWithoutCarry:
    case BasicOpsSubKind::ColumnWithCarry: {
        const int value = step->result.empty() ? 0 : step->result.front().value;
        // Only the leftmost column's sum has two digits.
        const int low = value > 9 ? value % 10 : value;
        const int high = value > 9 ? value / 10 : 0;
        SetDigit(ResultRow, currentColumn, low);
        // A sum of 12 writes 2 here and 1 one column further left, the column that Build added.
        if (high > 0) {
            --currentColumn;
            SetDigit(ResultRow, currentColumn, high);
        }
        PlacePointBefore(steps, step);
        // After a sum with a carry the cursor stays, because the CarryRepeat step still places the
        // carry relative to this column.
        if (step->subKind == BasicOpsSubKind::ColumnWithoutCarry)
            --currentColumn;
        return true;
    }
    case BasicOpsSubKind::CarryRepeat:
        // Must come before the carry is written: once the cursor stands on the point's column,
        // currentColumn - 1 is the next digit column and not the point.
        PlacePointBefore(steps, step);
        if (step->carryOut > 0) {
            SetDigit(CarryRow, currentColumn - 1, step->carryOut);
            carryShown = true;
        }
        --currentColumn;
        return true;
    default:
        return false;
    }
}

void WizardBasicOpsAddNumbersTable::MeasureCells()
{
    WizardBasicOpsTable::MeasureCells(kEmptyColumnWidth);
}

void WizardBasicOpsAddNumbersTable::Layout()
{
    left = kLeft;
    top = kTop - (carryShown && rowHeights.size() > FirstRow ? rowHeights.at(FirstRow) : 0);
    // Neighbouring offsets differ by half of each column's width: widths 18, 20 and 24 give 0, 19
    // and 41.
    QList<int> x;
    for (int column = 0; column < columns; ++column) {
        const int width = column < columnWidths.size() ? columnWidths.at(column) : 0;
        if (column == 0)
            x.append(0);
        else
            x.append(x.back() + columnWidths.value(column - 1) / 2 + width / 2);
    }
    int bottom = top;
    for (int row = 0; row < rows; ++row) {
        bottom += rowHeights.value(row);
        for (int column = 0; column < columns; ++column)
            if (Tree_Object *cell = Cell(row, column))
                cell->MoveTo(kLeft + x.at(column), bottom - rowDepths.value(row));
    }
}

int WizardBasicOpsAddNumbersTable::RuleY() const
{
    int sum = 0;
    for (const int height : rowHeights)
        sum += height;
    // Without a carry, row heights 30, 30, 30 and 30 put the rule at 250 + 120 - 30 = 310, the
    // lower edge of the second operand.
    return kTop + sum - rowHeights.value(ResultRow) - (carryShown ? rowHeights.value(CarryRow) : 0);
}

void WizardBasicOpsAddNumbersTable::Paint(QPainter *painter, bool onScreen, int dx, int dy)
{
    if (!painter)
        return;
    painter->save();
    if (!onScreen)
        painter->translate(dx, dy);
    QPen rule(Qt::blue);
    rule.setWidth(kRuleWidth);
    rule.setStyle(Qt::SolidLine);
    rule.setCapStyle(Qt::SquareCap);
    rule.setJoinStyle(Qt::BevelJoin);
    painter->setPen(rule);
    const int y = RuleY();
    painter->drawLine(kLeft, y, kLeft + Width(), y);
    const bool explained = explaining && onScreen;
    // With the opening marked no column has been added yet, so the carries and the result all turn
    // grey.
    const bool operandsMarked = markedRow == FirstRow || markedRow == SecondRow;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Tree_Object *cell = Cell(row, column);
            if (!cell)
                continue;
            if (row == CarryRow) {
                // The cursor has already moved on, so the red carry is the one that goes into the
                // next sum.
                if (!explaining && column == currentColumn)
                    PaintCarryRed(cell, painter);
                else if (explained && (operandsMarked || column < markedColumn))
                    PaintCarryGrey(cell, painter);
                else
                    PaintCarry(cell, painter);
            } else if (row == SecondRow && column == 0) {
                PaintSign(cell, painter);
            } else if (row == ResultRow && explained &&
                       (operandsMarked || (markedRow == CarryRow && column == markedColumn) ||
                        column < markedColumn)) {
                // Cells left of the marked column belong to later steps; below a marked carry the
                // result digit is not worked out yet either.
                PaintCellGrey(cell, painter);
            } else {
                cell->Paint(painter);
            }
        }
    }
    painter->restore();
}
