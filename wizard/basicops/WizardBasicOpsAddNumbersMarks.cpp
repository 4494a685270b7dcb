// "Add numbers": marking a step by its cells, moving between the marked steps, the explanation
// popup beside the table and the arrows from it to the cells.
#include "wizard/basicops/WizardBasicOpsAddNumbers.h"

#include "document/ExplanationWidget.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/CellArrows.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsAddNumbersExplanation.h"
#include "wizard/basicops/WizardBasicOpsAddNumbersTable.h"

#include <QPainter>

#include <algorithm>
#include <iterator>

namespace {

// Row numbers of the table's grid, top to bottom. Loops that collect a column's operands follow
// this order, and the hook in PaintColumnArrows depends on it.
enum Row : int { CarryRow = 0, FirstRow = 1, SecondRow = 2, ResultRow = 3 };

// Index handed to ColourEntry for the colour of the operand frames.
const int kSelectionColourEntry = 8;
// The popup stands this far right of what it explains; arrows end 10
// pixels before it.
const int kPopupGap = 40;
const int kArrowGap = 10;
const int kOpeningPopupY = 125;
// Subtracted from the centre of the result line, so the popup's y lies above that line.
const int kPopupBelowLine = 70;

// The end test comes first, so callers can pass an iterator they have just advanced. A carry
// repeat also passes, because it keeps its column's kind.
bool IsColumnStep(StepIterator step, const BasicOpsSteps &list)
{
    return step != list.end() &&
           (step->kind == BasicOpsKind::DecimalColumn || step->kind == BasicOpsKind::IntegerColumn);
}

bool IsRepeat(StepIterator step, const BasicOpsSteps &list)
{
    return step != list.end() && step->subKind == BasicOpsSubKind::CarryRepeat;
}

// Absent cells are dropped, so a list's positions say nothing about rows. A column without a carry
// has its first present operand at the front.
void Append(QList<CellRef> &list, Tree_Object *cell)
{
    if (cell)
        list.append(CellRef{0, 0, cell});
}

void SelectCell(Tree_Object *cell)
{
    if (cell)
        cell->SelectInRect(false, cell->rect);
}

void SelectCells(const QList<CellRef> &cells)
{
    for (const CellRef &ref : cells)
        SelectCell(ref.cell);
}

int CentreX(const QRect &rect)
{
    return rect.left() + rect.width() / 2;
}

int CentreY(const QRect &rect)
{
    return rect.top() + rect.height() / 2;
}

} // namespace

// --- Which step a cell belongs to ------------------------------------------------------

std::vector<StepIterator> WizardBasicOpsAddNumbers::PairedSteps()
{
    // The returned vector is indexed by table column. Entries without a step, such as the point's
    // column and column 0, hold steps.end(), and without a table the vector is empty.
    WizardBasicOpsAddNumbersTable *addTable = AddTable();
    std::vector<StepIterator> paired(addTable ? static_cast<size_t>(addTable->columns) : 0,
                                     steps.end());
    if (!addTable)
        return paired;
    // Skips the opening step to reach the ones or rightmost fraction column, where the solver
    // starts.
    auto step = steps.begin();
    while (step != steps.end() && !IsColumnStep(step, steps))
        ++step;
    // Runs from right to left because the solver lists its column steps in that order. Both walks
    // must keep the same direction.
    for (int column = addTable->columns - 1; column >= 1; --column) {
        if (column == addTable->pointColumn)
            continue;
        // The table can have one column more than there are column steps. For 58 + 67 with four
        // table columns, columns 3 and 2 get the two column steps and column 1, which holds the 1
        // of 125, gets the final step. MarksForPoint relies on this to recognise that digit.
        paired[static_cast<size_t>(column)] = step;
        // Once the steps run out, the remaining columns stay at end and the iterator must not move
        // on.
        if (step == steps.end())
            continue;
        ++step;
        // A carrying column takes up two list entries but only one table column. Without this skip
        // every column further left would get the wrong step.
        if (IsRepeat(step, steps))
            ++step;
    }
    return paired;
}

std::unique_ptr<StepMarks> WizardBasicOpsAddNumbers::MarksForInitialStep()
{
    WizardBasicOpsAddNumbersTable *addTable = AddTable();
    auto opening = std::make_unique<StepMarks>(0, 0, nullptr, steps.begin());
    if (!addTable)
        return opening;
    // The first operand's cells go in first, because PaintOpeningArrows aims its arrow at the
    // front of this list.
    for (const int row : {FirstRow, SecondRow})
        for (int column = 1; column < addTable->columns; ++column)
            Append(opening->marked, addTable->Cell(row, column));
    // The column is one past the last, so the marker rests on no operand digit. This overwrites
    // the cell that MarksForPoint has just recorded.
    addTable->markedRow = FirstRow;
    addTable->markedColumn = addTable->columns;
    return opening;
}

