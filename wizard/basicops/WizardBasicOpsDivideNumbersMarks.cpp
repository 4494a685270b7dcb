// "Divide numbers": marking a step by its cells, moving between the shown steps, the explanation
// popup beside the table and the arrows, bars and boxes from it to the cells.
#include "wizard/basicops/WizardBasicOpsDivideNumbers.h"

#include "document/ExplainBrowser.h"
#include "document/ExplanationWidget.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/CellArrows.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsDivideNumbersExplanation.h"
#include "wizard/basicops/WizardBasicOpsDivideNumbersTable.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

const int kSelectionColourEntry = 8;
// Arrows end this far left of the popup.
const int kArrowGap = 10;
// The opening's popup stands right of the operand boxes at this height;
// the others this far right of the table.
const int kOpeningPopupY = 150;
// Added to whichever reaches further right, the operand boxes or the marked cells: with boxes
// ending at 136 and cells at 120, the popup stands at 306.
const int kOpeningPopupRight = 170;
const int kBoxesSpan = 36;
const int kPopupRight = 70;
// The operand boxes' band on the form, and the arrow from it.
const int kBoxesBandLeft = 97;
const int kBoxesBandTop = 167;
const int kBoxesBandBottom = 206;
const int kBoxesBandRight = 132;
// One pixel beyond the band's right edge, since both are offset by the two box widths: widths 60
// and 40 put the edge at 232 and the arrow's end at 233.
const int kBoxesArrowLeft = 133;
const int kBoxesArrowBelow = 160;

// The end test comes first, so callers may pass an iterator that has just been advanced without
// testing it before the dereference.
bool IsKind(StepIterator step, const BasicOpsSteps &list, int kind)
{
    return step != list.end() && step->kind == kind;
}

// QRect's right edge is left + width − 1, so a cell at 10 with width 12 ends at 21 and its middle,
// by integer division, is 15.
int MiddleX(const Tree_Object *cell)
{
    return (cell->rect.left() + cell->rect.right()) / 2;
}

int MiddleY(const Tree_Object *cell)
{
    return (cell->rect.top() + cell->rect.bottom()) / 2;
}

void SelectCells(const QList<CellRef> &cells)
{
    // An entry without a cell separates two runs of operands and has nothing to select. The others
    // are shifted by their own x and y before the cell gets the rectangle.
    for (const CellRef &ref : cells)
        if (ref.cell)
            ref.cell->SelectInRect(false, ref.cell->rect.translated(ref.x, ref.y));
}

// The rectangle spanned by two corners, in whichever order they come.
QRect Spanned(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// The cells of a list that have a tree, and the first and last of them.
Tree_Object *FirstCell(const QList<CellRef> &cells)
{
    for (const CellRef &ref : cells)
        if (ref.cell)
            return ref.cell;
    return nullptr;
}

Tree_Object *LastCell(const QList<CellRef> &cells)
{
    // Searched from the back, so a trailing separator does not hide the last real cell; null means
    // the list is empty or holds separators alone.
    for (auto it = cells.crbegin(); it != cells.crend(); ++it)
        if (it->cell)
            return it->cell;
    return nullptr;
}

// The smallest top, largest bottom and largest right edge of the cells.
struct Extent
{
    // The start values are reversed so that the first cell added replaces all three. Cells at 40
    // to 60 and 80 to 100 give top 40 and bottom 100.
    int top = INT_MAX;
    int bottom = INT_MIN;
    int right = INT_MIN;

    void Add(const QList<CellRef> &cells)
    {
        for (const CellRef &ref : cells) {
            if (!ref.cell)
                continue;
            const QRect frame = ref.cell->rect.translated(ref.x, ref.y);
            top = std::min(top, frame.top());
            bottom = std::max(bottom, frame.bottom());
            right = std::max(right, frame.right());
        }
    }
    // Callers must ask this before using top and bottom, because the start values are no
    // coordinates and their difference overflows an int.
    bool Empty() const { return top == INT_MAX; }
};

} // namespace

// --- Marking a step -----------------------------------------------------------------------

Tree_Object *WizardBasicOpsDivideNumbers::StepCellTree(const BasicOpsStep &step) const
{
    WizardBasicOpsDivideNumbersTable *divideTable = DivideTable();
    if (!divideTable)
        return nullptr;
    // Only kinds that the solver gives a grid cell are looked up. The rule has column −1 and the
    // result has row and column −1, so both end in the default branch. The opening carries the
    // divisor's last digit in row 1 as its cell.
    switch (step.kind) {
    case BasicOpsKind::WriteOperands:
    case BasicOpsKind::DifferenceDigit:
    case BasicOpsKind::BringDownDigit:
    case BasicOpsKind::AppendZero:
    case BasicOpsKind::PartialProductDigit:
    case BasicOpsKind::QuotientDigit:
        return divideTable->Cell(step.cellRow, step.cellColumn);
    default:
        return nullptr;
    }
}

