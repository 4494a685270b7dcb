// "Multiply numbers": marking a step by its cells, moving between the shown steps, the explanation
// popup beside the table and the connectors from it to the cells.
#include "wizard/basicops/WizardBasicOpsMultiplyNumbers.h"

#include "document/ExplanationWidget.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/CellArrows.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/CellPainting.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersExplanation.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbersTable.h"

#include <QPainter>

#include <algorithm>
#include <iterator>

namespace {

using Table = WizardBasicOpsMultiplyNumbersTable;

// Used by the opening's boxes, by the marked cell while a popup is open and by the boxes behind
// the carries, so a change here recolours all of them together.
const int kSelectionColourEntry = 8;
// Connectors end this far left of the popup.
const int kArrowGap = 10;
// The popup's place beside the table, by the kind of step it explains.
const int kOpeningPopupY = 125;
// The opening popup must clear both the form's boxes and the table, so its x is the larger of two
// sums: with boxes 200 wide in total and the table's right edge at 300, max(200 + 165, 300 + 45) =
// 365.
const int kOpeningBesideBoxes = 165;
const int kOpeningBesideTable = 45;
const int kFinalBesideLine = 45;
const int kSumBesideTable = 40;
const int kSumAboveCell = 52;
const int kDigitBesideTable = 60;
// With kDigitAboveRow this gives the fallback height of a partial product's popup: a digit in row
// 4 puts it 4 × 26 − 50 = 54 below the table's top.
const int kRowPitch = 26;
const int kDigitAboveRow = 50;
// A carry's box while the popup is open.
const int kCarryBoxWidth = 16;
const int kCarryBoxHeight = 24;
// The box behind the operand boxes of the form.
const QPoint kFormBoxTopLeft(97, 117);
// Added to the summed widths of both operand boxes, so the right edge of the box behind them
// follows the boxes when they grow.
const int kFormBoxRightOfBoxes = 132;
const int kFormBoxBottom = 156;
const int kFormArrowRightOfBoxes = 130;
const int kFormArrowBelowBox = 110;
// Under a marked digit: the head's length, then the bar's centre line.
const int kUnderCell = 15;
const int kBarBelowCell = 30;

// The step that writes the product's point also has the kind SumDigit and passes this test; code
// that deals with carries has to exclude it with IsPointStep.
bool IsDigitStep(StepIterator step)
{
    return step->kind == BasicOpsKind::PartialProductDigit || step->kind == BasicOpsKind::SumDigit;
}

// The solver refills one record for the whole list, so extra3 alone could be a leftover value; it
// is read together with the kind.
bool IsPointStep(StepIterator step)
{
    return step->kind == BasicOpsKind::SumDigit && step->extra3 == DigitCell::Point;
}

// Steps the popup never explains on their own.
bool IsPassedOver(StepIterator step)
{
    // extra1 == 1 is the hidden step that writes a row's leading digit. The step before it, with
    // extra1 == 2, already covers both digits, so stopping here would explain the same write
    // twice.
    return step->kind == BasicOpsKind::StartSum || step->kind == BasicOpsKind::ClearCarries ||
           step->extra1 == 1;
}

// A missing cell is dropped rather than stored, so callers may pass a cell lookup straight in
// without testing it.
void Append(QList<CellRef> &list, Tree_Object *cell)
{
    if (cell)
        list.append(CellRef{0, 0, cell});
}

void SelectCells(const QList<CellRef> &cells)
{
    for (const CellRef &ref : cells)
        if (ref.cell)
            ref.cell->SelectInRect(false, ref.cell->rect);
}

int CentreX(const QRect &rect)
{
    return rect.left() + rect.width() / 2;
}

int CentreY(const QRect &rect)
{
    return rect.top() + rect.height() / 2;
}

// Stays a null rectangle when the list is empty or holds no cells; PaintDigitArrows relies on that
// to draw nothing.
QRect Around(const QList<CellRef> &cells)
{
    QRect area;
    for (const CellRef &ref : cells)
        if (ref.cell)
            area = area.united(ref.cell->rect);
    return area;
}

// An arrow up into a cell from below: the head under the cell, a shaft down
// to the bar that runs right to endX.
void DrawArrowUpInto(QPainter *painter, const QRect &cell, int endX)
{
    // All parts are placed from the cell's centre x and bottom edge. With centre 100 and bottom
    // 50, the head has its tip at (100, 50) and its base from 85 to 115 at y 65, and the bar's
    // centre line runs at y 80.
    const int x = CentreX(cell);
    const int bottom = cell.bottom();
    painter->drawPolygon(QPolygon({QPoint(x - 15, bottom + kUnderCell),
                                   QPoint(x + 15, bottom + kUnderCell), QPoint(x, bottom)}),
                         Qt::OddEvenFill);
    DrawCornerBars(painter, x, bottom + kBarBelowCell, bottom + kUnderCell, endX);
    // Closes the gap between head and bar with a strip 14 pixels wide; it starts one pixel above
    // the head's base so that no seam shows.
    painter->fillRect(
        QRect(QPoint(x - 7, bottom + kUnderCell - 1), QPoint(x + 6, bottom + kBarBelowCell)),
        painter->brush());
}

} // namespace

