// Moving through the steps of a column-arithmetic wizard: clicks on the table and the lines, the
// arrow keys and the popup's buttons, and the marks of the shown step's cells.
#include "wizard/basicops/WizardBasicOps.h"

#include "document/DefinitionWidget.h"
#include "document/ExplainBrowser.h"
#include "document/ExplanationWidget.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/basicops/StepMarks.h"
#include "wizard/basicops/WizardBasicOpsTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

// Each cell is marked over its own rectangle, shifted by the offset stored with the reference.
// References without a cell are passed over.
void SelectCells(const QList<CellRef> &cells)
{
    for (const CellRef &ref : cells)
        if (ref.cell)
            ref.cell->SelectInRect(false, ref.cell->rect.translated(ref.x, ref.y));
}

void ClearCells(const QList<CellRef> &cells)
{
    for (const CellRef &ref : cells)
        if (ref.cell)
            ref.cell->ClearMarks();
}

} // namespace

// --- Clicks and keys -----------------------------------------------------------------

bool WizardBasicOps::MousePressed(QMouseEvent *event)
{
    if (!event || !page)
        return false;
    const int x = event->pos().x();
    const int y = event->pos().y();
    // The focus is worked out anew on each click: the first line whose frame spans y becomes
    // current, but a click within the table's height leaves that line again and gives the focus to
    // the table. With no current line the table has it too.
    tableFocused = 0;
    const int count = static_cast<int>(problem->lines.size());
    for (int index = 0; index < count; ++index) {
        const QRect frame = problem->lines[static_cast<size_t>(index)]->rect;
        if (frame.top() <= y && y <= frame.bottom()) {
            problem->SetCurrentIndex(index);
            break;
        }
    }
    if (table && table->top <= y && y < table->top + table->Height(table->rows)) {
        tableFocused = 1;
        problem->LeaveCurrentLine();
    } else if (!problem->CurrentLine()) {
        tableFocused = 1;
    }
    // TableClicked may replace or drop the marks. The old pointer is kept only to be compared
    // afterwards, never to be followed.
    const StepMarks *old = marks.get();
    TableClicked(x, y);
    // An open popup follows the marks: without marks it closes, with the same marks it is only
    // fitted again, and with new ones the explanation of the new step is shown.
    if (popup) {
        if (!marks)
            ClosePopup();
        else if (marks.get() == old)
            FitPopup();
        else
            ShowOwnExplanation();
    }
    page->UpdateContents();
    return popup != nullptr;
}

// The arrow keys belong to the steps only while a popup is open; otherwise the base class gets the
// key. An arrow counts as handled even when there is no further step to show, while other keys
// return false.
bool WizardBasicOps::KeyPressed(QKeyEvent *event)
{
    if (!popup)
        return WizardObject::KeyPressed(event);
    const StepMarks *old = marks.get();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (marks)
            PreviousStep(marks->step);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (marks)
            NextStep(marks->step);
        break;
    default:
        return false;
    }
    if (marks.get() != old)
        ShowOwnExplanation();
    return true;
}

void WizardBasicOps::NextStep(StepIterator it)
{
    if (it == steps.end())
        return;
    const StepIterator next = NextStepIterator(steps, it, VisibilityLevel());
    // The step at current is not on the table yet.
    if (next == current || next == steps.end())
        return;
    ShowStep(next);
}

// Finds the step before by walking forward from the start, because NextStepIterator, which knows
// the visibility level, goes only forward. p trails q by one visible step, and the p behind the q
// that ends the walk is the answer. The first step is the lower limit, returned without a test of
// its level; an empty list gives end().
StepIterator WizardBasicOps::PreviousStepIterator(BasicOpsSteps &list, StepIterator it, int level)
{
    StepIterator p = list.begin();
    if (p == list.end())
        return p;
    StepIterator q = NextStepIterator(list, p, level);
    while (q != list.end() && !ReachesBefore(it, q, list.end())) {
        p = q;
        q = NextStepIterator(list, q, level);
    }
    return p;
}

void WizardBasicOps::PreviousStep(StepIterator it)
{
    // With a final message set, there is no going back from current.
    if (!finalMessage.isEmpty() && it == current)
        return;
    ShowStep(PreviousStepIterator(steps, it, VisibilityLevel()));
}

// --- The popup's buttons ----------------------------------------------------------------

void WizardBasicOps::prevClicked()
{
    if (!popup || !marks)
        return;
    const StepMarks *old = marks.get();
    PreviousStep(marks->step);
    if (marks.get() != old)
        ShowOwnExplanation();
}

void WizardBasicOps::nextClicked()
{
    if (!popup || !marks)
        return;
    // ShowStep may replace the marks, and only then is the explanation rebuilt; at the last shown
    // step nothing changes. The step is passed by value, so NextStep does not depend on the old
    // marks staying alive.
    const StepMarks *old = marks.get();
    NextStep(marks->step);
    if (marks.get() != old)
        ShowOwnExplanation();
}