void WizardBasicOpsDivideNumbers::TableClicked(int x, int y)
{
    // Moving the marks out empties the member, so the tests below can tell whether this click
    // found a step, while the old marks stay alive in case they have to be put back.
    std::unique_ptr<StepMarks> old = std::move(marks);
    if (old)
        old->ClearCellMarks();
    Tree_Object *line = problem->CurrentLine();
    if (line && !steps.empty()) {
        // The result line stands for the final step.
        marks = std::make_unique<StepMarks>(0, 0, line, std::prev(steps.end()));
    }
    WizardBasicOpsDivideNumbersTable *divideTable = DivideTable();
    if (!divideTable) {
        marks.reset();
        return;
    }
    // The grid is searched only when the result line was not hit and the table has the focus;
    // otherwise a result mark made above would be overwritten.
    if (!marks && tableFocused == 1) {
        marks = divideTable->FindStepAt(steps, x, y);
        if (marks) {
            marks->chosenByClick = true;
            if (page && page->mainWindow)
                page->mainWindow->EnableWizardAction(WizardAction::Copy, true);
        }
    }
    // A click beside the cells keeps the explained step.
    if (!marks && popup)
        marks = std::move(old);
    if (!marks)
        return;
    // Marks that were put back had their cell marks cleared at the top, so they are selected again
    // here. Without a popup, a clicked step shows its own cells but not its operands.
    if (popup || marks->chosenByClick)
        SelectCells(marks->marked);
    if (popup)
        SelectCells(marks->operands);
}

// Groups the solver's records into the steps a reader sees. For 144 ÷ 12 the first product writes
// 2, then 1, then the rule, then the difference 2; from either product digit this goes straight to
// the difference, and from there to the 4 brought down.
StepIterator WizardBasicOpsDivideNumbers::NextStepIterator(BasicOpsSteps &list, StepIterator it,
                                                           int)
{
    if (it == list.end())
        return it;
    // A product is one step: from any of its digits to its difference.
    if (it->kind == BasicOpsKind::PartialProductDigit)
        return FindStepOfKind(it, list.end(), BasicOpsKind::DifferenceDigit);
    // A difference is one step: past all of its digits.
    if (it->kind == BasicOpsKind::DifferenceDigit) {
        // This cannot run on into the next difference: the solver writes a digit brought down, a
        // zero, the quotient's point or the result after each one. IsKind also stops it at the
        // list's end.
        while (IsKind(it, list, BasicOpsKind::DifferenceDigit))
            ++it;
        return it;
    }
    StepIterator next = std::next(it);
    // The rule comes with its product.
    if (IsKind(next, list, BasicOpsKind::StartSubtraction))
        ++next;
    return next;
}

void WizardBasicOpsDivideNumbers::PreviousStep(StepIterator it)
{
    // The rule has no cell of its own, so landing on it goes one back to the product digit
    // recorded just before it. The test against begin keeps the decrement inside the list.
    StepIterator previous = PreviousStepIterator(steps, it, VisibilityLevel());
    if (IsKind(previous, steps, BasicOpsKind::StartSubtraction) && previous != steps.begin())
        --previous;
    ShowStep(previous);
}

void WizardBasicOpsDivideNumbers::ShowStep(StepIterator it)
{
    if (it == steps.end())
        return;
    tableFocused = 0;
    // The result is recorded without a grid cell and is shown through its own line, so it must be
    // split off before a cell is looked up.
    if (it->kind == BasicOpsKind::WriteResult) {
        ShowLineStep(resultLine);
    } else {
        // Every other step is written into the table; one without a cell
        // of its own marks nothing.
        const Tree_Object *cell = StepCellTree(*it);
        ShowTableStep(cell ? QPoint(MiddleX(cell), MiddleY(cell)) : QPoint(-1, -1));
    }
}

// --- The popup ---------------------------------------------------------------------------

StepIterator WizardBasicOpsDivideNumbers::LastStepToExplain()
{
    // The list's end is the answer for "nothing to explain", both for an empty list and before the
    // first step is shown. Otherwise current stands one past the last step shown.
    if (steps.empty() || current == steps.begin())
        return steps.end();
    // The last step shown; the rule stands for its product.
    StepIterator last = std::prev(current);
    // The decrement stays inside the list because the solver puts the opening and at least one
    // product digit before any rule.
    if (tableFocused == 1 && IsKind(last, steps, BasicOpsKind::StartSubtraction))
        --last;
    return last;
}