// --- Which step a cell belongs to ------------------------------------------------------

std::unique_ptr<StepMarks> WizardBasicOpsMultiplyNumbers::MarksForOpening()
{
    // The marks carry the first step even without a table, so a caller gets an object whose step
    // can be read but whose cell lists are empty.
    auto opening = std::make_unique<StepMarks>(0, 0, nullptr, steps.begin());
    Table *multiplyTable = MultiplyTable();
    if (!multiplyTable)
        return opening;
    for (const int row : {Table::MultiplicandRow, Table::MultiplierRow})
        for (int column = 1; column < multiplyTable->columns; ++column)
            Append(opening->marked, multiplyTable->Cell(row, column));
    // place.total is the column of the operands' last digits, the same column the solver stores in
    // the opening step.
    multiplyTable->markedRow = Table::MultiplicandRow;
    multiplyTable->markedColumn = multiplyTable->place.total;
    return opening;
}

// Looking up a carry can change the table: if the column does not already show this value, the
// carry is written there. The carry row is shared by all rows of the multiplication, so a digit
// found in the column may belong to another step, and its text is compared before it is reused.
Tree_Object *WizardBasicOpsMultiplyNumbers::CarryCell(int value, int column)
{
    Table *multiplyTable = MultiplyTable();
    if (!multiplyTable)
        return nullptr;
    if (Tree_Object *cell = multiplyTable->Cell(Table::CarryRow, column)) {
        const auto *digit = dynamic_cast<const Value_Object *>(cell->root);
        if (digit && digit->text == QString::number(value))
            return cell;
    }
    return multiplyTable->PlaceCarry(value, column);
}