std::unique_ptr<StepMarks> WizardBasicOpsAddNumbers::MarksForPoint(int x, int y)
{
    // Tests the point against each digit cell and builds the marks of the step the hit cell
    // belongs to. The result is null when neither a cell nor the operand block is hit.
    WizardBasicOpsAddNumbersTable *addTable = AddTable();
    if (!addTable)
        return nullptr;
    const std::vector<StepIterator> paired = PairedSteps();
    const int point = addTable->pointColumn;
    // Neighbouring digit columns, the point's column passed over.
    const auto rightOf = [point](int column) {
        // With the point in column 3, the digit to the right of column 2 is in column 4, since
        // column 3 holds no digit.
        return column + 1 == point ? column + 2 : column + 1;
    };
    const auto leftOf = [point](int column) {
        return column - 1 == point ? column - 2 : column - 1;
    };
    // The neighbour functions can step outside the table, for instance to the right of the last
    // column, so the index is checked and end stands for no step.
    const auto pairedAt = [&](int column) {
        return column >= 0 && column < static_cast<int>(paired.size())
                   ? paired[static_cast<size_t>(column)]
                   : steps.end();
    };
    for (int row = CarryRow; row <= ResultRow; ++row) {
        for (int column = addTable->columns - 1; column >= 1; --column) {
            // The point belongs to no column step. A click on it inside the operands can still be
            // caught by the block test after the loops.
            if (column == point)
                continue;
            Tree_Object *cell = addTable->Cell(row, column);
            if (!cell || !cell->rect.contains(x, y))
                continue;
            addTable->markedRow = row;
            addTable->markedColumn = column;
            // An operand digit stands for the opening step as a whole, not for its own column.
            if (row == FirstRow || row == SecondRow)
                return MarksForInitialStep();
            if (row == CarryRow) {
                // A carry belongs to the column that passed it on.
                const int from = rightOf(column);
                // The marks are built around the result digit of the passing column, so clicking
                // either the carry or that digit leads to the same step.
                auto carry = std::make_unique<StepMarks>(0, 0, addTable->Cell(ResultRow, from),
                                                         pairedAt(from));
                Append(carry->marked, cell);
                // The carry row is included because the passing column may itself have received a
                // carry. Going top to bottom keeps the highest cell at the front.
                for (const int operandRow : {CarryRow, FirstRow, SecondRow})
                    Append(carry->operands, addTable->Cell(operandRow, from));
                return carry;
            }
            // PairedSteps gives the extra column on the left the final step. The entry before it
            // is the leftmost column's own step, since that column never carries and so has no
            // repeat.
            StepIterator step = pairedAt(column);
            // The left digit of the leftmost two-digit sum.
            if (step != steps.end() && step->kind == BasicOpsKind::WriteResult &&
                step != steps.begin())
                --step;
            auto digit = std::make_unique<StepMarks>(0, 0, cell, step);
            // The carry this digit's column passed on stands above the next digit column to the
            // left. If there is none, Append adds nothing.
            Append(digit->marked, addTable->Cell(CarryRow, leftOf(column)));
            int operandsColumn = column;
            // Only the leftmost column stores a value above 9, and its two digits are marked
            // together. In 125 from 58 + 67, a click on the 2 finds the 1 to its left. A click on
            // the 1 finds no cell there, so the partner and the operands are taken from the column
            // to the right.
            if (step != steps.end() && !step->result.empty() && step->result.front().value > 9) {
                if (Tree_Object *left = addTable->Cell(ResultRow, column - 1)) {
                    Append(digit->marked, left);
                } else {
                    Append(digit->marked, addTable->Cell(ResultRow, column + 1));
                    operandsColumn = column + 1;
                }
            }
            for (const int operandRow : {CarryRow, FirstRow, SecondRow})
                Append(digit->operands, addTable->Cell(operandRow, operandsColumn));
            return digit;
        }
    }
    // Catches clicks inside the operand block that hit no digit cell, such as gaps between digits.
    if (addTable->OperandsRect(FirstRow, SecondRow).contains(x, y))
        return MarksForInitialStep();
    return nullptr;
}

