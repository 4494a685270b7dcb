// The worksheet page of one problem: it shows the problem's lines and reports to the user.
#include "document/Paper.h"

#include "app/MessageBox.h"
#include "app/ProductIdentity.h"
#include "document/DefinitionWidget.h"
#include "document/ExplainWidget.h"
#include "document/PageWizard.h"
#include "document/SelectMatrixDimensionDialog.h"
#include "explain/ExplainBrowser.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"

#include <QApplication>
#include <QScrollBar>

#include <algorithm>

namespace {

// Puts a line's origin (left end of its baseline) at (x, y) and lays it out there.
void PlaceLine(Tree_Object *line, int x, int y)
{
    line->originX = x;
    line->originY = y;
    line->Measure();
}

int LineTop(const Tree_Object *line)
{
    return line->size.baseline - line->size.ascent;
}

} // namespace

Paper::Paper(QWidget *parent, LineStyle *style)
    : QScrollArea(parent), style(style), data(new Data(this))
{
    setFrameStyle(0);
    viewport()->setFocusPolicy(Qt::StrongFocus);
    data->AppendLine(new Tree_Object(leftMargin, topMargin, style, this, nullptr), true);
}

Paper::~Paper()
{
    // The panels report to the page while they go, so they go first.
    delete definitionView;
    definitionView = nullptr;
    delete explainPanel;
    explainPanel = nullptr;
    delete data;
}

void Paper::ShowError(int code)
{
    if (code == 0)
        return;
    QApplication::restoreOverrideCursor();
    if (busy)
        return;
    MessageBox(ProgramCaption, code, this).Run();
}

void Paper::UpdateProblem(Tree_Object *line)
{
    if (!line || data->IndexOfLine(line) < 0)
        return;
    line->Measure();
    viewport()->update(line->BoundingRect(true));
}

void Paper::UpdateView()
{
    viewport()->update();
}

void Paper::SetCaretVisible(bool visible)
{
    caretOn = visible;
    viewport()->update();
}

Data *Paper::Problem() const
{
    return data;
}

Tree_Object *Paper::CurrentLine() const
{
    return data ? data->CurrentLine() : nullptr;
}

bool Paper::ExplanationPanelOpen() const
{
    return explainPanel != nullptr;
}

bool Paper::ExplanationShown() const
{
    return wizard ? wizard->ExplanationShown() : explainPanel != nullptr;
}

void Paper::ExpectDigit()
{
    digitExpected = true;
}

bool Paper::IsBusy() const
{
    return busy != 0;
}

bool Paper::SolveMode() const
{
    return solveMode;
}

void Paper::SetEditable(bool editable)
{
    this->editable = editable;
}

bool Paper::AskMatrixSize(bool square, int &rows, int &columns)
{
    SelectMatrixDimensionDialog dialog;
    dialog.set_nrows(rows);
    dialog.set_ncols(columns);
    dialog.set_square(square);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    rows = dialog.Rows();
    columns = dialog.Columns();
    return true;
}

void Paper::CloseExplanation()
{
    if (!explainPanel)
        return;
    LayoutWithoutExplanation();
    ExplainWidget *panel = explainPanel;
    explainPanel = nullptr;
    delete panel;
    viewport()->update();
}

void Paper::LayoutWithExplanation()
{
    if (!explainPanel || !explainPanel->line)
        return;
    Tree_Object *line = explainPanel->line;
    Tree_Object *previous = explainPanel->previousLine;
    if (!previous) {
        line->Measure();
        ResizeContents(leftMargin + line->size.width + explainPanel->width() + 25,
                       ContentsHeight());
        return;
    }
    // The explained line's bottom goes one viewport height below the top
    // of the previous line; the panel stands between them.
    previous->Measure();
    line->Measure();
    PlaceLine(line, leftMargin, LineTop(previous) + viewport()->height() - line->size.descent);
    UpdateProblem(line);
    const int index = data->IndexOfLine(line);
    if (index < 0)
        return;
    int y = line->size.baseline + line->size.descent + lineGap;
    const int count = static_cast<int>(data->lines.size());
    for (int i = index + 1; i < count; ++i) {
        Tree_Object *next = data->lines[static_cast<size_t>(i)].get();
        PlaceLine(next, leftMargin, y);
        UpdateProblem(next);
        const bool last = i + 1 == count;
        const int bottom = last ? y + next->size.descent : y;
        if (bottom > ContentsHeight())
            ResizeContents(ContentsWidth(), bottom);
        if (!last)
            y += next->size.descent + lineGap;
    }
}