// Needs an existing table and a step other than the list's end, since both are used without a
// test. It fills two lists: marked holds what the step wrote, operands what it was worked out
// from.
std::unique_ptr<StepMarks> WizardBasicOpsMultiplyNumbers::MarksForStep(StepIterator step)
{
    Table *multiplyTable = MultiplyTable();
    auto marked = std::make_unique<StepMarks>(0, 0, nullptr, step);
    const MultiplyColumns &place = multiplyTable->place;
    const int row = step->cellRow;
    Append(marked->marked, multiplyTable->Cell(row, step->cellColumn));
    // The point has no carry and no column of digits; what it depends on are the points of the two
    // operands, so these become its operands and the digit logic below is skipped.
    if (IsPointStep(step)) {
        for (const int operandRow : {Table::MultiplicandRow, Table::MultiplierRow})
            for (int column = 2; column < multiplyTable->columns; ++column)
                if (Table::IsPointCell(multiplyTable->Cell(operandRow, column)))
                    Append(marked->operands, multiplyTable->Cell(operandRow, column));
        return marked;
    }
    // For a two-digit write extra2 is the column of the left digit in the same row, not a place in
    // the carry row. 7 × 8 = 56 has 6 in column 3 and 5 in column 2, and both get marked.
    if (step->extra1 == 2)
        Append(marked->marked, multiplyTable->Cell(row, step->extra2));
    // The carry this digit or column received waits where the step before
    // wrote it.
    Tree_Object *carryIn = nullptr;
    // A row's first digit and the sum's first column receive no carry, so a positive carryIn means
    // the step before belongs to the same row or sum. In 27 × 3 the 7 gives 21 and leaves its 2 in
    // column 3; the next step, 2 × 3 + 2 = 8, finds it there.
    if (step->carryIn > 0 && step != steps.begin())
        carryIn = CarryCell(step->carryIn, std::prev(step)->extra2);
    if (step->kind == BasicOpsKind::SumDigit) {
        for (int partial = Table::FirstPartialRow; partial < multiplyTable->LastRow(); ++partial)
            Append(marked->operands, multiplyTable->Cell(partial, step->cellColumn));
        // The carry goes after the column's digits because ShowOwnExplanation levels the popup
        // with the first operand. A column can consist of the carry alone: the leading 1 of 23 ×
        // 45 = 1035 has no digits above it, and then the popup stands level with the carry.
        Append(marked->operands, carryIn);
        return marked;
    }
    // A digit of row 3 + j multiplies the multiplier's digit j by the
    // multiplicand digit j columns right of it.
    const int j = row - Table::FirstPartialRow;
    // Example: 23 × 45 has its last digits in column 5. The second row (j = 1) starts in column 4;
    // one step left from 5 finds the multiplier's 4, one step right from 4 finds the
    // multiplicand's 3, and 4 × 3 = 12 wrote the 2. StepLeft and StepRight pass over the columns
    // of decimal points, so plain ± j would miss with decimals.
    int multiplierColumn = place.total;
    int multiplicandColumn = step->cellColumn;
    for (int shift = 0; shift < j; ++shift) {
        multiplierColumn = place.StepLeft(multiplierColumn);
        multiplicandColumn = place.StepRight(multiplicandColumn);
    }
    Append(marked->operands, carryIn);
    Append(marked->operands, multiplyTable->Cell(Table::MultiplierRow, multiplierColumn));
    Append(marked->operands, multiplyTable->Cell(Table::MultiplicandRow, multiplicandColumn));
    return marked;
}

// Finds the cell under the point, then the step that wrote it. The first cell hit decides: if no
// step before current wrote it, the answer is null and the search does not go on to other cells.
std::unique_ptr<StepMarks> WizardBasicOpsMultiplyNumbers::MarksForPoint(int x, int y)
{
    Table *multiplyTable = MultiplyTable();
    if (!multiplyTable)
        return nullptr;
    for (int row = Table::MultiplicandRow; row < multiplyTable->rows; ++row) {
        for (int column = multiplyTable->columns - 1; column >= 1; --column) {
            Tree_Object *cell = multiplyTable->Cell(row, column);
            if (!cell || !cell->rect.contains(x, y))
                continue;
            if (row == Table::MultiplicandRow || row == Table::MultiplierRow) {
                // Carries left from a digit step do not belong to the opening, so they go before
                // its marks are built.
                multiplyTable->ClearCarryRow();
                return MarksForOpening();
            }
            // The step that wrote the cell: its own digit, or the leading
            // digit (or the sum's tens digit) its two-digit write put left
            // of it.
            for (auto step = steps.begin(); step != current; ++step) {
                // The hidden leading-digit step is skipped on purpose. The two-digit step before
                // it claims that column through extra2, so a click on either digit of 56 leads to
                // the same step.
                if (!IsDigitStep(step) || step->extra1 == 1 || step->cellRow != row)
                    continue;
                if (step->cellColumn == column || (step->extra1 == 2 && step->extra2 == column)) {
                    // Only the carries this step used show while it is marked.
                    multiplyTable->ClearCarryRow();
                    // The row is cleared before MarksForStep runs, because that call writes the
                    // received carry back; in the other order the carry would be lost and the
                    // marks would point to a removed cell.
                    multiplyTable->markedRow = row;
                    multiplyTable->markedColumn = step->cellColumn;
                    return MarksForStep(step);
                }
            }
            return nullptr;
        }
    }
    return nullptr;
}

