// The long-division table on the worksheet page: the divisor, the bracket, the dividend with the
// quotient above it, and under it each quotient digit's product, rule and difference.
#include "wizard/basicops/WizardBasicOpsDivideNumbersTable.h"

#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/CellArrows.h"
#include "wizard/basicops/CellPainting.h"
#include "wizard/basicops/StepMarks.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <iterator>

namespace {

// MeasureCells gives this width to the column right after the divisor, which holds no cells and so
// would have no content to take a width from.
const int kBracketWidth = 10;
const int kPointWidth = 2;
// Columns beyond the operands for the quotient's decimals and the zeros
// appended to the dividend.
const int kSpareColumns = 20;
// The bracket's stroke stands this far right of the divisor, and the rule
// over the dividend starts there.
const int kBracketGap = 3;
const int kGreyRuleWidth = 3;

// The work rows follow from these two: the k-th quotient digit has its product in row 2k and its
// difference in row 2k + 1, so the first digit works in rows 2 and 3. Going back, row / 2 gives k
// for both.
enum Row : int { QuotientRow = 0, OperandRow = 1 };

// A digit cell's value; −1 for a point or no cell.
int DigitOf(const Tree_Object *cell)
{
    // The node's type tells a point from a digit, not its text: toInt answers 0 for text that is
    // no number, which would pass for a real zero.
    const auto *value = cell ? dynamic_cast<const Value_Object *>(cell->root) : nullptr;
    return value ? value->text.toInt() : -1;
}

// The width a cell draws: its frame, except that a point's frame counts
// its glyph as one pixel (so that a row of digits runs on after it), while
// the glyph is drawn as wide as it is. Centring that width puts the point
// between the digits of its narrow column and not on the next one.
int DrawnWidth(const Tree_Object *cell)
{
    // A cell without a root falls back to its frame's width. With a root 7 wide and a margin of 2
    // the content is 11, which wins over a narrower frame.
    const int content = cell->root ? cell->root->size.width + 2 * cell->margin : 0;
    return std::max(cell->rect.width(), content);
}

// Where a click takes a cell: its frame, or for a point the frame with
// the dot drawn right of it.
QRect HitRect(const Tree_Object *cell)
{
    QRect area = cell->rect;
    const int drawn = DrawnWidth(cell);
    if (drawn > area.width())
        area.setWidth(drawn / 2);
    return area;
}

// A zero counts as a digit and is kept; points and empty places add nothing, so callers can run
// over a whole row without testing each column.
void AppendDigit(DigitList &digits, const Tree_Object *cell)
{
    const int value = DigitOf(cell);
    if (value >= 0)
        digits.push_back(DigitCell{DigitCell::Digit, value});
}

// The point here is no decimal point but the mark between two numbers in a step's lastCells: 15
// and 85 are stored as 1 5 . 8 5. AppendDigit drops the real points, so the two can't be confused.
void AppendSeparator(DigitList &digits)
{
    digits.push_back(DigitCell{DigitCell::Point, 0});
}

// A null cell is skipped, so callers may pass the result of Cell for a place that is still blank.
void AppendCell(QList<CellRef> &list, Tree_Object *cell)
{
    if (cell)
        list.append(CellRef{0, 0, cell});
}

} // namespace

WizardBasicOpsDivideNumbersTable::WizardBasicOpsDivideNumbersTable(Paper *page)
    : WizardBasicOpsTable(page)
{
    // The sizes and rule starts worked out below are offsets from this corner; Layout, Paint and
    // the hit tests add left and top to them.
    left = kLeft;
    top = kTop;
}

WizardBasicOpsDivideNumbersTable::~WizardBasicOpsDivideNumbersTable()
{
    // In a destructor the call runs this class's own DeleteCells, so the rule lists are emptied
    // together with the cells.
    DeleteCells();
}

// --- Writing the steps --------------------------------------------------------------

