// The table of a long multiplication: carries, the multiplicand over the multiplier with the sign,
// the partial products, their sum, the decimal point and the two rules.
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersTable.h"

#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "wizard/basicops/CellPainting.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// A point's column is this narrow, and the columns beside it stand this
// far from it.
const int kPointColumnWidth = 3;
const int kPointGap = 5;
// The rules reach this far past the last column.
const int kRuleOverhang = 6;
const int kRuleWidth = 2;
const int kSignColumn = 1;

// Counts the digits alone and passes over a decimal point, so "2.5" gives 2. ApplyStep sizes the
// grid from this count, since a point in the multiplier has no partial product of its own.
int DigitCount(const DigitList &cells)
{
    int count = 0;
    for (const DigitCell &cell : cells)
        if (cell.kind == DigitCell::Digit)
            ++count;
    return count;
}

QPen RulePen(const QColor &colour)
{
    QPen pen(colour);
    pen.setWidth(kRuleWidth);
    pen.setStyle(Qt::SolidLine);
    // A square cap makes the painted rule reach half the pen's width past both ends of the line.
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}

} // namespace

WizardBasicOpsMultiplyNumbersTable::WizardBasicOpsMultiplyNumbersTable(Paper *page)
    : WizardBasicOpsTable(page)
{
    left = kLeft;
    top = kTop;
}

WizardBasicOpsMultiplyNumbersTable::~WizardBasicOpsMultiplyNumbersTable()
{
    DeleteCells();
}

// Decides by the type of the cell's root node. A null cell gives false, and so does a null root,
// because dynamic_cast of a null pointer gives null. MeasureCells, Layout and Paint all tell
// points from digits through this test.
bool WizardBasicOpsMultiplyNumbersTable::IsPointCell(const Tree_Object *cell)
{
    return cell && dynamic_cast<const Literal_Comma *>(cell->root) != nullptr;
}

int WizardBasicOpsMultiplyNumbersTable::LastRow() const
{
    return rows - 1;
}

// Writes the number from its last cell leftwards, starting at place.total. After each cell it
// steps left past the point columns of other numbers but stops at ownPoint, where this number's
// own point goes. With total 8, pointA 5 and pointB 7, the multiplicand 1.25 puts 5 in column 8,
// passes over 7, then puts 2 in 6, the point in 5 and 1 in 4.
void WizardBasicOpsMultiplyNumbersTable::FillOperand(int row, const DigitList &cells, int ownPoint)
{
    int column = place.total;
    for (auto cell = cells.crbegin(); cell != cells.crend(); ++cell) {
        if (cell->kind == DigitCell::Point)
            SetPoint(row, column);
        else
            SetDigit(row, column, cell->value);
        --column;
        while (column > 0 && column != ownPoint && place.IsPointColumn(column))
            --column;
    }
}

bool WizardBasicOpsMultiplyNumbersTable::ApplyStep(const BasicOpsStep &step)
{
    switch (step.kind) {
    case BasicOpsKind::WriteOperands: {
        // The columns have to be known before Resize and FillOperand, which both read place. This
        // step therefore comes before all others, which write into the grid at the cell places
        // they carry.
        place = MultiplyPointColumns(step.first, step.second);
        const int m = DigitCount(step.second);
        // For m digits the rows are the carries, two operands, m partial products and the sum, so
        // m + 4: a two-digit multiplier gets 6 rows. One digit needs no sum, which leaves 4. The
        // extra column is the empty column 0.
        Resize(m > 1 ? m + 4 : 4, place.total + 1);
        // The same steps are applied more than once to one table, so rules left from an earlier
        // run must go before new ones are appended.
        lineRows.clear();
        lineStarts.clear();
        FillOperand(MultiplicandRow, step.first, place.pointA);
        FillOperand(MultiplierRow, step.second, place.pointB);
        SetSign(MultiplierRow, kSignColumn, QStringLiteral("x"));
        lineRows.append(MultiplierRow);
        return true;
    }
    case BasicOpsKind::PartialProductDigit:
        SetDigit(step.cellRow, step.cellColumn, step.extra4);
        if (step.carryOut > 0) {
            // The last digit's carry leads the partial product; the
            // others wait above the next multiplicand digit.
            if (step.extra1 == 2)
                SetDigit(step.cellRow, step.extra2, step.carryOut);
            else
                SetDigit(CarryRow, step.extra2, step.carryOut);
        }
        return true;
    case BasicOpsKind::StartSum:
        // This makes the second entry of lineRows, and PaintRules relies on that order. The rule
        // has no start point until Layout runs again, so it is not painted before then.
        lineRows.append(step.cellRow);
        return true;
    case BasicOpsKind::ClearCarries:
        ClearCarryRow();
        return false;
    case BasicOpsKind::SumDigit:
        if (step.extra3 == DigitCell::Point) {
            SetPoint(step.cellRow, step.cellColumn);
            return true;
        }
        SetDigit(step.cellRow, step.cellColumn, step.extra4);
        // The leftmost column is written whole: a total of 14 puts 4 in the step's cell and its
        // tens digit 1 in the same row at extra2, instead of in the carry row.
        if (step.extra1 == 2)
            SetDigit(step.cellRow, step.extra2, step.carryOut);
        else if (step.carryOut > 0)
            SetDigit(CarryRow, step.extra2, step.carryOut);
        return true;
    default:
        return false;
    }
}