// --- Marking a step -----------------------------------------------------------------------

void WizardBasicOpsMultiplyNumbers::TableClicked(int x, int y)
{
    // The old marks are kept aside rather than destroyed, since an open popup may need them back
    // below.
    std::unique_ptr<StepMarks> old = std::move(marks);
    if (old)
        old->ClearCellMarks();
    Table *multiplyTable = MultiplyTable();
    // Only a focused table is searched for a cell. Marks made here count as chosen by click, which
    // lets PaintCurrentCell frame the operands for the opening step.
    if (multiplyTable && tableFocused == 1) {
        marks = MarksForPoint(x, y);
        if (marks) {
            marks->chosenByClick = true;
            if (page && page->mainWindow)
                page->mainWindow->EnableWizardAction(WizardAction::Copy, true);
        }
    }
    // With no cell hit and the result line current, the final step is marked instead. These marks
    // are not chosen by click and hold no cells.
    if (!marks && multiplyTable && resultLine && problem->CurrentLine() == resultLine) {
        multiplyTable->ClearCarryRow();
        marks = std::make_unique<StepMarks>(
            0, 0, nullptr, FindStepOfKind(steps.begin(), steps.end(), BasicOpsKind::WriteResult));
    }
    // Rows are numbered from 0 to rows − 1, so setting markedRow to rows names no existing row and
    // leaves the table without a marked cell.
    if (marks && !marks->chosenByClick && multiplyTable) {
        multiplyTable->explaining = false;
        multiplyTable->markedRow = multiplyTable->rows;
    }
    // A click beside the cells leaves an open popup on its step.
    if (!marks && popup)
        marks = std::move(old);
    if (!marks)
        return;
    // This also repeats the selection for marks that were moved back, because ClearCellMarks has
    // already removed it from their cells.
    SelectCells(marks->marked);
    // The cells a step used are highlighted only while a popup explains them; without one, just
    // the written digits are selected.
    if (popup)
        SelectCells(marks->operands);
}

// One test is enough, as the solver never puts two hidden steps in a row. The third argument plays
// no part in this wizard.
StepIterator WizardBasicOpsMultiplyNumbers::NextStepIterator(BasicOpsSteps &list, StepIterator it,
                                                             int)
{
    if (it == list.end())
        return it;
    StepIterator next = std::next(it);
    if (next != list.end() && next->extra1 == 1)
        ++next;
    return next;
}

// current stands one past the last step shown, so the search starts before it. It returns the
// list's end when nothing is shown yet; otherwise it stops at the opening at the latest.
StepIterator WizardBasicOpsMultiplyNumbers::LastShownStep()
{
    if (steps.empty() || current == steps.begin())
        return steps.end();
    StepIterator last = std::prev(current);
    while (last != steps.begin() && IsPassedOver(last))
        --last;
    return last;
}

// Does nothing on the opening, which is the first stop of the walk. From a row's first digit it
// passes the clearing of the carries and the hidden leading digit and lands on the two-digit step.
void WizardBasicOpsMultiplyNumbers::PreviousStep(StepIterator it)
{
    if (it == steps.end() || it == steps.begin())
        return;
    StepIterator previous = std::prev(it);
    while (previous != steps.begin() && IsPassedOver(previous))
        --previous;
    ShowStep(previous);
}

void WizardBasicOpsMultiplyNumbers::NextStep(StepIterator it)
{
    if (it == steps.end() || it == current)
        return;
    StepIterator next = NextStepIterator(steps, it, VisibilityLevel());
    // The order of the two tests follows the solver, which clears the last row's carries before it
    // starts the sum. In the other order a StartSum behind a ClearCarries would be left as the
    // target, and ShowStep ignores that kind.
    if (next != steps.end() && next->kind == BasicOpsKind::ClearCarries)
        ++next;
    if (next != steps.end() && next->kind == BasicOpsKind::StartSum)
        ++next;
    // The popup goes no further than the table shows.
    if (next == steps.end() || !ReachesBefore(steps.begin(), next, current))
        return;
    ShowStep(next);
}