bool WizardBasicOpsDivideNumbersTable::ApplyStep(const BasicOpsSteps &steps,
                                                 BasicOpsSteps::const_iterator step)
{
    if (step == steps.end())
        return false;
    // WriteOperands has to be applied first: it sizes the table and sets divisorDigits, on which
    // the later measuring and placing rest. A kind that writes nothing here, such as WriteResult,
    // answers false.
    switch (step->kind) {
    case BasicOpsKind::WriteOperands: {
        // Two rows for each quotient digit under the quotient and the operands.
        int digits = 0;
        // The size is taken from the whole list, so the list must be complete before its first
        // step is applied. The quotient's point needs no work rows and isn't counted: 25 ÷ 4 =
        // 6.25 has three digits, which makes 2 + 2 · 3 = 8 rows, the last difference standing in
        // row 7.
        for (const BasicOpsStep &each : steps)
            if (each.kind == BasicOpsKind::QuotientDigit && each.extra3 == DigitCell::Digit)
                ++digits;
        divisorDigits = static_cast<int>(step->second.size());
        Resize(2 + 2 * digits,
               divisorDigits + static_cast<int>(step->first.size()) + kSpareColumns);
        lineRows.clear();
        lineStarts.clear();
        // writeRow follows the rows as the steps go: 1 here, 2 at the first quotient digit (its
        // product), 3 at the subtraction (its difference), 4 at the second digit, and so on. It
        // serves to place the rules; digits go where their records say.
        writeRow = OperandRow;
        rowDigitCount = 0;
        int column = 0;
        for (const DigitCell &cell : step->second)
            SetDigit(OperandRow, column++, cell.value);
        // The quotient's point has a column of its own that the dividend's
        // digits pass over.
        const int quotientPoint = step->extra4;
        // Column divisorDigits stays empty for the bracket, so the dividend starts one further on:
        // with divisor 15 it begins in column 3.
        column = divisorDigits + 1;
        for (const DigitCell &cell : step->first) {
            if (cell.kind == DigitCell::Point) {
                SetPoint(OperandRow, column++);
                continue;
            }
            // Zero means that the quotient has no point. The test for the dividend's own point
            // comes before this one, so when that point falls on the same column it takes it, and
            // the digit after it isn't moved a second time.
            if (quotientPoint != 0 && column == quotientPoint)
                ++column;
            SetDigit(OperandRow, column++, cell.value);
        }
        return true;
    }
    case BasicOpsKind::QuotientDigit:
        if (step->extra3 == DigitCell::Point) {
            SetPoint(QuotientRow, step->cellColumn);
        } else {
            SetDigit(QuotientRow, step->cellColumn, step->extra4);
            ++writeRow;
        }
        rowDigitCount = 0;
        return true;
    case BasicOpsKind::PartialProductDigit:
    case BasicOpsKind::DifferenceDigit:
    case BasicOpsKind::BringDownDigit:
    case BasicOpsKind::AppendZero:
        SetDigit(step->cellRow, step->cellColumn, step->extra4);
        ++rowDigitCount;
        return true;
    case BasicOpsKind::StartSubtraction:
        // The rule belongs under the product just written, so the row is stored before writeRow
        // moves on to the difference. Layout and Paint read lineRows in this order.
        lineRows.append(writeRow);
        ++writeRow;
        rowDigitCount = 0;
        return true;
    default:
        return false;
    }
}

bool WizardBasicOpsDivideNumbersTable::IsPointCell(int row, int column) const
{
    const Tree_Object *cell = Cell(row, column);
    // DigitOf answers −1 for a missing cell too, so the cell's presence has to be tested first.
    return cell && DigitOf(cell) < 0;
}

void WizardBasicOpsDivideNumbersTable::MeasureCells()
{
    // The base class measures first, since the loop then replaces some of its widths. One point in
    // any row narrows the column for all rows, which is why digits are written past such a column.
    WizardBasicOpsTable::MeasureCells(0);
    for (int column = 0; column < columns; ++column) {
        if (column == divisorDigits) {
            columnWidths[column] = kBracketWidth;
            continue;
        }
        for (int row = 0; row < rows; ++row) {
            if (IsPointCell(row, column)) {
                columnWidths[column] = kPointWidth;
                break;
            }
        }
    }
}

void WizardBasicOpsDivideNumbersTable::DeleteCells()
{
    WizardBasicOpsTable::DeleteCells();
    // Both lists refer to rows of the table just emptied; kept, they would have Layout and Paint
    // draw rules for cells that are gone.
    lineRows.clear();
    lineStarts.clear();
}

// --- Sizes and places ---------------------------------------------------------------

int WizardBasicOpsDivideNumbersTable::DivisorWidth() const
{
    int width = 0;
    // value answers 0 for a column not measured yet, so the width is 0, not an access out of
    // range, before MeasureCells has run.
    for (int column = 0; column < divisorDigits; ++column)
        width += columnWidths.value(column);
    return width;
}