// Sizes come only from the cells present, so this has to run while the grid holds the finished
// table; a column that is empty at that moment gets width 0. One point anywhere in a column fixes
// its width at kPointColumnWidth, whatever else stands there.
void WizardBasicOpsMultiplyNumbersTable::MeasureCells()
{
    columnWidths.clear();
    rowHeights.clear();
    rowDepths.clear();
    for (int column = 0; column < columns; ++column) {
        int width = 0;
        bool point = false;
        for (int row = 0; row < rows; ++row) {
            const Tree_Object *cell = Cell(row, column);
            if (!cell)
                continue;
            point = point || IsPointCell(cell);
            width = std::max(width, cell->rect.width());
        }
        columnWidths.append(point ? kPointColumnWidth : width);
    }
    for (int row = 0; row < rows; ++row) {
        int height = kMinRowHeight;
        int depth = kMinRowDepth;
        // Column 0 never holds a cell, so the heights start at column 1.
        for (int column = 1; column < columns; ++column) {
            if (const Tree_Object *cell = Cell(row, column)) {
                height = std::max(height, cell->rect.height());
                depth = std::max(depth, FrameInnerHeight(*cell));
            }
        }
        rowHeights.append(height);
        rowDepths.append(depth);
    }
}

void WizardBasicOpsMultiplyNumbersTable::Layout()
{
    // A column gets the narrow spacing only if it was measured with a point in it and place also
    // names it as a point column. The range check lets the loop below ask about column - 1 when
    // column is 0.
    const auto isPointColumn = [this](int column) {
        return column >= 0 && column < columnWidths.size() &&
               columnWidths.at(column) == kPointColumnWidth && place.IsPointColumn(column);
    };
    int bottom = top;
    for (int row = 0; row < rows; ++row) {
        bottom += rowHeights.value(row);
        const int baseline = bottom - rowDepths.value(row);
        int x = 0;
        for (int column = 0; column < columns; ++column) {
            const int width = columnWidths.value(column);
            // x moves half a width before a cell and half a width after it, while a point column
            // and the column after it are each reached by kPointGap instead. Widths 10, 3 and 10
            // with the point in the middle give x = 5, 15 and 20.
            x += isPointColumn(column) || isPointColumn(column - 1) ? kPointGap : width / 2;
            Tree_Object *cell = Cell(row, column);
            if (cell) {
                cell->MoveTo(left + x, baseline);
                // Rows below the multiplier hold only the product's point, so the operands' points
                // do not count here. Without such a cell pointOffset keeps its last value, and the
                // offset found in the finished table outlives the deletion of its cells.
                if (row > MultiplierRow && IsPointCell(cell))
                    pointOffset = x;
            }
            if (!isPointColumn(column))
                x += width / 2;
        }
    }
    lineStarts.clear();
    for (const int row : lineRows) {
        int y = top;
        // Adds the heights down to and including the rule's row; the rule then stands 2 pixels
        // above that row's bottom edge.
        for (int each = 0; each <= row && each < rowHeights.size(); ++each)
            y += rowHeights.at(each);
        lineStarts.append(QPoint(left, y - 2));
    }
}