void WizardBasicOpsMultiplyNumbers::ShowStep(StepIterator it)
{
    Table *multiplyTable = MultiplyTable();
    if (it == steps.end() || !multiplyTable)
        return;
    // With 0 here the direct TableClicked call below skips its search for a cell.
    tableFocused = 0;
    switch (it->kind) {
    case BasicOpsKind::WriteOperands:
    case BasicOpsKind::PartialProductDigit:
    case BasicOpsKind::SumDigit: {
        const int column =
            it->kind == BasicOpsKind::WriteOperands ? multiplyTable->place.total : it->cellColumn;
        const Tree_Object *cell = multiplyTable->Cell(it->cellRow, column);
        // The step is handed on as a point, the middle of its cell, which lies inside the
        // rectangle that MarksForPoint tests. A missing cell gives (−1, −1).
        ShowTableStep(cell ? QPoint(CentreX(cell->rect), CentreY(cell->rect)) : QPoint(-1, -1));
        break;
    }
    case BasicOpsKind::WriteResult:
        // Before the result line is written the current line stays.
        if (resultLine)
            ShowLineStep(resultLine);
        else
            TableClicked(-1, -1);
        break;
    default:
        break;
    }
}

// --- The popup ---------------------------------------------------------------------------

void WizardBasicOpsMultiplyNumbers::PlaceStepCarries(StepIterator step)
{
    // Ordinary digits only: the point's record has both carries set to 0.
    if (!IsDigitStep(step) || IsPointStep(step))
        return;
    // When extra1 is 2 the carryOut is already the row's leading digit; writing it above the table
    // too would show it twice.
    if (step->carryOut > 0 && step->extra1 != 2)
        CarryCell(step->carryOut, step->extra2);
    if (step->carryIn > 0 && step != steps.begin()) {
        const StepIterator previous = std::prev(step);
        if (previous->extra1 != 2)
            CarryCell(step->carryIn, previous->extra2);
    }
}

StepIterator WizardBasicOpsMultiplyNumbers::LastStepToExplain()
{
    return LastShownStep();
}

// Returns true even when there is no step to explain. The order matters: the step is marked first,
// then its carries are placed so that the connectors find their cells, and the popup gets its text
// before it is positioned.
bool WizardBasicOpsMultiplyNumbers::ShowOwnExplanation()
{
    if (!MarkStepToExplain())
        return true;
    Table *multiplyTable = MultiplyTable();
    const StepIterator step = marks->step;
    PlaceStepCarries(step);
    SelectCells(marks->operands);

    const bool opening = step == steps.begin();
    const bool closing = step->kind == BasicOpsKind::WriteResult;
    WizardBasicOpsMultiplyNumbersExplanation text;
    text.SetStepText(steps, step);
    // The first flag is false on the final step and the second on the opening, the two ends of the
    // walk made by NextStep and PreviousStep.
    ExplanationWidget *widget = OpenPopup(!closing, !opening);
    widget->SetContent(text.html, {});

    const int tableRight = multiplyTable->left + multiplyTable->Width();
    int x = 0;
    int y = 0;
    if (opening) {
        multiplyTable->explaining = true;
        const int boxes = (firstOperand ? firstOperand->width() : 0) +
                          (secondOperand ? secondOperand->width() : 0);
        x = std::max(boxes + kOpeningBesideBoxes, tableRight + kOpeningBesideTable);
        y = kOpeningPopupY;
    } else if (closing) {
        multiplyTable->explaining = false;
        x = (resultLine ? resultLine->rect.right() : tableRight) + kFinalBesideLine;
        y = multiplyTable->top + multiplyTable->RowBottom(multiplyTable->rows);
    } else if (step->kind == BasicOpsKind::SumDigit) {
        multiplyTable->explaining = true;
        x = tableRight + kSumBesideTable;
        const QList<CellRef> &used = marks->operands;
        // The first operand of a sum column is its topmost digit. If the step used no cells, the
        // written digit sets the height instead.
        const QRect first =
            !used.isEmpty() && used.front().cell ? used.front().cell->rect : Around(marks->marked);
        y = CentreY(first) - kSumAboveCell;
    } else {
        multiplyTable->explaining = true;
        x = tableRight + kDigitBesideTable;
        // With both lists filled, the popup keeps one height for all partial product digits; the
        // step's row counts only when one of the lists is empty.
        y = !marks->marked.isEmpty() && !marks->operands.isEmpty()
                ? multiplyTable->top + kRowPitch
                : multiplyTable->top + step->cellRow * kRowPitch - kDigitAboveRow;
    }
    SelectCells(marks->marked);
    PlacePopup(x, y);
    return true;
}