int WizardBasicOpsDivideNumbersTable::DividendAreaWidth() const
{
    int width = 0;
    // The sum takes in the bracket's column and the spare ones. With widths 8, 8, 10, 8, 8 and a
    // two-digit divisor it is 42 − 16 = 26.
    for (const int each : columnWidths)
        width += each;
    return width - DivisorWidth();
}

int WizardBasicOpsDivideNumbersTable::ColumnsWidth()
{
    return DividendAreaWidth();
}

int WizardBasicOpsDivideNumbersTable::RowBottom(int row) const
{
    // Measured from the table's top and including the row itself: with rows 20 high, row 1 ends at
    // 40. A negative row gives 0.
    int bottom = 0;
    for (int r = 0; r <= row; ++r)
        bottom += rowHeights.value(r);
    return bottom;
}

int WizardBasicOpsDivideNumbersTable::UsedHeight() const
{
    int filled = 0;
    for (; filled < rows; ++filled) {
        bool any = false;
        for (int column = 0; column < columns && !any; ++column)
            any = Cell(filled, column) != nullptr;
        if (!any)
            break;
    }
    // Here filled is the index of the first empty row, so room is kept for that row and the next:
    // with rows 0 to 3 filled in a table of eight, the height reaches the bottom of row 5. Before
    // the first quotient digit row 0 is still empty, filled is 0, and the height covers the
    // quotient and operand rows.
    int height = RowBottom(std::min(filled + 1, rows - 1));
    if (lineRows.size() > (filled - 1) / 2)
        height += 10;
    return height;
}

int WizardBasicOpsDivideNumbersTable::Height(int)
{
    return UsedHeight();
}

int WizardBasicOpsDivideNumbersTable::RowAt(int y) const
{
    if (y < top)
        return -1;
    // A row takes in its upper edge but not its lower one: with top at 10 and rows 20 high, y = 30
    // is in row 1. Above the table and below its last row the answer is −1.
    for (int row = 0; row < rows; ++row)
        if (y < top + RowBottom(row))
            return row;
    return -1;
}

void WizardBasicOpsDivideNumbersTable::Layout()
{
    const int m = divisorDigits;
    // The left edge of each column. The widths must be measured before this runs, as nothing here
    // measures them.
    QList<int> starts;
    int x = 0;
    for (int column = 0; column < columns; ++column) {
        starts.append(x);
        x += columnWidths.value(column);
    }
    lineStarts.clear();
    // Entry 0 is the rule over the dividend and entry i the rule under the i-th product, so entry
    // i goes with lineRows[i − 1]. Paint relies on that shift by one.
    lineStarts.append(QPoint(DivisorWidth() + 2 * kBracketGap, rowHeights.value(QuotientRow)));
    for (const int row : lineRows) {
        // The rule starts at the leftmost digit of either the partial dividend or the product. For
        // 105 over 96 that is the 1, though the product begins a column later. If both rows were
        // blank, first would reach columns and value would give 0.
        int first = m;
        while (first < columns && !Cell(row - 1, first) && !Cell(row, first))
            ++first;
        lineStarts.append(QPoint(starts.value(first), RowBottom(row)));
    }
    for (int row = 0; row < rows; ++row) {
        const int baseline = top + RowBottom(row) - rowDepths.value(row);
        for (int column = 0; column < columns; ++column) {
            Tree_Object *cell = Cell(row, column);
            if (!cell)
                continue;
            // A cell wider than its column spreads evenly to both sides: in a column 2 wide
            // starting at 40, a point drawn 10 wide has its centre at 41 and its left edge at 36.
            const int centre = starts.at(column) + columnWidths.value(column) / 2;
            cell->MoveTo(left + centre - DrawnWidth(cell) / 2, baseline);
        }
    }
}

// --- Painting -----------------------------------------------------------------------------

