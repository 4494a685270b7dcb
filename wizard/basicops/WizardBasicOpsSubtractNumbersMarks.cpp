// "Subtract numbers": marking a step by its cells, moving between the applied steps, the
// explanation popup beside the table and the connectors from it to the cells.
#include "wizard/basicops/WizardBasicOpsSubtractNumbers.h"

#include "document/ExplanationWidget.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/CellArrows.h"
#include "wizard/InputBox.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbersExplanation.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbersSolver.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbersTable.h"

#include <QPainter>

#include <algorithm>
#include <iterator>

namespace {

const int kSelectionColourEntry = 8;
// The popup stands this far right of what it explains; connectors end 10
// pixels before it.
const int kPopupGap = 40;
const int kArrowGap = 10;
const int kPopupBesideTable = 220; // from the table's left edge, past its width
const int kOpeningPopupY = 125;
const int kOpeningAfterReversalY = 200;
const int kPopupAboveResultCentre = 105;
const int kBorrowPopupRise = 25;
// Connector sizes: bars 14 pixels thick, heads 30 wide and 15 long.
const int kBarAbove = 7;
// QRect built from two corner points includes both of them, so 7 above, the centre line and 6
// below add up to 14 pixels: a bar centred on 100 covers 93 to 106.
const int kBarBelow = 6;
const int kHeadLength = 15;
const int kHalfHead = 15;

// A CellRef may carry no cell, so those entries are skipped and the others still get selected.
void SelectCells(const QList<CellRef> &cells)
{
    for (const CellRef &ref : cells)
        if (ref.cell)
            ref.cell->SelectInRect(false, ref.cell->rect);
}

int CentreX(const QRect &rect)
{
    return (rect.left() + rect.right()) / 2;
}

int CentreY(const QRect &rect)
{
    return (rect.top() + rect.bottom()) / 2;
}

// Gives -1 both for missing marks and for marks that stand at no step, so two such marks compare
// as equal.
int StepIndexOf(const StepMarks *marks, const BasicOpsSteps &steps)
{
    return marks && marks->step != steps.end() ? SubtractStep::Index(*marks->step) : -1;
}

// A bar 14 pixels thick along a horizontal or vertical centre line.
void HorizontalBar(QPainter *painter, int x1, int x2, int y)
{
    // Either end may come first, since min and max sort them. The bar also reaches half its
    // thickness past both ends, which fills the corner where it meets a bar of the other
    // direction.
    painter->fillRect(QRect(QPoint(std::min(x1, x2) - kBarAbove, y - kBarAbove),
                            QPoint(std::max(x1, x2) + kBarBelow, y + kBarBelow)),
                      painter->brush());
}

void VerticalBar(QPainter *painter, int x, int y1, int y2)
{
    painter->fillRect(QRect(QPoint(x - kBarAbove, std::min(y1, y2) - kBarAbove),
                            QPoint(x + kBarBelow, std::max(y1, y2) + kBarBelow)),
                      painter->brush());
}

// A head pointing down with its tip at (x, tipY).
void DownHead(QPainter *painter, int x, int tipY)
{
    painter->drawPolygon(QPolygon({QPoint(x - kHalfHead, tipY - kHeadLength),
                                   QPoint(x + kHalfHead, tipY - kHeadLength), QPoint(x, tipY)}),
                         Qt::OddEvenFill);
}

} // namespace

// The solver puts a Reversal step in the list only when the typed minuend is the smaller number,
// and then before the set-up, so looking at the front is enough.
bool WizardBasicOpsSubtractNumbers::StartsWithReversal() const
{
    return !steps.empty() && steps.front().kind == BasicOpsKind::Reversal;
}

StepIterator WizardBasicOpsSubtractNumbers::FirstOfKind(int kind)
{
    return FindStepOfKind(steps.begin(), steps.end(), kind);
}

// Steps before current are applied; current itself is not. List iterators have no order, so the
// range is walked. The end iterator is never met in the walk and counts as not applied.
bool WizardBasicOpsSubtractNumbers::IsApplied(StepIterator it) const
{
    for (auto step = steps.cbegin(); step != BasicOpsSteps::const_iterator(current); ++step)
        if (step == BasicOpsSteps::const_iterator(it))
            return true;
    return false;
}

// --- Marking a step -----------------------------------------------------------------------