// --- Painting the marks ---------------------------------------------------------------------

void WizardBasicOpsMultiplyNumbers::PaintStepMarks(QPainter *painter, StepMarks *stepMarks,
                                                   WizardBasicOpsTable *, int popupX)
{
    if (!painter || !stepMarks || !MultiplyTable() || stepMarks->step == steps.end())
        return;
    // The x at which the connectors meet the popup; each paint method below gets it as s.
    const int s = popupX - kArrowGap;
    switch (stepMarks->step->kind) {
    case BasicOpsKind::WriteOperands:
        PaintOpeningArrows(painter, s);
        break;
    case BasicOpsKind::WriteResult:
        PaintFinalArrow(painter, s);
        break;
    case BasicOpsKind::PartialProductDigit:
    case BasicOpsKind::SumDigit:
        PaintDigitArrows(painter, *stepMarks, s);
        break;
    default:
        break;
    }
}

void WizardBasicOpsMultiplyNumbers::PaintOpeningArrows(QPainter *painter, int s)
{
    Table *multiplyTable = MultiplyTable();
    const QRect operands =
        multiplyTable->OperandsRect(Table::MultiplicandRow, Table::MultiplierRow);
    DrawCellArrowLeft(painter, s, multiplyTable->left + multiplyTable->Width() + 9,
                      CentreY(operands));
    // The arrow to the table is drawn before this test, so it appears even when the form's operand
    // boxes are gone.
    if (!firstOperand || !secondOperand)
        return;
    const int boxes = firstOperand->width() + secondOperand->width();
    DrawCellArrowRight(painter, boxes + kFormArrowRightOfBoxes, s - 2,
                       firstOperand->height() + kFormArrowBelowBox);
    // The selection colour is set only after both arrows, which therefore keep the pen and brush
    // the painter came with.
    const QColor selection = ColourEntry(kSelectionColourEntry);
    painter->setPen(selection);
    painter->setBrush(selection);
    painter->drawRect(operands);
    painter->drawRect(QRect(kFormBoxTopLeft, QPoint(boxes + kFormBoxRightOfBoxes, kFormBoxBottom)));
}

void WizardBasicOpsMultiplyNumbers::PaintFinalArrow(QPainter *painter, int s)
{
    Tree_Object *line = problem->FirstLine();
    if (line)
        DrawCellArrowLeft(painter, s, line->rect.right(), CentreY(line->rect));
}