bool WizardBasicOpsDivideNumbers::ShowOwnExplanation()
{
    // Marking must come first: the operands selected next and the step explained below are read
    // from marks. With nothing to mark no popup is opened, yet the result is still true.
    if (!MarkStepToExplain())
        return true;
    SelectCells(marks->operands);

    const StepIterator step = marks->step;
    const bool opening = step->kind == BasicOpsKind::WriteOperands;
    const bool closing = step->kind == BasicOpsKind::WriteResult;
    // The two ends of the list each switch off one flag: the result the first, the opening the
    // second. Steps in between pass both as true.
    ExplanationWidget *widget = OpenPopup(!closing, !opening);

    WizardBasicOpsDivideNumbersExplanation text;
    text.SetStepText(steps, step);
    widget->SetContent(text.html, {});

    Extent extent;
    extent.Add(marks->marked);
    extent.Add(marks->operands);
    // Without any cell the height would be computed from the extent's start values, so the popup
    // then keeps its size.
    if (!extent.Empty())
        widget->GrowTo(extent.bottom - extent.top);
    int x = 0;
    int y = 0;
    if (opening) {
        // If an operand box is missing this is 0, and the cells' right edge decides the position.
        // With no cells either, the extent's right is INT_MIN and the 0 wins.
        const int boxes = firstOperand && secondOperand
                              ? firstOperand->width() + secondOperand->width() + kBoxesSpan
                              : 0;
        x = std::max(boxes, extent.right) + kOpeningPopupRight;
        y = kOpeningPopupY;
    } else {
        // The popup clears the dividend area even when the step's cells end further left, so it
        // does not cover the rest of the division.
        x = std::max(table->left + DivideTable()->DividendAreaWidth(), extent.right) + kPopupRight;
        y = extent.Empty() ? table->top : extent.top;
    }
    SelectCells(marks->marked);
    SelectCells(marks->operands);
    table->explaining = !closing;
    PlacePopup(x, y);
    return true;
}

// --- Painting the marks ---------------------------------------------------------------------