void WizardBasicOpsDivideNumbersTable::Paint(QPainter *painter, bool onScreen, int dx, int dy)
{
    if (!painter || cells.empty())
        return;
    painter->save();
    // The cells hold page positions, so on screen they are drawn as they are and dx and dy are
    // ignored.
    if (!onScreen)
        painter->translate(dx, dy);
    SetThickPen(painter);
    const int m = divisorDigits;
    const int divisorWidth = DivisorWidth();
    const int h0 = rowHeights.value(QuotientRow);
    const int h1 = rowHeights.value(OperandRow);
    const int bracketX = left + divisorWidth + kBracketGap;
    painter->drawLine(bracketX, top + h0, bracketX,
                      top + h0 + h1 - rowDepths.value(OperandRow) + 2);

    const bool explained = explaining && onScreen;
    for (int i = 0; i < lineStarts.size(); ++i) {
        // markedRow / 2 is the number of the quotient digit being explained: with row 5 marked,
        // rules 0 to 2 keep the normal pen and those from 3 on are grey. As i only rises, the pen
        // needn't be set back inside the loop.
        if (explained && i > markedRow / 2) {
            QPen grey(Qt::gray);
            grey.setWidth(kGreyRuleWidth);
            grey.setCapStyle(Qt::SquareCap);
            grey.setJoinStyle(Qt::BevelJoin);
            painter->setPen(grey);
        }
        const QPoint start = lineStarts.at(i);
        const int y = top + start.y();
        if (i == 0) {
            // Layout stored this start two gaps right of the divisor; taking one off makes the
            // rule meet the bracket's stroke.
            painter->drawLine(left + start.x() - kBracketGap, y,
                              left + start.x() + DividendAreaWidth(), y);
            continue;
        }
        // Under the product and the digits of the partial dividend left of it.
        const int row = lineRows.value(i - 1);
        int end = start.x();
        int x = 0;
        bool productMet = false;
        for (int column = 0; column < columns; ++column) {
            x += columnWidths.value(column);
            if (column < m)
                continue;
            // Cells of the row above extend the rule until the product begins; from then on
            // product digits alone do. For 857 ÷ 15 the rule under 75 thus stops below the 5 of 85
            // and doesn't run on under the 7, which is not yet brought down.
            const bool product = Cell(row, column) != nullptr;
            productMet = productMet || product;
            if (product || (!productMet && Cell(row - 1, column)))
                end = x;
        }
        painter->drawLine(left + start.x(), y, left + end, y);
    }

    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Tree_Object *cell = Cell(row, column);
            if (!cell)
                continue;
            // While a step is explained, cells after the mark in reading order are grey, the one
            // at markedColumn included. A mark on the quotient row is special: it greys the whole
            // table, which the opening step uses.
            const bool later = row > markedRow || (row == markedRow && column >= markedColumn) ||
                               markedRow == QuotientRow;
            if (explained && later)
                PaintCellGrey(cell, painter);
            else
                cell->Paint(painter);
        }
    }
    painter->restore();
}

QRect WizardBasicOpsDivideNumbersTable::CellsRect(Tree_Object *first, Tree_Object *last)
{
    // The cells must be given left then right in one row, since only the outer corners are taken.
    // A missing one gives a null rectangle.
    if (!first || !last)
        return QRect();
    return QRect(first->rect.topLeft(), last->rect.bottomRight());
}

QRect WizardBasicOpsDivideNumbersTable::DivisionOperandRect(bool divisor) const
{
    const int m = divisorDigits;
    if (divisor)
        return CellsRect(Cell(OperandRow, 0), Cell(OperandRow, m - 1));
    Tree_Object *last = nullptr;
    // The end is searched for because the table has spare columns, and blank ones can't tell where
    // the dividend stops.
    for (int column = m + 1; column < columns; ++column)
        if (Tree_Object *cell = Cell(OperandRow, column))
            last = cell;
    return CellsRect(Cell(OperandRow, m + 1), last);
}

// --- Which step a cell belongs to -------------------------------------------------------

std::unique_ptr<StepMarks> WizardBasicOpsDivideNumbersTable::FindStepAt(BasicOpsSteps &steps, int x,
                                                                        int y)
{
    // Besides finding the step, a hit sets markedRow and markedColumn, which Paint reads for its
    // greying, and may refill the step's lastCells. A click that meets no step leaves all of these
    // as they were.
    if (cells.empty())
        return nullptr;
    const int m = divisorDigits;
    if (y < top + RowBottom(QuotientRow)) {
        // The point first: it stands in the blank right of the digit before it.
        for (const bool points : {true, false}) {
            for (int column = m + 1; column < columns; ++column) {
                Tree_Object *cell = Cell(QuotientRow, column);
                if (!cell || IsPointCell(QuotientRow, column) != points ||
                    !HitRect(cell).contains(x, y))
                    continue;
                // The leading :: is needed: inside the class the bare name would find this method
                // and not the free function.
                const StepIterator step =
                    ::FindStepAt(steps.begin(), steps.end(), QuotientRow, column);
                if (step != steps.end())
                    return QuotientMarks(steps, step, cell);
            }
        }
        return nullptr;
    }
    if (y < top + RowBottom(OperandRow)) {
        // The operands' whole band, whatever the x.
        auto opening = std::make_unique<StepMarks>(
            0, 0, nullptr, FindStepOfKind(steps.begin(), steps.end(), BasicOpsKind::WriteOperands));
        for (int column = 0; column < columns; ++column)
            AppendCell(opening->marked, Cell(OperandRow, column));
        // With the mark on the quotient row Paint greys every cell, as the opening comes before
        // all the work.
        markedRow = QuotientRow;
        markedColumn = columns;
        return opening;
    }
    if (RowAt(y) < 0)
        return nullptr;
    for (int row = OperandRow + 1; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Tree_Object *cell = Cell(row, column);
            if (!cell || !cell->rect.contains(x, y))
                continue;
            const StepIterator step = ::FindStepAt(steps.begin(), steps.end(), row, column);
            if (step != steps.end())
                return WorkMarks(steps, step, row, column, cell);
        }
    }
    return nullptr;
}

