// The keyboard and mouse side of the worksheet page: keys to the line being edited, clicks on
// steps, rubber-band selection.
#include "document/Paper.h"

#include "app/MessageCodes.h"
#include "document/ExplainWidget.h"
#include "document/PageWindow.h"
#include "document/PageWizard.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/edit/KeyInput.h"
#include "ui/KeysTypedMeanwhile.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

// How far the arrow and page keys scroll a page that takes no typing.
const int kArrowStep = 10;
const int kPageStep = 200;

// The rubber band between the anchor and the pointer, as inclusive corners.
QRect DragRect(QPoint anchor, QPoint pointer)
{
    const int ax = anchor.x();
    const int ay = anchor.y();
    const int px = pointer.x();
    const int py = pointer.y();
    if (px < ax && py > ay)
        return QRect(QPoint(px, ay), QPoint(ax - 1, py - 1));
    if (px > ax && py < ay)
        return QRect(QPoint(ax, py), QPoint(px - 1, ay - 1));
    if (px < ax && py < ay)
        return QRect(QPoint(px, py), QPoint(ax - 1, ay - 1));
    return QRect(QPoint(ax, ay), QPoint(px, py));
}

// The band of a line that takes its clicks: the width of the page, the
// height of the line.
QRect ClickBand(const Tree_Object *line, int width)
{
    return QRect(QPoint(0, line->size.baseline - line->size.ascent),
                 QPoint(width - 1, line->size.baseline + line->size.descent - 1));
}

bool IsTab(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

} // namespace

bool Paper::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab and Backtab are the editor's (and a wizard's, between its
        // boxes); they never move the focus off the page.
        if (IsTab(key->key())) {
            if (wizard)
                wizard->KeyPressed(key);
            key->accept();
            return true;
        }
        return false;
    }
    return ScrollView::event(event);
}

bool Paper::focusNextPrevChild(bool)
{
    return false;
}

void Paper::focusInEvent(QFocusEvent *event)
{
    ScrollView::focusInEvent(event);
    if (mainWindow)
        mainWindow->RestartBlinkTimer();
    UpdateContents();
}

void Paper::keyPressEvent(QKeyEvent *event)
{
    // A key refused with a message ("Number too long." ...) does not take
    // the keys typed while the message is open with it: they follow it
    // onto the line once it is answered.
    KeysTypedMeanwhile meanwhile;
    QPointer<Paper> alive(this);
    HandleKeyPress(event);
    if (!alive)
        return;
    Paper *page = this;
    meanwhile.HandOn(
        this, [page](QWidget *widget) { return widget == page || widget == page->viewport(); });
}

void Paper::HandleKeyPress(QKeyEvent *event)
{
    if (wizard && !IsTab(event->key()) && wizard->KeyPressed(event))
        return;
    if (dragging)
        return;
    // Escape closes an explanation panel over the page, as its Close button does.
    if (event->key() == Qt::Key_Escape && explainPanel) {
        explainPanel->CloseClicked();
        return;
    }
    const KeyInput key = KeyInput::FromKeyEvent(*event);
    if (key.state & Qt::ControlModifier) {
        if (key.key == Qt::Key_Tab) {
            if (mainWindow)
                mainWindow->ShowNextTab();
        } else if (key.key == Qt::Key_W) {
            if (mainWindow)
                mainWindow->RemoveWorksheet();
        }
        return;
    }
    if (!editable) {
        ScrollByKey(key.key);
        return;
    }
    Tree_Object *line = data->CurrentLine();
    if (!line)
        return;
    if (wizard && key.ascii == ',') {
        KeyInput comma = key;
        comma.letterKey = true;
        line->TypeComma(comma);
        UpdateProblem(line);
        return;
    }
    if (key.key == Qt::Key_Escape) {
        buttonDown = false;
        dragging = false;
    }
    if (!KeyInput::ReachesEditor(key))
        return;
    line->HandleKey(key);
    // A refusal may have put a copy of the line back, so the line is looked up again.
    line = data->CurrentLine();
    if (!line)
        return;
    UpdateProblem(line);
    PushIfChanged(line);
}