void Paper::LayoutWithoutExplanation()
{
    Tree_Object *current = data->CurrentLine();
    Tree_Object *line = explainPanel ? explainPanel->line : current;
    Tree_Object *previous = explainPanel ? explainPanel->previousLine : nullptr;
    if (!line)
        return;
    line->ClearMarks();
    if (!previous) {
        line->Measure();
        ResizeContents(leftMargin + line->size.width + 10, ContentsHeight());
        UpdateProblem(line);
        viewport()->update();
        return;
    }
    previous->ClearMarks();
    UpdateProblem(previous);
    previous->Measure();
    int y = previous->size.baseline + previous->size.descent + lineGap;
    const int index = data->IndexOfLine(line);
    const int count = static_cast<int>(data->lines.size());
    for (int i = std::max(index, 0); index >= 0 && i < count; ++i) {
        Tree_Object *next = data->lines[static_cast<size_t>(i)].get();
        if (!next->visible)
            continue;
        next->ClearMarks();
        PlaceLine(next, leftMargin, y);
        UpdateProblem(next);
        if (i + 1 < count)
            y = next->size.baseline + lineGap + next->size.descent;
        else
            ResizeContents(ContentsWidth(), y + 2 * next->size.descent);
    }
    viewport()->update();
}

void Paper::ReleaseExplainView()
{
    DefinitionWidget *view = definitionView;
    definitionView = nullptr;
    delete view;
}

void Paper::LinkClicked(const QString &link)
{
    if (!explainPanel)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (definitionView) {
        definitionView->hide();
        ReleaseExplainView();
        UpdateContents();
    }
    definitionView = new DefinitionWidget(this, viewport());
    definitionView->ShowDefinition(link);
    definitionView->adjustSize();
    // Beside the clicked link, kept inside the viewport.
    int x = explainPanel->x() + 10 + explainPanel->browser->mouseX;
    int y = explainPanel->y() + 20 + explainPanel->browser->mouseY;
    if (x + definitionView->width() + 10 > viewport()->width())
        x = viewport()->width() - 10 - definitionView->width();
    if (y + definitionView->height() > viewport()->height() - 20)
        y = viewport()->height() - 10 - definitionView->height();
    definitionView->move(std::max(x, 0), std::max(y, 0));
    definitionView->show();
    definitionView->update();
    QApplication::restoreOverrideCursor();
}

int Paper::ContentsX() const
{
    return horizontalScrollBar()->value();
}

int Paper::ContentsY() const
{
    return verticalScrollBar()->value();
}

int Paper::ContentsWidth() const
{
    return contentsSize.width();
}

int Paper::ContentsHeight() const
{
    return contentsSize.height();
}

void Paper::ResizeContents(int width, int height)
{
    contentsSize = QSize(std::max(width, 0), std::max(height, 0));
    UpdateScrollRanges();
}

void Paper::SetContentsPos(int x, int y)
{
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void Paper::AddChild(QWidget *child, int x, int y)
{
    if (!child)
        return;
    if (child->parentWidget() != viewport())
        child->setParent(viewport());
    child->setProperty("contentsChild", true);
    child->move(x - ContentsX(), y - ContentsY());
}

void Paper::UpdateContents()
{
    viewport()->update();
}

void Paper::scrollContentsBy(int dx, int dy)
{
    const auto children = viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        if (child->property("contentsChild").toBool())
            child->move(child->pos() + QPoint(dx, dy));
    viewport()->update();
}

void Paper::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    UpdateScrollRanges();
    if (explainPanel)
        explainPanel->Reposition();
}

void Paper::UpdateScrollRanges()
{
    const QSize visible = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, contentsSize.width() - visible.width()));
    horizontalScrollBar()->setPageStep(visible.width());
    verticalScrollBar()->setRange(0, std::max(0, contentsSize.height() - visible.height()));
    verticalScrollBar()->setPageStep(visible.height());
}