std::unique_ptr<StepMarks> WizardBasicOpsDivideNumbersTable::QuotientMarks(BasicOpsSteps &steps,
                                                                           StepIterator step,
                                                                           Tree_Object *cell)
{
    const int m = divisorDigits;
    const int k = step->column;
    auto marks = std::make_unique<StepMarks>(0, 0, cell, step);
    // A step can be selected again and again; without clearing, its digits would pile up.
    step->lastCells.clear();
    if (step->extra3 == DigitCell::Point) {
        // What the point makes room for: the zero appended next, once it is
        // written, or the dividend's point before the digit brought down.
        const auto next = std::next(step);
        // If the zero has a record but no cell yet, Cell gives null and nothing is listed. A digit
        // brought down has the dividend's point, if there is one between, in the column just left
        // of it.
        if (next != steps.end() && next->kind == BasicOpsKind::AppendZero)
            AppendCell(marks->operands, Cell(next->cellRow, next->cellColumn));
        else if (next != steps.end() && next->kind == BasicOpsKind::BringDownDigit)
            AppendCell(marks->operands, Cell(OperandRow, next->cellColumn - 1));
        // The point's k is that of the digit before it, so the work down to that digit's
        // difference row stays normal: for k = 1, rows up to 3.
        markedRow = 2 * k + 1;
        markedColumn = columns;
        return marks;
    }
    for (int column = 0; column < m; ++column) {
        Tree_Object *digit = Cell(OperandRow, column);
        AppendCell(marks->operands, digit);
        AppendDigit(step->lastCells, digit);
    }
    AppendSeparator(step->lastCells);
    // The partial dividend: the first digits of the dividend, or the
    // difference with the digit brought down.
    const int row = k == 1 ? OperandRow : 2 * k - 1;
    // The operand row also holds digits not taken yet, so the first partial dividend ends at
    // carryOut; a later one has its row to itself. For 857 ÷ 15, k = 1 reads 8 5 and lastCells
    // becomes 1 5 . 8 5, while k = 2 reads row 3.
    const int last = k == 1 ? step->carryOut : columns - 1;
    for (int column = m + 1; column <= last; ++column) {
        Tree_Object *digit = Cell(row, column);
        // The dividend's point may stand between the digits taken; it is neither listed nor
        // marked.
        if (DigitOf(digit) < 0)
            continue;
        AppendCell(marks->operands, digit);
        AppendDigit(step->lastCells, digit);
    }
    markedRow = row;
    markedColumn = step->cellColumn;
    return marks;
}