void WizardBasicOpsDivideNumbers::PaintStepMarks(QPainter *painter, StepMarks *stepMarks,
                                                 WizardBasicOpsTable *, int popupX)
{
    WizardBasicOpsDivideNumbersTable *divideTable = DivideTable();
    // The step is dereferenced just below, so marks that point at the list's end must be turned
    // away here.
    if (!painter || !stepMarks || !divideTable || stepMarks->step == steps.end())
        return;
    const int tail = popupX - kArrowGap;
    const BasicOpsStep &step = *stepMarks->step;
    const QList<CellRef> &further = stepMarks->operands;

    // From the popup to the step's own cells.
    Extent own;
    own.Add(stepMarks->marked);
    if (!own.Empty())
        DrawLeftArrow(painter, own.right, tail, (own.top + own.bottom) / 2);

    const QColor selection = ColourEntry(kSelectionColourEntry);
    if (step.kind == BasicOpsKind::WriteOperands) {
        // The band and its arrow follow the current box widths, without kBoxesSpan, which serves
        // only to place the popup.
        const int boxes =
            firstOperand && secondOperand ? firstOperand->width() + secondOperand->width() : 0;
        DrawRightArrow(painter, boxes + kBoxesArrowLeft, tail,
                       (firstOperand ? firstOperand->height() : 0) + kBoxesArrowBelow);
        // Pen and brush share the colour, so the rectangles come out filled and not just outlined.
        painter->setPen(selection);
        painter->setBrush(selection);
        painter->drawRect(divideTable->DivisionOperandRect(true));
        painter->drawRect(divideTable->DivisionOperandRect(false));
        painter->drawRect(QRect(QPoint(kBoxesBandLeft, kBoxesBandTop),
                                QPoint(boxes + kBoxesBandRight, kBoxesBandBottom)));
        // The opening is finished before the operand cells are tested, so it is painted even when
        // that list is empty.
        return;
    }
    Tree_Object *first = FirstCell(further);
    Tree_Object *last = LastCell(further);
    if (!first || !last)
        return;
    // The quotient's point is recorded under the same kind as its digits; only extra3 tells them
    // apart. The point divides nothing, so it gets neither the elbow arrow nor the operand boxes.
    const bool quotientDigit =
        step.kind == BasicOpsKind::QuotientDigit && step.extra3 == DigitCell::Digit;
    switch (step.kind) {
    case BasicOpsKind::DifferenceDigit:
        DrawRightArrow(painter, MiddleX(last), tail, MiddleY(last));
        break;
    case BasicOpsKind::PartialProductDigit:
        // Up from the divisor to the quotient digit's row, on to the popup.
        DrawElbowUpRightArrow(painter, MiddleX(last), tail, MiddleY(first), MiddleY(last));
        break;
    case BasicOpsKind::QuotientDigit:
        // From the divisor down to the number it goes into.
        if (quotientDigit && step.column > 1)
            DrawElbowArrow(painter, MiddleX(first), MiddleY(first), MiddleY(last), MiddleX(last));
        break;
    default:
        // The digit brought down (or the zero) joined to the difference.
        DrawBar(painter, first->rect.right(), last->rect.left(), MiddleY(last));
        break;
    }
    // A second arrow runs from the popup to the first operand cell. An appended zero is left out
    // because it is not taken from the dividend.
    if (step.kind == BasicOpsKind::QuotientDigit || step.kind == BasicOpsKind::BringDownDigit)
        DrawRightArrow(painter, first->rect.right(), tail, MiddleY(first));

    painter->setPen(selection);
    painter->setBrush(selection);
    // For a quotient digit the first m operand cells are the divisor and the partial dividend
    // follows at index m: with divisor 12 it starts at index 2. The size test below keeps that
    // index valid.
    const int m = divideTable->divisorDigits;
    if (step.kind == BasicOpsKind::PartialProductDigit || quotientDigit)
        painter->drawRect(divideTable->DivisionOperandRect(true));
    switch (step.kind) {
    case BasicOpsKind::PartialProductDigit:
        painter->drawRect(WizardBasicOpsDivideNumbersTable::CellsRect(FirstCell(stepMarks->marked),
                                                                      LastCell(stepMarks->marked)));
        break;
    case BasicOpsKind::QuotientDigit:
        if (quotientDigit && further.size() > m)
            painter->drawRect(
                WizardBasicOpsDivideNumbersTable::CellsRect(further.at(m).cell, last));
        break;
    case BasicOpsKind::DifferenceDigit: {
        // Product and partial dividend are parted by an entry without a cell. For 14 − 12 the list
        // is 1, 2, separator, 1, 4, so the separator is 2 and the boxes cover 0 to 1 and 3 to 4.
        // With no separator the index equals the size and the test below fails.
        const int separator =
            static_cast<int>(std::find_if(further.cbegin(), further.cend(),
                                          [](const CellRef &ref) { return ref.cell == nullptr; }) -
                             further.cbegin());
        if (separator > 0 && separator + 1 < further.size()) {
            painter->drawRect(
                WizardBasicOpsDivideNumbersTable::CellsRect(first, further.at(separator - 1).cell));
            painter->drawRect(
                WizardBasicOpsDivideNumbersTable::CellsRect(further.at(separator + 1).cell, last));
        }
        break;
    }
    case BasicOpsKind::BringDownDigit:
    case BasicOpsKind::AppendZero: {
        // The new partial dividend: the difference with the digit joined to it.
        const Tree_Object *ownCell = FirstCell(stepMarks->marked);
        // For a digit brought down the first operand is its source in the dividend, so the
        // difference starts at index 1; an appended zero has no source and starts at 0. With
        // difference 2 and digit 4 the box spans 24.
        const int difference = step.kind == BasicOpsKind::BringDownDigit ? 1 : 0;
        const Tree_Object *firstDifference =
            further.size() > difference ? further.at(difference).cell : nullptr;
        if (ownCell && firstDifference)
            painter->drawRect(
                Spanned(ownCell->rect.bottomRight(), firstDifference->rect.topLeft()));
        break;
    }
    default:
        break;
    }
}

void WizardBasicOpsDivideNumbers::PaintCurrentCell(QPainter *painter)
{
    WizardBasicOpsDivideNumbersTable *divideTable = DivideTable();
    if (!painter || !marks || !divideTable || marks->step == steps.end())
        return;
    // The popup's presence picks the colour: the selection colour matches the boxes PaintStepMarks
    // draws, while a step marked without a popup is painted black.
    const QColor colour = popup ? ColourEntry(kSelectionColourEntry) : QColor(Qt::black);
    painter->setPen(colour);
    painter->setBrush(colour);
    // Only steps that cover several cells need a rectangle here: both operands, a whole product or
    // a whole difference. The remaining kinds draw nothing.
    switch (marks->step->kind) {
    case BasicOpsKind::WriteOperands:
        painter->drawRect(divideTable->DivisionOperandRect(true));
        painter->drawRect(divideTable->DivisionOperandRect(false));
        break;
    case BasicOpsKind::PartialProductDigit:
    case BasicOpsKind::DifferenceDigit:
        painter->drawRect(WizardBasicOpsDivideNumbersTable::CellsRect(FirstCell(marks->marked),
                                                                      LastCell(marks->marked)));
        break;
    default:
        break;
    }
}
