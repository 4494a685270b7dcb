// Topic 15 of the line wizard: the rows of points to evaluate, the buttons that add and remove
// them, and the table of the points found under the last line.
#include "wizard/geometry/WizardLine.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/ColorTable.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/LineTrees.h"
#include "wizard/geometry/WizardLineExplanation.h"

#include <QPainter>
#include <QPen>
#include <QPushButton>

#include <algorithm>

namespace {

// The buttons of the point list.
const QSize kButtonSize(145, 32);
// Columns stand 14 pixels wider than their widest cell.
const int kColumnPadding = 14;
// Colour-table entry of the table's header band and rules.
const int kTableColourEntry = 7;

int FrameWidth(const Tree_Object *cell)
{
    return cell->rect.right() - cell->rect.left() + 1;
}

int FrameHeight(const Tree_Object *cell)
{
    return cell->rect.bottom() - cell->rect.top() + 1;
}

} // namespace

// --- The rows -------------------------------------------------------------------------------

void WizardLine::CreateEvaluateInputs()
{
    currentRow = -1;
    substitutionPending = true;
    tableShown = false;
    AddPointRow();
    QWidget *viewport = page ? page->viewport() : nullptr;
    addButton = new QPushButton(
        tr("Add a new point", "NOTE: the button adds a row for one more point."), viewport);
    removeButton = new QPushButton(
        tr("Remove this point", "NOTE: the button removes the last row of points."), viewport);
    addButton->setFixedSize(kButtonSize);
    removeButton->setFixedSize(kButtonSize);
    addButton->show();
    removeButton->hide();
    ResetWidgetPos();
    connect(addButton, &QPushButton::pressed, this, &WizardLine::MorePressed);
    connect(removeButton, &QPushButton::pressed, this, &WizardLine::RemovePressed);
    AppendEmptyLine(300);
    AddToFocusChain(addButton);
    if (!page)
        return;
    AddToFocusChain(page);
    if (page->mainWindow) {
        page->mainWindow->RestartBlinkTimer();
        page->mainWindow->SetSolveActionsEnabled(true);
        page->mainWindow->SetManipulateEnabled(false);
    }
    page->caretOn = true;
    page->editable = true;
    page->UpdateContents();
}

void WizardLine::AddPointRow()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    auto *x = new InputBox(this, viewport, true);
    auto *y = new InputBox(this, viewport, true);
    if (!problem->IsPaperBusy())
        x->setFocus();
    xBoxes.append(x);
    yBoxes.append(y);
    AddToFocusChain(x);
    AddToFocusChain(y);
}

void WizardLine::RebuildPointFocusChain()
{
    focusChain.clear();
    for (int row = 0; row < xBoxes.size(); ++row) {
        AddToFocusChain(xBoxes.at(row));
        AddToFocusChain(yBoxes.at(row));
    }
    AddToFocusChain(addButton);
    if (removeButton && removeButton->isVisible())
        AddToFocusChain(removeButton);
    if (page)
        AddToFocusChain(page);
}

bool WizardLine::ConfirmDiscardSolution()
{
    if (page)
        page->setFocus();
    const bool yes = Paper::AskQuestion(page, kLoseOldProblem);
    if (!yes && page)
        page->setFocus();
    return yes;
}

// Asks before a solution goes; true when the rows may change.
bool WizardLine::RowsMayChange()
{
    if (!HasSolution())
        return true;
    if (!ConfirmDiscardSolution())
        return false;
    ClearSolution();
    graphStepIndex = 0;
    SetSolved(false);
    return true;
}

void WizardLine::MorePressed()
{
    if (RowsMayChange()) {
        AddPointRow();
        ResetWidgetPos();
        RebuildPointFocusChain();
        if (page) {
            page->UpdateContents();
            const QPoint at = page->ChildPos(xBoxes.last());
            page->EnsureVisible(at.x(), at.y());
        }
    }
    Refresh();
}

void WizardLine::RemovePressed()
{
    // The last row goes, whichever box has the focus; one row always stays.
    if (xBoxes.size() > 1 && RowsMayChange()) {
        delete xBoxes.takeLast().data();
        delete yBoxes.takeLast().data();
        ResetWidgetPos();
        if (xBoxes.size() == 1 && removeButton)
            removeButton->hide();
        RebuildPointFocusChain();
        if (page) {
            page->UpdateContents();
            page->setFocus();
        }
    }
    Refresh();
}