void Paper::ScrollByKey(int key)
{
    switch (key) {
    case Qt::Key_Down:
        ScrollBy(0, kArrowStep);
        break;
    case Qt::Key_Up:
        ScrollBy(0, -kArrowStep);
        break;
    case Qt::Key_Left:
        ScrollBy(-kArrowStep, 0);
        break;
    case Qt::Key_Right:
        ScrollBy(kArrowStep, 0);
        break;
    case Qt::Key_PageDown:
        ScrollBy(0, kPageStep);
        break;
    case Qt::Key_PageUp:
        ScrollBy(0, -kPageStep);
        break;
    case Qt::Key_Home:
        ScrollBy(0, -ContentsHeight());
        break;
    case Qt::Key_End:
        ScrollBy(0, ContentsHeight());
        break;
    default:
        break;
    }
}

void Paper::TakeSnapshot(Tree_Object *line)
{
    if (line)
        line->TakeSnapshot();
}

void Paper::PushIfChanged(Tree_Object *line)
{
    if (!line || !line->snapshot || EqualTrees(line->root, line->snapshot))
        return;
    MarkChanged();
    data->PushUndo(line, true);
}

void Paper::contentsMousePressEvent(QMouseEvent *event)
{
    if (wizard && wizard->MousePressed(event))
        return;
    ClickStep(event);
}

void Paper::ClickStep(QMouseEvent *event)
{
    setFocus();
    if (explainPanel)
        return;
    // Choosing a step or placing the caret changes nothing that is saved:
    // an example opened read-only and only looked at closes without a
    // question. What the click leads to (typing, a step edit) marks itself.
    const bool left = event->button() == Qt::LeftButton;
    if (buttonDown && left && editable) {
        pressPoint = event->pos();
        dragging = true;
        return;
    }
    const int width = std::max(ContentsWidth(), viewport()->width());
    int visibleNumber = 0;
    const int count = static_cast<int>(data->lines.size());
    for (int i = 0; i < count; ++i) {
        Tree_Object *line = data->lines[static_cast<size_t>(i)].get();
        if (!line->visible)
            continue;
        ++visibleNumber;
        if (line->selecting && event->button() != Qt::RightButton)
            line->ClearMarks();
        if (ClickBand(line, width).contains(event->pos()) &&
            SelectStep(line, i, visibleNumber, event))
            break;
    }
    if (!buttonDown && left) {
        pressPoint = event->pos();
        buttonDown = true;
        dragging = true;
    }
}

bool Paper::SelectStep(Tree_Object *line, int index, int visibleNumber, QMouseEvent *event)
{
    const bool onlyLine = index == 0 && data->lines.size() == 1;
    const bool current = data->CurrentLine() == line;
    if (!line->typed && !onlyLine && editable)
        return false;
    if (line->typed && editable && !current)
        return true;
    data->SetCurrentIndex(index);
    if (mainWindow)
        mainWindow->ShowStatusMessage(tr("Step #") + QString::number(visibleNumber));
    if (line->typed || onlyLine) {
        line->ClickAt(event->pos().x(), event->pos().y());
        UpdateProblem(line);
    }
    UpdateContents();
    return true;
}

void Paper::contentsMouseMoveEvent(QMouseEvent *event)
{
    if (!buttonDown || !dragging)
        return;
    selectionRect = DragRect(pressPoint, event->pos());
    Tree_Object *line = data->CurrentLine();
    if (line && !selectionRect.isNull())
        line->SelectInRect(true, selectionRect);
}

void Paper::contentsMouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton || !(buttonDown && dragging))
        return;
    buttonDown = false;
    dragging = false;
    if (digitExpected) {
        // Shown once: the flag goes down with its message, so the next
        // click and selection work again.
        digitExpected = false;
        selectionRect = QRect();
        ShowError(kDigitExpected);
        return;
    }
    if (Tree_Object *line = data->CurrentLine()) {
        if (mainWindow && !mainWindow->BlinkTimerActive())
            mainWindow->RestartBlinkTimer();
        if (!selectionRect.isNull()) {
            line->SelectInRect(false, selectionRect);
            // The nodes mark themselves while they are painted.
            {
                QImage scratch(std::max(line->rect.right() + 1, 1),
                               std::max(line->rect.bottom() + 1, 1),
                               QImage::Format_ARGB32_Premultiplied);
                QPainter painter(&scratch);
                line->Paint(&painter);
            }
            line->SelectRange(line->root);
            line->FinishMouseSelection();
            UpdateProblem(line);
        }
        line->selectionRect = QRect();
        line->UpdateSelectionActions();
    }
    selectionRect = QRect();
}