void WizardBasicOpsSubtractNumbers::TableClicked(int x, int y)
{
    // The previous marks are kept aside rather than dropped: further down they tell whether the
    // same step was hit again, and they come back when an open popup would otherwise lose its
    // step.
    std::unique_ptr<StepMarks> old = std::move(marks);
    if (old)
        old->ClearCellMarks();
    WizardBasicOpsSubtractNumbersTable *subtractTable = SubtractTable();
    if (!subtractTable)
        return;
    if (tableFocused == 1) {
        marks = subtractTable->MarksAt(x, y);
        if (marks) {
            marks->chosenByClick = true;
            if (page && page->mainWindow)
                page->mainWindow->EnableWizardAction(WizardAction::Copy, true);
            // After a reversal the set-up step also explains its line.
            if (marks->step != steps.end() && marks->step->kind == BasicOpsKind::WriteOperands &&
                StartsWithReversal() && reversedLine)
                marks->operands.append(CellRef{0, 0, reversedLine});
        }
    }
    // Without a hit in the table, the current line chooses the step. Once there is a result line,
    // it stands for the result and the reversed line for the reversal. The set-up is the fallback
    // only when there is no reversed line, and with an open popup only if that popup was
    // explaining the result.
    Tree_Object *currentLine = problem->CurrentLine();
    if (!marks && resultLine) {
        const bool oldOnResult =
            old && old->step != steps.end() && old->step->kind == BasicOpsKind::WriteResult;
        if (currentLine == resultLine) {
            marks = std::make_unique<StepMarks>(0, 0, resultLine,
                                                FirstOfKind(BasicOpsKind::WriteResult));
        } else if (reversedLine) {
            if (currentLine == reversedLine)
                marks = std::make_unique<StepMarks>(0, 0, reversedLine,
                                                    FirstOfKind(BasicOpsKind::Reversal));
        } else if (!popup || oldOnResult) {
            marks = subtractTable->MarksForSetupStep();
        }
    }
    // Covers the time before a result line exists, when the block above is skipped but the
    // reversed line can already be explained.
    if (!marks && reversedLine && currentLine == reversedLine)
        marks =
            std::make_unique<StepMarks>(0, 0, reversedLine, FirstOfKind(BasicOpsKind::Reversal));
    // Such marks come from a line and not from a cell of the table, so the table's own row mark
    // and explaining state are reset. The set-up is left out because it belongs to the table.
    if (marks && !marks->chosenByClick && marks->step != steps.end() &&
        marks->step->kind != BasicOpsKind::WriteOperands) {
        subtractTable->markedRow = subtractTable->rows;
        subtractTable->explaining = false;
    }
    if (!marks && popup) {
        marks = std::move(old);
    } else if (marks && old && StepIndexOf(marks.get(), steps) == StepIndexOf(old.get(), steps)) {
        // The same step again: the popup stays as it is.
        const bool byClick = marks->chosenByClick;
        // The old object stays, but whether it was chosen by a click follows the latest event,
        // because the selection below and PaintCurrentCell depend on that flag.
        marks = std::move(old);
        marks->chosenByClick = byClick;
    }
    // With the popup closed, a step found only through the current line is remembered in marks but
    // selects no cells.
    if (!marks || (!popup && !marks->chosenByClick))
        return;
    const bool borrow = marks->step != steps.end() && SubtractStep::IsBorrow(*marks->step);
    for (int i = 0; i < marks->marked.size(); ++i) {
        // With the popup closed a borrow's part selects its own cell only.
        if (!popup && borrow) {
            // The marked cells of a borrow are taken in the order crossed-out digit, lender's new
            // digit, receiver's new digit. This index relies on that order, so whoever fills the
            // list must keep it.
            const int own = marks->step->subKind == BorrowSubKind::CrossOut      ? 0
                            : marks->step->subKind == BorrowSubKind::WriteLender ? 1
                                                                                 : 2;
            if (i != own)
                continue;
        }
        if (Tree_Object *cell = marks->marked.at(i).cell)
            cell->SelectInRect(false, cell->rect);
    }
    if (popup)
        SelectCells(marks->operands);
}