QString WizardLine::RowText(const QList<QPointer<InputBox>> &boxes, int row) const
{
    return row >= 0 && row < boxes.size() ? BoxText(boxes.at(row)) : QString();
}

void WizardLine::AdvanceToNextPoint()
{
    const int rows = static_cast<int>(xBoxes.size());
    // Rows given whole go into the results; empty ones are passed over.
    for (++currentRow; currentRow < rows; ++currentRow) {
        const QString x = RowText(xBoxes, currentRow);
        const QString y = RowText(yBoxes, currentRow);
        if (!x.isEmpty() && !y.isEmpty()) {
            resultX.append(TextToDouble(x));
            resultY.append(TextToDouble(y));
            continue;
        }
        if (x.isEmpty() != y.isEmpty())
            return;
    }
}

bool WizardLine::AnyPointGiven() const
{
    for (int row = 0; row < xBoxes.size(); ++row)
        if (!RowText(xBoxes, row).isEmpty() || !RowText(yBoxes, row).isEmpty())
            return true;
    return false;
}

double WizardLine::TextToDouble(const QString &text)
{
    return StringToDouble(text);
}

Node_Object *WizardLine::TextToNode(const QString &text, Tree_Object *owner) const
{
    if (text.contains(QLatin1Char('/')) && problem->RealArithmetic())
        return LineTrees::Number(TextToDouble(text), owner);
    return StringToNode(text, owner);
}

// --- The results table ------------------------------------------------------------------------

void WizardLine::ClearPointsTable()
{
    tableCells.clear();
    tableRows = 0;
    tableColumns = 0;
    columnWidths.clear();
    rowHeights.clear();
    rowDescents.clear();
}

void WizardLine::BuildPointsTable()
{
    ClearPointsTable();
    tableColumns = 2;
    tableRows = static_cast<int>(resultX.size()) + 1;
    tableCells.resize(static_cast<size_t>(tableRows * tableColumns));
    auto cell = [this](int row, int column, Node_Object *root) {
        auto line = std::make_unique<Tree_Object>(0, 0, page ? page->style : nullptr, page, root);
        line->Measure();
        tableCells[static_cast<size_t>(row * tableColumns + column)] = std::move(line);
    };
    cell(0, 0, new Literal_Object(QStringLiteral("x value"), nullptr, false));
    cell(0, 1, new Literal_Object(QStringLiteral("y value"), nullptr, false));
    for (int row = 1; row < tableRows; ++row) {
        cell(row, 0, new Value_Object(resultX.at(row - 1), nullptr));
        cell(row, 1, new Value_Object(resultY.at(row - 1), nullptr));
    }
    MeasurePointsTable();
    ArrangePointsTable();
}

void WizardLine::MeasurePointsTable()
{
    if (tableCells.empty())
        return;
    columnWidths.clear();
    rowHeights.clear();
    rowDescents.clear();
    for (int column = 0; column < tableColumns; ++column) {
        int widest = 0;
        for (int row = 0; row < tableRows; ++row)
            if (const Tree_Object *cell =
                    tableCells[static_cast<size_t>(row * tableColumns + column)].get())
                widest = std::max(widest, FrameWidth(cell));
        columnWidths.append(widest);
    }
    for (int row = 0; row < tableRows; ++row) {
        int tallest = 0;
        int deepest = 0;
        for (int column = 0; column < tableColumns; ++column) {
            const Tree_Object *cell =
                tableCells[static_cast<size_t>(row * tableColumns + column)].get();
            if (!cell)
                continue;
            tallest = std::max(tallest, FrameHeight(cell));
            deepest = std::max(deepest, FrameHeight(cell) - cell->ascent);
        }
        rowHeights.append(tallest);
        rowDescents.append(deepest);
    }
}

void WizardLine::ArrangePointsTable()
{
    if (tableCells.empty() || columnWidths.size() < tableColumns || rowHeights.size() < tableRows)
        return;
    int bottom = tableOrigin.y();
    for (int row = 0; row < tableRows; ++row) {
        // A 2-pixel gap parts the header from the points.
        bottom += rowHeights.at(row) + (row == 1 ? 2 : 0);
        int columnLeft = tableOrigin.x();
        for (int column = 0; column < tableColumns; ++column) {
            const int width = columnWidths.at(column);
            const int centre = columnLeft + 7 + width / 2;
            columnLeft += width + kColumnPadding;
            Tree_Object *cell = tableCells[static_cast<size_t>(row * tableColumns + column)].get();
            if (cell)
                Paper::PlaceLine(cell, centre - FrameWidth(cell) / 2, bottom - rowDescents.at(row));
        }
    }
}