Tree_Object *WizardBasicOpsAddNumbers::CellOfStep(WizardBasicOpsAddNumbersTable *addTable,
                                                  const BasicOpsStep &step)
{
    if (!addTable)
        return nullptr;
    // The opening has no single result cell, so the rightmost cell present in the first operand's
    // row stands for it. Only markedRow is changed here.
    if (step.kind == BasicOpsKind::WriteOperands) {
        addTable->markedRow = FirstRow;
        for (int column = addTable->columns - 1; column >= 0; --column)
            if (Tree_Object *cell = addTable->Cell(FirstRow, column))
                return cell;
        return nullptr;
    }
    // Step columns count digits from the right and leave out the point. With 6 table columns and
    // the point in column 4, step 1 gives column 5, while step 2 gives 4 and is moved on to 3.
    int column = addTable->columns - step.column;
    if (column <= addTable->pointColumn)
        --column;
    // The marker is recorded even if the table has no cell there and null is returned.
    addTable->markedRow = ResultRow;
    addTable->markedColumn = column;
    return addTable->Cell(ResultRow, column);
}

// --- Marking a step -----------------------------------------------------------------------

void WizardBasicOpsAddNumbers::TableClicked(int x, int y)
{
    // The old marks are taken out, not destroyed, because they may be put back below. Their cell
    // marks are cleared first and the chosen cells selected again at the end.
    std::unique_ptr<StepMarks> old = std::move(marks);
    if (old)
        old->ClearCellMarks();
    WizardBasicOpsAddNumbersTable *addTable = AddTable();
    if (!addTable)
        return;
    // Only a focused table is searched for a cell. Otherwise the step is derived from the current
    // line below.
    if (tableFocused == 1) {
        marks = MarksForPoint(x, y);
        if (marks) {
            marks->chosenByClick = true;
            if (page && page->mainWindow)
                page->mainWindow->EnableWizardAction(WizardAction::Copy, true);
        }
    }
    // Remembered for the case where the popup still explains the final step although the current
    // line is no longer the result line.
    const bool oldOnFinal =
        old && old->step != steps.end() && old->step->kind == BasicOpsKind::WriteResult;
    // Reached when no cell was hit. The result line as current line selects the final step.
    // Elsewhere the opening becomes the step, unless a popup is open on another step, which then
    // keeps its marks.
    if (!marks && resultLine) {
        if (problem->CurrentLine() == resultLine) {
            marks = std::make_unique<StepMarks>(
                0, 0, resultLine,
                FindStepOfKind(steps.begin(), steps.end(), BasicOpsKind::WriteResult));
        } else if (!popup || oldOnFinal) {
            marks = MarksForInitialStep();
            marks->chosenByClick = false;
        }
    }
    // Of the steps not chosen by a click, only the final one isn't the first in the list. Its
    // result stands outside the table, so the marker moves one row past the table's end.
    if (marks && !marks->chosenByClick && marks->step != steps.begin()) {
        addTable->markedRow = addTable->rows;
        addTable->explaining = false;
    }
    // An open popup must not lose its step because a click hit nothing.
    if (!marks && popup) {
        marks = std::move(old);
    } else if (marks && old && marks->step != steps.end() && old->step != steps.end() &&
               marks->step->column == old->step->column) {
        // The same column again: the popup stays as it is.
        const bool byClick = marks->chosenByClick;
        // The old marks are kept for the same column, but whether the step was clicked follows the
        // latest action.
        marks = std::move(old);
        marks->chosenByClick = byClick;
    }
    // Without a popup only a step the user clicked is highlighted. One chosen by default stays
    // invisible.
    if (!marks || !(popup || marks->chosenByClick))
        return;
    // Without a popup a column step highlights just the clicked cell. With one, the marked cells
    // and the operands are shown together.
    if (!popup && IsColumnStep(marks->step, steps))
        SelectCell(addTable->Cell(addTable->markedRow, addTable->markedColumn));
    else
        SelectCells(marks->marked);
    if (popup)
        SelectCells(marks->operands);
}

StepIterator WizardBasicOpsAddNumbers::NextStepIterator(BasicOpsSteps &list, StepIterator it, int)
{
    if (it == list.end())
        return it;
    StepIterator next = std::next(it);
    // The popup text of a column already covers its carry, so moving on skips the repeat. Without
    // a popup the repeat is a step of its own, and the carry follows the result digit.
    if (popup && IsColumnStep(it, list) && IsRepeat(next, list))
        ++next;
    return next;
}