// Counts in units of the carry row's height, not in the measured heights of the single rows. With
// h = 26, rows 1 and 2 both give 104, so things placed for either operand land at the same height,
// and row 3 gives 130. Before anything is measured, kMinRowHeight stands in for h.
int WizardBasicOpsMultiplyNumbersTable::RowBottom(int row) const
{
    const int h = rowHeights.value(CarryRow, kMinRowHeight);
    if (row < 0)
        return h;
    return (row + 2) * h + (row == MultiplicandRow ? h : 0);
}

int WizardBasicOpsMultiplyNumbersTable::Height(int n)
{
    return RowBottom(n);
}

int WizardBasicOpsMultiplyNumbersTable::PointOffset() const
{
    return pointOffset;
}

int WizardBasicOpsMultiplyNumbersTable::ExtraValue()
{
    return PointOffset();
}

void WizardBasicOpsMultiplyNumbersTable::DeleteCells()
{
    // The grid keeps its size: only the cells go.
    const int rowCount = rows;
    // Both sizes are read before the base call, so that Resize restores the same empty grid
    // whatever that call leaves in rows and columns.
    const int columnCount = columns;
    WizardBasicOpsTable::DeleteCells();
    Resize(rowCount, columnCount);
    lineRows.clear();
    lineStarts.clear();
}

void WizardBasicOpsMultiplyNumbersTable::ClearCarryRow()
{
    if (cells.empty())
        return;
    // Resetting the cells instead of removing them keeps the row's length, so later carries can
    // still be placed by column number.
    for (auto &cell : cells.front())
        cell.reset();
}

Tree_Object *WizardBasicOpsMultiplyNumbersTable::PlaceCarry(int value, int column)
{
    return SetDigit(CarryRow, column, value);
}

// The first rule stays black. With two partial products the second one runs under row 4: it is
// grey while a step in rows 1 to 4 is explained and black once the sum in row 5 is.
void WizardBasicOpsMultiplyNumbersTable::PaintRules(QPainter *painter, bool explained)
{
    const int right = left + Width() + kRuleOverhang;
    for (int index = 0; index < lineStarts.size(); ++index) {
        const QPoint start = lineStarts.at(index);
        // The second rule comes with the sum, after every partial product.
        const bool later = explained && index > 0 && markedRow <= lineRows.value(index);
        painter->setPen(RulePen(later ? QColor(Qt::gray) : QColor(Qt::black)));
        painter->drawLine(start.x(), start.y(), right, start.y());
    }
}

void WizardBasicOpsMultiplyNumbersTable::Paint(QPainter *painter, bool onScreen, int dx, int dy)
{
    if (!painter)
        return;
    painter->save();
    if (!onScreen)
        painter->translate(dx, dy);
    // Grey belongs to the screen only: painted elsewhere, the table shows its normal colours even
    // while a popup is open.
    const bool explained = explaining && onScreen;
    const bool operandsExplained = markedRow == MultiplicandRow || markedRow == MultiplierRow;
    // The point step explains the whole sum row.
    const bool pointExplained =
        markedRow == LastRow() && IsPointCell(Cell(markedRow, markedColumn));
    // Columns are visited from left to right, so the first carry met is the leftmost.
    bool firstCarry = true;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Tree_Object *cell = Cell(row, column);
            if (!cell)
                continue;
            if (row == CarryRow) {
                if (!explaining) {
                    // The newest carry is the leftmost one.
                    if (firstCarry)
                        PaintCarryRed(cell, painter);
                    else
                        PaintCarry(cell, painter);
                    // While a popup is open no carry is red. Those left of the explained column
                    // are grey, and all of them are when an operand is explained.
                    firstCarry = false;
                } else if (explained && (operandsExplained || column < markedColumn)) {
                    PaintCarryGrey(cell, painter);
                } else {
                    PaintCarry(cell, painter);
                }
                continue;
            }
            if (row == MultiplierRow && column == kSignColumn) {
                PaintSign(cell, painter);
                continue;
            }
            // Cells written after the explained step are grey: the rows
            // below it, and left of it in its own row.
            bool later = false;
            if (explained && row > MultiplierRow) {
                if (row > markedRow)
                    later = true;
                else if (row == markedRow)
                    later = column < markedColumn && !pointExplained;
            }
            if (later)
                PaintCellGrey(cell, painter);
            else
                cell->Paint(painter);
        }
    }
    PaintRules(painter, explained);
    painter->restore();
}