void WizardBasicOpsMultiplyNumbers::PaintDigitArrows(QPainter *painter, const StepMarks &shown,
                                                     int s)
{
    Table *multiplyTable = MultiplyTable();
    const QRect own = Around(shown.marked);
    // Without a written cell there is nothing to anchor the connectors to, and the positions below
    // would be worked out from a null rectangle.
    if (own.isNull())
        return;
    // Up into the written digit, and along under it to the popup.
    DrawArrowUpInto(painter, own, s);
    const StepIterator step = shown.step;
    // To each cell it used: left from the popup's side, on that cell's row.
    for (const CellRef &used : shown.operands) {
        if (!used.cell)
            continue;
        const QRect cell = used.cell->rect;
        // Cells below the first table row are the column's digits, which share one bar further
        // down; of a sum digit's operands, only the received carry in the first row gets an arrow
        // of its own.
        if (step->kind == BasicOpsKind::SumDigit &&
            cell.top() > multiplyTable->top + multiplyTable->rowHeights.value(0))
            continue;
        DrawCellArrowLeft(painter, s, cell.right() + 2, CentreY(cell));
    }
    if (step->kind != BasicOpsKind::SumDigit || IsPointStep(step))
        return;
    // A column's digits: a bar down their right side into the popup's bar.
    QRect column;
    for (const CellRef &used : shown.operands)
        if (used.cell &&
            used.cell->rect.top() > multiplyTable->top + multiplyTable->rowHeights.value(0))
            column = column.united(used.cell->rect);
    if (!column.isNull()) {
        const int x = column.right() + 9;
        DrawCornerBars(painter, x, CentreY(column), own.bottom() + kBarBelowCell, s);
        // DrawCornerBars begins at the middle of the column, so this strip adds the upper half and
        // the bar spans the digits from the top.
        painter->fillRect(QRect(QPoint(x - 7, column.top()), QPoint(x + 6, CentreY(column))),
                          painter->brush());
    }
    // The carry this column passes on: down the table's left, then right
    // into the carry.
    if (step->carryOut > 0 && step->extra1 != 2) {
        if (Tree_Object *carry = multiplyTable->Cell(Table::CarryRow, step->extra2)) {
            const int turn = multiplyTable->left - kArrowGap;
            const int carryY = CentreY(carry->rect);
            DrawCornerBars(painter, turn, carryY, own.bottom() + kBarBelowCell + 7,
                           carry->rect.left());
            // Joins the digit's shaft to the turn left of the table, at the height of the bar
            // under the digit: 14 pixels high, around its centre line.
            painter->fillRect(QRect(QPoint(turn - 7, own.bottom() + kBarBelowCell - 7),
                                    QPoint(CentreX(own), own.bottom() + kBarBelowCell + 6)),
                              painter->brush());
            DrawCellArrowRight(painter, turn, carry->rect.left(), carryY);
        }
    }
}

// Frames only what covers several cells: the operands of a clicked opening, or both digits of a
// two-digit write. Other steps draw nothing here. The colour is black until a popup is open.
void WizardBasicOpsMultiplyNumbers::PaintCurrentCell(QPainter *painter)
{
    Table *multiplyTable = MultiplyTable();
    if (!painter || !marks || marks->step == steps.end() || !multiplyTable)
        return;
    const QColor colour = popup ? ColourEntry(kSelectionColourEntry) : QColor(0, 0, 0);
    painter->setPen(colour);
    painter->setBrush(colour);
    if (marks->step == steps.begin() && marks->chosenByClick)
        painter->drawRect(
            multiplyTable->OperandsRect(Table::MultiplicandRow, Table::MultiplierRow));
    else if (IsDigitStep(marks->step) && marks->step->extra1 == 2)
        painter->drawRect(Around(marks->marked));
}

void WizardBasicOpsMultiplyNumbers::PaintTableExtras(QPainter *painter)
{
    Table *multiplyTable = MultiplyTable();
    if (!painter || !popup || !multiplyTable || !tableShown)
        return;
    // Carries may have been added or removed since the last layout, so the rectangles are brought
    // up to date before they are read.
    multiplyTable->Layout();
    const QColor selection = ColourEntry(kSelectionColourEntry);
    for (int column = 0; column < multiplyTable->columns; ++column) {
        Tree_Object *carry = multiplyTable->Cell(Table::CarryRow, column);
        if (!carry)
            continue;
        const QRect frame = carry->rect;
        // The box is filled first and the carry painted over it in white; the other way round the
        // box would cover the digit.
        painter->fillRect(QRect(frame.left() + 1, frame.top(), kCarryBoxWidth, kCarryBoxHeight),
                          selection);
        PaintCarryWhite(carry, painter);
    }
}