void WizardBasicOpsAddNumbers::ShowStep(StepIterator it)
{
    if (it == steps.end())
        return;
    // Focus leaves the table, so a later TableClicked goes by the current line until the focus is
    // set again.
    tableFocused = 0;
    // The final result has its own line outside the table, so it must not reach CellOfStep.
    if (it->kind == BasicOpsKind::WriteResult) {
        ShowLineStep(resultLine);
        return;
    }
    // Every other step is written into the table.
    const Tree_Object *cell = CellOfStep(AddTable(), *it);
    // The centre of the step's cell is passed as the place to show. Without a cell the step is
    // still shown, but with no position.
    ShowTableStep(cell ? std::optional<QPoint>(QPoint(CentreX(cell->rect), CentreY(cell->rect)))
                       : std::nullopt);
}

// --- The popup ---------------------------------------------------------------------------

bool WizardBasicOpsAddNumbers::ShowOwnExplanation()
{
    // Returns true although no popup was opened, so the result doesn't tell whether an explanation
    // is on screen.
    if (!MarkStepToExplain())
        return true;
    SelectCells(marks->operands);

    const StepIterator step = marks->step;
    const bool opening = step == steps.begin();
    const bool closing = step->kind == BasicOpsKind::WriteResult;
    // The first flag is false at the final step and the second at the opening, the two ends of the
    // step list.
    ExplanationWidget *widget = OpenPopup(!closing, !opening);

    WizardBasicOpsAddNumbersExplanation text;
    text.SetStepText(steps, step);
    widget->SetContent(text.html, {});

    int x = 0;
    int y = 0;
    // The popup goes right of the second operand, but at least 220 pixels beyond the table's
    // width, which also covers a missing operand.
    if (opening) {
        table->explaining = true;
        x = secondOperand ? page->ChildPos(secondOperand).x() + secondOperand->width() + kPopupGap
                          : 0;
        x = std::max(x, table->Width() + 220);
        y = kOpeningPopupY;
    } else if (closing) {
        table->explaining = false;
        const int right = resultLine ? resultLine->rect.right() : 0;
        // Whichever reaches further right, the result line or the table, decides the x, so the
        // popup overlaps neither.
        x = kPopupGap + std::max(right, table->Width() + WizardBasicOpsAddNumbersTable::kLeft);
        y = resultLine ? CentreY(resultLine->rect) - kPopupBelowLine : 0;
    } else {
        table->explaining = true;
        x = table->Width() + WizardBasicOpsAddNumbersTable::kLeft + kPopupGap;
        y = table->top;
    }
    SelectCells(marks->marked);
    SelectCells(marks->operands);
    PlacePopup(x, y);
    return true;
}

// --- Painting the marks ---------------------------------------------------------------------

void WizardBasicOpsAddNumbers::PaintStepMarks(QPainter *painter, StepMarks *stepMarks,
                                              WizardBasicOpsTable *, int popupX)
{
    // The end test must come before the switch, which dereferences the step.
    if (!painter || !stepMarks || !table || stepMarks->step == steps.end())
        return;
    // Popup end shared by all arrows. With the popup at x 300 they stop or start at 290.
    const int s = popupX - kArrowGap;
    switch (stepMarks->step->kind) {
    case BasicOpsKind::WriteOperands:
        PaintOpeningArrows(painter, *stepMarks, s);
        break;
    case BasicOpsKind::WriteResult:
        PaintFinalArrow(painter, s);
        break;
    case BasicOpsKind::DecimalColumn:
    case BasicOpsKind::IntegerColumn:
        PaintColumnArrows(painter, *stepMarks, s);
        break;
    default:
        break;
    }
}

void WizardBasicOpsAddNumbers::PaintOpeningArrows(QPainter *painter, const StepMarks &shown, int s)
{
    if (!firstOperand || !secondOperand || !page)
        return;
    const QPoint first = page->ChildPos(firstOperand);
    const QPoint second = page->ChildPos(secondOperand);
    // One arrow runs from the typed operands to the popup and the next one back from the popup to
    // the table, showing the way from the problem to its written form.
    DrawCellArrowRight(painter, second.x() + secondOperand->width() + 4, s,
                       firstOperand->height() + 110);
    if (!shown.marked.isEmpty() && shown.marked.front().cell)
        DrawCellArrowLeft(painter, s, WizardBasicOpsAddNumbersTable::kLeft + table->Width(),
                          shown.marked.front().cell->rect.bottom());
    // Pen and brush change only after the arrows, which are thus drawn with the caller's settings.
    // The selection colours stay set on return.
    const QColor selection = ColourEntry(kSelectionColourEntry);
    painter->setPen(selection);
    painter->setBrush(selection);
    painter->drawRect(AddTable()->OperandsRect(FirstRow, SecondRow));
    // One frame encloses both operands: it begins 5 pixels outside the first, and its width is the
    // sum of both plus room for what stands between them.
    painter->drawRect(QRect(QPoint(first.x() - 5, first.y() - 5),
                            QPoint(first.x() + firstOperand->width() + secondOperand->width() + 39,
                                   first.y() + firstOperand->height() + 9)));
}