void Paper::contentsMouseDoubleClickEvent(QMouseEvent *event)
{
    // While the user writes his own step, the steps stay as they are.
    if (explainPanel || (mainWindow && mainWindow->ManipulateChecked()))
        return;
    MarkChanged();
    const int width = std::max(ContentsWidth(), viewport()->width());
    const int count = static_cast<int>(data->lines.size());
    for (int i = 0; i < count; ++i) {
        Tree_Object *line = data->lines[static_cast<size_t>(i)].get();
        if (line->selecting && event->button() != Qt::RightButton)
            line->ClearMarks();
        if (!line->visible || !ClickBand(line, width).contains(event->pos()))
            continue;
        data->SetCurrentIndex(i);
        if (wizard) {
            if (wizard->StepChangeRequest(line, i))
                OpenWizardStep(line, event->pos());
            return;
        }
        if (EditStep(line, i))
            OpenStepForEditing(line, i, event->pos());
        else if (data->lines.size() == 1)
            ReopenOnlyLine();
        return;
    }
}

void Paper::OpenStepForEditing(Tree_Object *line, int index, QPoint point)
{
    const size_t next = static_cast<size_t>(index) + 1;
    if (next < data->lines.size()) {
        const QRect below = data->lines[next]->rect;
        ResizeContents(below.right() + 15, below.bottom() + 17);
    }
    data->SetCurrentIndex(index);
    data->ClearUndo();
    editable = true;
    if (data->lines.size() > 1 && mainWindow) {
        mainWindow->SetSolveActionsEnabled(false);
        mainWindow->SetManipulateEnabled(true);
        mainWindow->SetManipulateChecked(true);
    }
    if (index != 0 && !line->typed && next < data->lines.size()) {
        // The user writes into the copy below the step he chose.
        data->SetCurrentIndex(static_cast<int>(next));
        UpdateProblem(data->CurrentLine());
    } else {
        line->ClickAt(point.x(), point.y());
        UpdateProblem(line);
    }
    if (mainWindow)
        mainWindow->RestartBlinkTimer();
}

void Paper::OpenWizardStep(Tree_Object *line, QPoint point)
{
    data->SetCurrentLine(line);
    data->ClearUndo();
    ResetWholeState();
    wizard->SetSolved(false);
    editable = true;
    if (mainWindow)
        mainWindow->RestartBlinkTimer();
    line->ClickAt(point.x(), point.y());
    UpdateProblem(line);
}

void Paper::ReopenWizardLine(Tree_Object *line)
{
    if (!line)
        return;
    data->SetCurrentLine(line);
    data->ClearUndo();
    ResetWholeState();
    editable = true;
    setFocus();
    if (mainWindow)
        mainWindow->RestartBlinkTimer();
    UpdateProblem(line);
    UpdateContents();
}

void Paper::ReopenOnlyLine()
{
    ResetWholeState();
    if (mainWindow) {
        mainWindow->SetSolveActionsEnabled(true);
        mainWindow->SetManipulateEnabled(true);
        mainWindow->SetManipulateChecked(false);
        mainWindow->RestartBlinkTimer();
    }
}

int Paper::ResultLineIndex() const
{
    const int count = static_cast<int>(data->lines.size());
    if (!data->ResultTree())
        return count;
    for (int i = 0; i < count; ++i) {
        const Tree_Object *line = data->lines[static_cast<size_t>(i)].get();
        if (line->root && EqualTrees(line->root, data->ResultTree()))
            return i;
    }
    return count;
}

bool Paper::EditStep(Tree_Object *line, int index)
{
    if (wizard)
        return false;
    if (index == 0) {
        if (data->lines.size() == 1) {
            ResetWholeState();
            return true;
        }
        if (AskYesNo(this, kEditOriginalExpression)) {
            editable = true;
            RestartProblem(true);
        }
        return false;
    }
    // A step the user is already writing stays open.
    if (line == data->CurrentLine() && line->typed && mainWindow && mainWindow->ManipulateChecked())
        return true;
    const bool solved = data->ResultTree() && solveMode;
    if (index < 0 || (solved && index >= ResultLineIndex())) {
        ShowError(kStepCannotBeEdited);
        return false;
    }
    const bool followed = static_cast<size_t>(index) + 1 < data->lines.size();
    if (!followed && solved) {
        ShowError(kStepCannotBeEdited);
        return false;
    }
    if (!AskYesNo(this, followed ? kDeleteLaterSteps : kCopyStepForOwnWork)) {
        setFocus();
        return false;
    }
    if (followed)
        data->RemoveLinesFrom(index + 1);
    data->SetCurrentIndex(index);
    if (!AddEditableStep())
        return false;
    caretOn = true;
    UpdateContents();
    return true;
}