void WizardBasicOps::linkClicked(const QString &link)
{
    if (!popup || !page)
        return;
    ShowLinkDefinition(page, popup, link);
}

void WizardBasicOps::closeClicked()
{
    // This comes before the marks are reset, because ClosePopup still needs them to clear the
    // operand cells. The marked cells are cleared separately below.
    ClosePopup();
    if (page)
        page->SetContentsPos(savedScrollX, savedScrollY);
    if (marks) {
        ClearCells(marks->marked);
        marks.reset();
    }
    if (table && current != steps.end() && current->kind == BasicOpsKind::WriteResult)
        table->FinalStepClosed();
    if (page)
        page->UpdateContents();
}

// --- Popup and marks ---------------------------------------------------------------------

void WizardBasicOps::ClosePopup()
{
    if (popup) {
        // The popup's own Close button may be what called: it goes once
        // its click is over.
        ExplanationWidget *closing = popup;
        // The member is cleared before the widget is hidden, so nothing that runs from here on
        // takes the closing widget for an open popup.
        popup = nullptr;
        closing->hide();
        closing->deleteLater();
    }
    if (table)
        table->explaining = false;
    // Only the operand marks go with the popup; the marks of the step's own cells stay until
    // closeClicked or ClearMarkedCells removes them.
    if (marks)
        ClearCells(marks->operands);
    LockStepActions(false);
}

// Makes sure there is a step to explain: the one already marked, else what TableClicked(-1, -1)
// marks, else the last step applied. On true the step actions stay locked for the popup to come,
// and ClosePopup unlocks them; on false they are unlocked here.
bool WizardBasicOps::MarkStepToExplain()
{
    LockStepActions(true);
    if (!marks) {
        TableClicked(-1, -1);
        if (!marks) {
            const StepIterator last = LastStepToExplain();
            if (last != steps.end())
                ShowStep(last);
        }
    }
    if (!marks || !table || !page || marks->step == steps.end()) {
        LockStepActions(false);
        return false;
    }
    if (popup) {
        ClosePopup();
        // ClosePopup has just unlocked the actions, so they are locked again for the next popup.
        LockStepActions(true);
    }
    return true;
}

// current is the first step not yet on the table, so the one before it was applied last. With
// current at end() that is the final step; with nothing applied the answer is end(), which callers
// must check for.
StepIterator WizardBasicOps::LastStepToExplain()
{
    return current != steps.begin() && !steps.empty() ? std::prev(current) : steps.end();
}

// Takes over popup without closing an earlier one, which MarkStepToExplain does beforehand. The
// previous and next buttons are connected only when they were asked for.
ExplanationWidget *WizardBasicOps::OpenPopup(bool withNext, bool withPrevious)
{
    auto *widget = new ExplanationWidget(page, page->viewport(), withNext, withPrevious);
    popup = widget;
    if (withPrevious)
        connect(widget->previousButton, &QPushButton::clicked, this, &WizardBasicOps::prevClicked);
    if (withNext)
        connect(widget->nextButton, &QPushButton::clicked, this, &WizardBasicOps::nextClicked);
    connect(widget->closeButton, &QPushButton::clicked, this, &WizardBasicOps::closeClicked);
    connect(widget->browser, &ExplainBrowser::linkClicked, this, &WizardBasicOps::linkClicked);
    return widget;
}

void WizardBasicOps::PlacePopup(int x, int y)
{
    if (!popup || !page)
        return;
    ExplanationWidget *widget = popup;
    page->AddChild(widget, x, std::max(0, y));
    // The popup gets its size first, since the scrolling below reckons with its width and height.
    FitPopup();
    const QPoint at = page->ChildPos(widget);
    page->EnsureVisible(at.x() + widget->width() + 20, at.y() + widget->height() + 20);
    const int visibleWidth = page->viewport()->width();
    // The lower right corner was brought into view first, now the upper left. For a popup 400 wide
    // at x 300 in a view 800 wide this asks for 300 + 400 - 800 + 20 = -80, the left edge of a
    // view that ends 20 pixels past the popup.
    if (visibleWidth > widget->width() + 21)
        page->EnsureVisible(at.x() + widget->width() - visibleWidth + 20, at.y() + 20, 50, 50);
    else
        page->EnsureVisible(at.x() + 20, at.y() + 20);
    widget->show();
    page->UpdateContents();
}

// With deleteMarks false the record of the cells survives, and RemarkCells can select them again
// from it.
void WizardBasicOps::ClearMarkedCells(bool deleteMarks)
{
    if (!marks)
        return;
    marks->ClearCellMarks();
    if (deleteMarks)
        marks.reset();
}

void WizardBasicOps::RemarkCells()
{
    if (!marks)
        return;
    SelectCells(marks->marked);
    // Operands are marked only while a popup is open, in step with ClosePopup, which clears them.
    if (popup)
        SelectCells(marks->operands);
}