// In 1000 − 1 the ten travels through three borrows, nine steps in the list. With the popup open
// three moves pass them, with it closed nine. The kind test ends the first borrow, and the
// CrossOut test separates two further borrows, which share one kind.
StepIterator WizardBasicOpsSubtractNumbers::NextStepIterator(BasicOpsSteps &list, StepIterator it,
                                                             int)
{
    if (it == list.end())
        return it;
    StepIterator next = std::next(it);
    // While the popup is open a borrow's three parts are one step; the next
    // borrow of a chain starts a new one.
    if (popup && SubtractStep::IsBorrow(*it))
        while (next != list.end() && next->kind == it->kind &&
               next->subKind != BorrowSubKind::CrossOut)
            ++next;
    return next;
}

void WizardBasicOpsSubtractNumbers::ShowStep(StepIterator it)
{
    if (it == steps.end() || !IsApplied(it))
        return;
    // TableClicked looks up cells only while this is 1, so clearing it makes the step shown here
    // independent of the last click in the table.
    tableFocused = 0;
    // The reversal and the result are lines; every other step is written
    // into the table.
    if (it->kind == BasicOpsKind::Reversal || it->kind == BasicOpsKind::WriteResult) {
        ShowLineStep(it->kind == BasicOpsKind::Reversal ? reversedLine : resultLine);
        return;
    }
    // A step without a cell in the table is passed on as no point at all, not as a point at 0, 0.
    const Tree_Object *cell = SubtractTable() ? SubtractTable()->StepCell(it) : nullptr;
    ShowTableStep(cell ? std::optional<QPoint>(QPoint(CentreX(cell->rect), CentreY(cell->rect)))
                       : std::nullopt);
}

// --- The popup ---------------------------------------------------------------------------

bool WizardBasicOpsSubtractNumbers::ShowOwnExplanation()
{
    // Nothing to explain still counts as handled, so true is returned without a popup. Past this
    // check the code relies on marks holding a real step, as its kind is read at once.
    if (!MarkStepToExplain())
        return true;
    SelectCells(marks->operands);

    const StepIterator step = marks->step;
    const int kind = step->kind;
    // The reversal is the first step when there is one, so it has no previous step, and the set-up
    // has one only after a reversal. The result is the last step and has no next.
    const bool reversal = StartsWithReversal();
    const bool withPrevious = kind == BasicOpsKind::Reversal        ? false
                              : kind == BasicOpsKind::WriteOperands ? reversal
                                                                    : true;
    const bool withNext = kind != BasicOpsKind::WriteResult;
    ExplanationWidget *widget = OpenPopup(withNext, withPrevious);

    WizardBasicOpsSubtractNumbersExplanation text;
    SubtractionStepText(&text, steps, step);
    widget->SetContent(text.html, {});

    const int tableRight = WizardBasicOpsSubtractNumbersTable::kLeft + table->Width();
    const int besideTable = table->Width() + kPopupBesideTable;
    const int besideBoxes =
        secondOperand ? page->ChildPos(secondOperand).x() + secondOperand->width() + kPopupGap : 0;
    // These defaults serve the column steps: a table 180 wide puts the popup at x 400, level with
    // the table's top. The other kinds override what differs. The margin is the extra height kept
    // visible when scrolling.
    int x = besideTable;
    int y = table->top;
    int margin = 20;
    switch (kind) {
    case BasicOpsKind::WriteOperands:
        table->explaining = true;
        // Without a reversal the popup goes beside the operand boxes, unless they end so far left
        // that it would start over the table. A missing second box gives 0 and so also leads to
        // the place beside the table.
        x = reversal || besideBoxes < tableRight ? besideTable : besideBoxes;
        y = reversal ? kOpeningAfterReversalY : kOpeningPopupY;
        if (reversal)
            margin = 35;
        break;
    case BasicOpsKind::WriteResult: {
        table->explaining = false;
        const int right = resultLine ? resultLine->rect.right() : 0;
        // The result line can be wider than the table, so the popup clears whichever reaches
        // further right. A line centred on 80 gives y −25, which is raised to 0 when the popup is
        // added.
        x = std::max(tableRight, right) + kPopupGap;
        y = resultLine ? CentreY(resultLine->rect) - kPopupAboveResultCentre : 0;
        break;
    }
    case BasicOpsKind::SubtractDecimalColumn:
    case BasicOpsKind::SubtractIntegerColumn:
        table->explaining = true;
        break;
    case BasicOpsKind::Reversal:
        x = besideBoxes;
        y = kOpeningPopupY;
        break;
    default:
        table->explaining = true;
        y = table->top - kBorrowPopupRise;
        margin = 35;
        break;
    }
    page->AddChild(widget, x, std::max(0, y));

    SelectCells(marks->marked);
    SelectCells(marks->operands);
    // The popup has to be fitted before its place and size are read, since the scrolling below is
    // computed from them.
    FitPopup();
    const QPoint at = page->ChildPos(widget);
    // First the lower right corner is brought into view, then the upper part. If the popup fits,
    // the second point is the left edge of a view that ends 20 pixels past it: at x 500, 300 wide
    // in a 600 wide view, that is 220, so much of the table stays visible. A popup too wide for
    // the view is shown from its left side instead.
    page->EnsureVisible(at.x() + widget->width() + 20, at.y() + widget->height() + margin, 0, 0);
    const int visibleWidth = page->viewport()->width();
    if (visibleWidth > widget->width() + 20)
        page->EnsureVisible(at.x() + widget->width() + 20 - visibleWidth, at.y() + margin, 0, 50);
    else
        page->EnsureVisible(at.x() + 20, at.y() + margin, 0, 0);
    widget->show();
    page->UpdateContents();
    return true;
}