void WizardBasicOpsAddNumbers::PaintFinalArrow(QPainter *painter, int s)
{
    Tree_Object *line = problem->FirstLine();
    if (!line)
        return;
    DrawCellArrowLeft(painter, s, line->rect.right(), CentreY(line->rect));
}

void WizardBasicOpsAddNumbers::PaintColumnArrows(QPainter *painter, const StepMarks &shown, int s)
{
    // Without a target cell nothing is drawn, not even the hook over the operands.
    if (shown.marked.isEmpty() || !shown.marked.front().cell)
        return;
    const QRect target = shown.marked.front().cell->rect;
    const Tree_Object *second = shown.marked.size() > 1 ? shown.marked.at(1).cell : nullptr;
    int x = CentreX(target);
    // An equal top means the second cell is the other digit of a two-digit sum, so the arrow
    // points midway between them: centres 40 and 60 give 50.
    if (second && second->rect.top() == target.top())
        x = (x + CentreX(second->rect)) / 2;
    const int bottom = target.bottom();
    // Up into the cell: the head, a short shaft and the bar to the popup.
    painter->drawPolygon(
        QPolygon({QPoint(x - 15, bottom + 15), QPoint(x + 15, bottom + 15), QPoint(x, bottom)}),
        Qt::OddEvenFill);
    // The shaft starts one pixel inside the head so no gap shows. The rectangles are given by two
    // corner points, both included, which makes the shaft 14 pixels wide.
    painter->fillRect(QRect(QPoint(x - 7, bottom + 14), QPoint(x + 6, bottom + 23)),
                      painter->brush());
    painter->fillRect(QRect(QPoint(x - 7, bottom + 23), QPoint(s - 1, bottom + 36)),
                      painter->brush());
    // To a carry: left under the table, up and right into the carry.
    if (second && second->rect.top() != target.top()) {
        const int turn = table->left - kArrowGap;
        const int carryY = CentreY(second->rect);
        // Lies at the same height as the bar already drawn and covers it, extending it left to the
        // turning point.
        painter->fillRect(QRect(QPoint(turn - 7, bottom + 23), QPoint(s - 1, bottom + 36)),
                          painter->brush());
        painter->fillRect(QRect(QPoint(turn - 7, carryY - 7), QPoint(turn + 6, bottom + 36)),
                          painter->brush());
        DrawCellArrowRight(painter, turn - 7, second->rect.left(), carryY);
    }
    // The hook over the column's operands.
    if (shown.operands.isEmpty() || !shown.operands.front().cell || !shown.operands.back().cell)
        return;
    const QRect top = shown.operands.front().cell->rect;
    const int hookX = CentreX(top) - 1;
    const int hookEnd = CentreY(shown.operands.back().cell->rect);
    // The bar starts 2 pixels above the top cell and ends at the middle of the lowest, where the
    // arrow to the popup leaves.
    painter->fillRect(QRect(QPoint(hookX - 7, top.top() - 2), QPoint(hookX + 12, hookEnd)),
                      painter->brush());
    DrawCellArrowRight(painter, hookX, s, hookEnd);
}

void WizardBasicOpsAddNumbers::PaintCurrentCell(QPainter *painter)
{
    // Only the opening step is framed here. The test for an empty list is needed because begin and
    // end are then equal and the first comparison would pass.
    if (!painter || !marks || marks->step != steps.begin() || steps.empty() || !AddTable())
        return;
    const QColor colour = popup ? ColourEntry(kSelectionColourEntry) : QColor(Qt::black);
    painter->setPen(colour);
    painter->setBrush(colour);
    // An opening step chosen by default gets no frame, though pen and brush have already been
    // changed.
    if (marks->chosenByClick)
        painter->drawRect(AddTable()->OperandsRect(FirstRow, SecondRow));
}