std::unique_ptr<StepMarks> WizardBasicOpsDivideNumbersTable::WorkMarks(BasicOpsSteps &steps,
                                                                       StepIterator step, int row,
                                                                       int column,
                                                                       Tree_Object *cell)
{
    const int m = divisorDigits;
    // A product or a difference is one step: the one of its rightmost
    // digit, which was written first.
    if (step->kind == BasicOpsKind::PartialProductDigit ||
        step->kind == BasicOpsKind::DifferenceDigit)
        while (step != steps.begin() && std::prev(step)->kind == step->kind &&
               std::prev(step)->cellRow == row)
            --step;
    auto marks = std::make_unique<StepMarks>(0, 0, cell, step);
    step->lastCells.clear();
    markedRow = row;
    // One past the clicked cell, since Paint greys from markedColumn on. Digits brought down and
    // appended zeros keep this mark; products and differences move it to the end of their number.
    markedColumn = column + 1;
    switch (step->kind) {
    case BasicOpsKind::DifferenceDigit: {
        // The product's last column bounds the other two numbers. Beyond it the difference's row
        // holds the digit brought down and the row two above may hold dividend digits not used
        // yet. Without a product the value stays m and the loop below does nothing.
        int productEnd = m;
        for (int c = m + 1; c < columns; ++c)
            if (Cell(row - 1, c))
                productEnd = c;
        DigitList product;
        DigitList partial;
        DigitList difference;
        for (int c = m + 1; c < columns; ++c) {
            AppendCell(marks->operands, Cell(row - 1, c));
            AppendDigit(product, Cell(row - 1, c));
        }
        // An entry without a cell parts the product's cells from the partial dividend's, so
        // readers of operands must expect a null cell here.
        marks->operands.append(CellRef{});
        marks->marked.clear();
        for (int c = m + 1; c <= productEnd; ++c) {
            AppendCell(marks->operands, Cell(row - 2, c));
            AppendDigit(partial, Cell(row - 2, c));
            AppendCell(marks->marked, Cell(row, c));
            AppendDigit(difference, Cell(row, c));
        }
        // The number taken away comes first: 85 − 75 = 10 is stored as 7 5 . 8 5 . 1 0. The
        // product is copied, while splice moves the other two lists and leaves them empty.
        step->lastCells = product;
        AppendSeparator(step->lastCells);
        step->lastCells.splice(step->lastCells.end(), partial);
        AppendSeparator(step->lastCells);
        step->lastCells.splice(step->lastCells.end(), difference);
        // The whole difference is the step, whichever digit was clicked.
        markedColumn = productEnd + 1;
        break;
    }
    case BasicOpsKind::PartialProductDigit: {
        const int k = row / 2;
        const StepIterator digit =
            std::find_if(steps.begin(), steps.end(), [k](const BasicOpsStep &each) {
                // The record of the quotient's point carries the same k as the digit before it, so
                // the kind of cell is tested as well.
                return each.kind == BasicOpsKind::QuotientDigit && each.column == k &&
                       each.extra3 == DigitCell::Digit;
            });
        // The product's rightmost digit, written first, stands under the
        // partial dividend's last digit.
        const StepIterator first =
            std::find_if(steps.begin(), steps.end(), [row](const BasicOpsStep &each) {
                return each.kind == BasicOpsKind::PartialProductDigit && each.cellRow == row;
            });
        // This column bounds the partial dividend in the row above; for the first digit that row
        // is the whole dividend. If no record is found, the clicked column serves instead.
        const int productEnd = first != steps.end() ? first->cellColumn : column;
        Tree_Object *quotientCell =
            digit != steps.end() ? Cell(QuotientRow, digit->cellColumn) : nullptr;
        AppendCell(marks->operands, quotientCell);
        AppendDigit(step->lastCells, quotientCell);
        AppendSeparator(step->lastCells);
        for (int c = 0; c < m; ++c) {
            AppendCell(marks->operands, Cell(OperandRow, c));
            AppendDigit(step->lastCells, Cell(OperandRow, c));
        }
        AppendSeparator(step->lastCells);
        // The partial dividend goes into lastCells but not among the operands, as it takes no part
        // in the multiplication. For 5 × 15 under 85 the list reads 5 . 1 5 . 8 5.
        for (int c = m + 1; c <= productEnd; ++c)
            AppendDigit(step->lastCells, Cell(row - 1, c));
        // The row holds this product only: every digit of it is the step.
        marks->marked.clear();
        for (int c = m + 1; c < columns; ++c)
            AppendCell(marks->marked, Cell(row, c));
        markedColumn = productEnd + 1;
        break;
    }
    case BasicOpsKind::BringDownDigit:
        // A digit comes straight down, so its source is in the same column of the operand row. The
        // digits left of it in its own row are the difference it joins to form the next partial
        // dividend.
        AppendCell(marks->operands, Cell(OperandRow, column));
        for (int c = m + 1; c < column; ++c)
            AppendCell(marks->operands, Cell(row, c));
        break;
    case BasicOpsKind::AppendZero:
        // An appended zero has no source in the dividend, so the difference it extends is all
        // there is to show.
        for (int c = m + 1; c < column; ++c)
            AppendCell(marks->operands, Cell(row, c));
        break;
    default:
        break;
    }
    return marks;
}