// --- Painting the marks ---------------------------------------------------------------------

void WizardBasicOpsSubtractNumbers::PaintStepMarks(QPainter *painter, StepMarks *stepMarks,
                                                   WizardBasicOpsTable *, int popupX)
{
    if (!painter || !stepMarks || !table || stepMarks->step == steps.end())
        return;
    const int s = popupX - kArrowGap;
    const BasicOpsStep &step = *stepMarks->step;
    switch (step.kind) {
    case BasicOpsKind::WriteOperands:
        if (!stepMarks->marked.isEmpty() && stepMarks->marked.front().cell)
            DrawCellArrowLeft(painter, s,
                              WizardBasicOpsSubtractNumbersTable::kLeft + table->Width(),
                              stepMarks->marked.front().cell->rect.bottom());
        // After a reversal the rows of the table come from the reversed line, so the arrow starts
        // there. Otherwise they come straight from the input boxes.
        if (StartsWithReversal() && reversedLine) {
            DrawCellArrowRight(painter, reversedLine->rect.right(), s, CentreY(reversedLine->rect));
        } else {
            PaintOperandBoxesArrow(painter, s, true);
        }
        break;
    case BasicOpsKind::Reversal:
        PaintLineArrow(painter, reversedLine, s);
        PaintOperandBoxesArrow(painter, s, false);
        break;
    case BasicOpsKind::WriteResult:
        PaintLineArrow(painter, resultLine, s);
        break;
    case BasicOpsKind::SubtractDecimalColumn:
    case BasicOpsKind::SubtractIntegerColumn:
        // The two arrows follow the reading order: from the compared digits into the popup, then
        // from the popup back to the digit written below.
        PaintColumnArrow(painter, *stepMarks, s);
        if (!stepMarks->marked.isEmpty() && stepMarks->marked.front().cell) {
            const QRect result = stepMarks->marked.front().cell->rect;
            DrawCellArrowLeft(painter, s, result.right(), CentreY(result));
        }
        break;
    case BasicOpsKind::FirstBorrow:
    case BasicOpsKind::FurtherBorrow:
        // All three parts of a borrow carry the same borrow values, so the connector looks the
        // same whichever part is marked.
        PaintLendingConnector(painter, step, s);
        PaintColumnArrow(painter, *stepMarks, s);
        break;
    default:
        break;
    }
}

void WizardBasicOpsSubtractNumbers::PaintOperandBoxesArrow(QPainter *painter, int s,
                                                           bool withTableBox)
{
    if (!firstOperand || !secondOperand || !page)
        return;
    const QPoint first = page->ChildPos(firstOperand);
    const QPoint second = page->ChildPos(secondOperand);
    const int boxesRight = second.x() + secondOperand->width();
    // The arrow starts 4 pixels past the boxes while the frame drawn below reaches 9 past them, so
    // the two overlap and no gap shows.
    DrawCellArrowRight(painter, boxesRight + 4, s, second.y() + secondOperand->height() / 2);
    const QColor selection = ColourEntry(kSelectionColourEntry);
    painter->save();
    painter->setPen(selection);
    painter->setBrush(selection);
    if (withTableBox)
        painter->drawRect(SubtractTable()->OperandsRect());
    painter->drawRect(QRect(QPoint(first.x() - 5, first.y() - 5),
                            QPoint(boxesRight + 9, first.y() + firstOperand->height() + 9)));
    painter->restore();
}