int WizardLine::PointsTableWidth() const
{
    int width = 0;
    for (const int column : columnWidths)
        width += column + kColumnPadding;
    return width - 7;
}

int WizardLine::PointsTableHeight() const
{
    int height = 0;
    for (const int row : rowHeights)
        height += row;
    return height;
}

void WizardLine::PaintPointsTable(QPainter *painter)
{
    if (tableCells.empty() || rowHeights.isEmpty() || columnWidths.isEmpty())
        return;
    const QColor colour = page && page->style ? page->style->ColorEntry(kTableColourEntry)
                                              : ColorTable().Entry(kTableColourEntry);
    const int x0 = tableOrigin.x();
    const int y0 = tableOrigin.y();
    const int width = PointsTableWidth();
    const int height = PointsTableHeight();
    painter->save();
    painter->setPen(QPen(colour, 0));
    painter->setBrush(colour);
    painter->drawRect(QRect(QPoint(x0, y0), QPoint(x0 + width, y0 + rowHeights.first() - 3)));
    QPen rule(colour, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(rule);
    painter->setBrush(Qt::NoBrush);
    painter->drawPolyline(
        QPolygon({QPoint(x0, y0), QPoint(x0 + width, y0), QPoint(x0 + width, y0 + height),
                  QPoint(x0, y0 + height), QPoint(x0, y0)}));
    const int columnRule = x0 + columnWidths.first() + 7;
    painter->drawLine(columnRule, y0, columnRule, y0 + height);
    int y = y0;
    for (int row = 1; row < tableRows; ++row) {
        y += rowHeights.at(row - 1);
        painter->drawLine(x0, y, x0 + width, y);
    }
    painter->restore();
    for (const auto &cell : tableCells)
        if (cell)
            cell->Paint(painter);
}

void WizardLine::LayoutPointsTable(bool scrollTo, bool update)
{
    const Tree_Object *last = problem->LastLine();
    if (!tableShown || !last)
        return;
    const int middle = (last->rect.top() + last->rect.bottom()) / 2;
    const int height = PointsTableHeight();
    if (tableBottom != middle + height + 165) {
        tableOrigin = QPoint(100, middle + 145);
        ArrangePointsTable();
        tableBottom = tableOrigin.y() + height + 20;
        update = true;
    }
    if (!update)
        return;
    GrowContents(tableBottom);
    if (!page)
        return;
    if (scrollTo)
        page->EnsureVisible(100, tableBottom);
    page->UpdateContents();
}

void WizardLine::GrowContents(int height)
{
    if (!page)
        return;
    const int width = std::max(page->ContentsWidth(), 0);
    const int grown = std::max(page->ContentsHeight(), height);
    if (width != page->ContentsWidth() || grown != page->ContentsHeight())
        page->ResizeContents(width, grown);
}

void WizardLine::LayoutLines(int x, int y)
{
    PlaceSteps(x, y);
}

void WizardLine::RestoreStepPositions()
{
    if (topic == WizardEvaluateLinearEquation && tableShown && tableRows > 0)
        LayoutPointsTable(false, true);
}

// --- A new point line -----------------------------------------------------------------------

void WizardLine::StartPointLine()
{
    AdvanceToNextPoint();
    substitutionPending = true;
    solved = false;
    // The last point's answer is no answer of the next one.
    problem->SetResultTree(nullptr, true);
    problem->ResetState(false);
    std::unique_ptr<Tree_Object> line(problem->NewLine(0, problem->LastVisibleIndex()));
    if (!line)
        return;
    auto *step = AttachLineStep<WizardLineEvaluateExplanation>(line.get());
    if (currentRow < xBoxes.size())
        step->NextPointText();
    else
        step->GraphText();
    if (!AnyPointGiven())
        return;
    Tree_Object *added = line.release();
    problem->AppendLine(added, true);
    if (page) {
        page->UpdateProblem(added);
        page->UpdateContents();
    }
}