void WizardBasicOpsSubtractNumbers::PaintLineArrow(QPainter *painter, Tree_Object *line, int s)
{
    if (line)
        DrawCellArrowLeft(painter, s, line->rect.right(), CentreY(line->rect));
}

void WizardBasicOpsSubtractNumbers::PaintColumnArrow(QPainter *painter, const StepMarks &shown,
                                                     int s)
{
    // Down the column from its minuend digit to its subtrahend digit, then
    // right to the popup.
    if (shown.operands.isEmpty() || !shown.operands.front().cell || !shown.operands.back().cell)
        return;
    const QRect top = shown.operands.front().cell->rect;
    const QRect bottom = shown.operands.back().cell->rect;
    const int x = CentreX(top);
    const int y = CentreY(bottom);
    // The bar adds 7 pixels above its first end, so that much is added beforehand: a digit with
    // its top at 100 gets a bar from 103. The arrow to the popup then starts at the bar's left
    // edge, which closes the corner.
    VerticalBar(painter, x, top.top() + 3 + kBarAbove, y);
    DrawCellArrowRight(painter, x - kBarAbove, s, y);
}

void WizardBasicOpsSubtractNumbers::PaintLendingConnector(QPainter *painter,
                                                          const BasicOpsStep &step, int s)
{
    WizardBasicOpsSubtractNumbersTable *subtractTable = SubtractTable();
    if (!subtractTable || !step.borrow || step.borrow->crossed.isEmpty() ||
        step.borrow->written.size() < 2)
        return;
    // The solver appends the lender before the receiver in both lists, and these indices depend on
    // it.
    const CellMark &lendingMark = step.borrow->crossed.front();
    const CellMark &lenderNew = step.borrow->written.at(0);
    const CellMark &receiverNew = step.borrow->written.at(1);
    const Tree_Object *lending = subtractTable->CellAt(lendingMark);
    const Tree_Object *target = subtractTable->CellAt(receiverNew);
    if (!lending || !target)
        return;
    // Under the table from the popup, up the lender's column, over to the
    // receiving column and down into the digit it receives.
    const int lenderX = CentreX(lending->rect);
    const int targetX = CentreX(target->rect);
    // The lender of a chain is crossed out in the minuend row. A column the chain passed through
    // is crossed out in the first borrow row, and its cell needs the longer drop to get under the
    // table.
    const int below = lending->rect.bottom() + (lendingMark.row == SubtractRow::Minuend ? 60 : 86);
    // In 503 − 8 the 5 becomes 4 and the 0 becomes 10, both in the first borrow row, so the rise
    // is 40. Then the 10 becomes 9 in the second borrow row while the 3 becomes 13 in the first,
    // and the unequal rows need another height.
    const int rise = lenderNew.row < receiverNew.row    ? 23
                     : lenderNew.row == receiverNew.row ? 40
                                                        : 65;
    const int level = CentreY(target->rect) - rise;
    const int tip = target->rect.top();
    HorizontalBar(painter, lenderX, s, below);
    VerticalBar(painter, lenderX, level, below);
    HorizontalBar(painter, lenderX, targetX, level);
    // The bar adds 6 pixels below its end, so it stops where the head begins: with the tip at 200
    // the end given is 179, the bar reaches 185 and the head fills 185 to 200.
    VerticalBar(painter, targetX, level, tip - kHeadLength - kBarBelow);
    DownHead(painter, targetX, tip);
}

// Only the set-up step is drawn here, as one block around the operands and only after a click in
// the table: black while the popup is closed, in the selection colour while it is open.
void WizardBasicOpsSubtractNumbers::PaintCurrentCell(QPainter *painter)
{
    if (!painter || !marks || marks->step == steps.end() ||
        marks->step->kind != BasicOpsKind::WriteOperands || !SubtractTable())
        return;
    const QColor colour = popup ? ColourEntry(kSelectionColourEntry) : QColor(0, 0, 0, 255);
    painter->setPen(colour);
    painter->setBrush(colour);
    if (marks->chosenByClick)
        painter->drawRect(SubtractTable()->OperandsRect());
}
