// The points-and-curves wizard: its rows of points, the typed equation brought to graphable form
// one shown step a command, the graph window with every point marked, the file element and
// printing.
#include "wizard/geometry/WizardGraphingPointsCurves.h"
#include "solve/StepPass.h"

#include "document/PageWindow.h"
#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "graph/GraphData.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/GeometryForm.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVector>

#include <memory>

namespace {

// Both buttons share one size, so ResetWidgetPos can line them up at the same height.
const QSize kButtonSize(145, 32);
// The first row's baseline; each further row stands 50 lower.
const int kFirstRowBaseline = 200;
const int kRowSpacing = 50;
const int kEquationLineY = 300;
// Lines at this step level show at every visibility level.
const int kAnswerLevel = 5;

const char *const kPointsNote =
    "NOTE: label of the points area; 'Enter' is in imperative mood, and should be translated "
    "accordingly.";
const char *const kEquationNote =
    "NOTE: label of the equation area; 'Enter' is in imperative mood, and should be translated "
    "accordingly.";

} // namespace

using GeometryForm::TextOf;

WizardGraphingPointsCurves::WizardGraphingPointsCurves(WizardType topic, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateButtons();
    AddPointRow();
    ResetWidgetPos();
    CreateEquationLine();
    Refresh();
}

WizardGraphingPointsCurves::WizardGraphingPointsCurves(WizardType topic, WizardData *data,
                                                       Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    CreateButtons();
    CreateEquationLine();
    if (data) {
        CopyWizardData(data);
        delete data;
    }
    // Saved inputs without points still give one row to type into.
    if (xBoxes.isEmpty())
        AddPointRow();
    ResetWidgetPos();
    Refresh();
}

WizardGraphingPointsCurves::~WizardGraphingPointsCurves()
{
    // The windows go before the boxes because UpdateGraph reads the boxes through MarkPoints.
    graphs.CloseAll();
    // The boxes call their wizard on every focus change, also while the
    // page that holds them is taken down: they go first.
    for (InputBox *box : Boxes())
        delete box;
}

// --- The form ----------------------------------------------------------------------

void WizardGraphingPointsCurves::CreateButtons()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    addButton = new QPushButton(
        tr("Add a new point", "NOTE: the button adds another point to the list of points."),
        viewport);
    removeButton = new QPushButton(
        tr("Remove this point", "NOTE: the button removes the selected point."), viewport);
    addButton->setFixedSize(kButtonSize);
    removeButton->setFixedSize(kButtonSize);
    addButton->show();
    removeButton->hide();
    if (page)
        AddToFocusChain(page);
    AddToFocusChain(addButton);
    AddToFocusChain(removeButton);
    connect(addButton, &QPushButton::pressed, this, &WizardGraphingPointsCurves::MorePressed);
    connect(removeButton, &QPushButton::pressed, this, &WizardGraphingPointsCurves::RemovePressed);
}

// Builds the two boxes and links them into the lists, the focus chain and the tab order, but gives
// them no position: ResetWidgetPos has to follow. The lists grow in step, since one index stands
// for one row in both.
void WizardGraphingPointsCurves::AddPointRow()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    auto *x = new InputBox(this, viewport, true);
    auto *y = new InputBox(this, viewport, true);
    x->show();
    y->show();
    xBoxes.append(x);
    yBoxes.append(y);
    AddToFocusChain(x);
    AddToFocusChain(y);
    UpdateTabOrder();
    // The page heads the chain; the new row's x box is where typing goes,
    // also when the page focuses the chain's input once it is shown.
    focusIndex = FocusChainIndex(x);
    GeometryForm::FocusBox(this, x);
}

// Rebuilds the order from the two lists after a row comes or goes. Two rows give x1, y1, x2, y2,
// add, remove and back to x1; with one row the remove button is hidden and is left out.
void WizardGraphingPointsCurves::UpdateTabOrder()
{
    if (xBoxes.isEmpty())
        return;
    for (int row = 0; row < xBoxes.size(); ++row) {
        QWidget::setTabOrder(xBoxes.at(row), yBoxes.at(row));
        if (row + 1 < xBoxes.size())
            QWidget::setTabOrder(yBoxes.at(row), xBoxes.at(row + 1));
    }
    QWidget::setTabOrder(yBoxes.last(), addButton);
    if (xBoxes.size() > 1) {
        QWidget::setTabOrder(addButton, removeButton);
        QWidget::setTabOrder(removeButton, xBoxes.first());
    } else {
        QWidget::setTabOrder(addButton, xBoxes.first());
    }
}

void WizardGraphingPointsCurves::CreateEquationLine()
{
    GeometryForm::AppendTypedLine(this, kEquationLineY);
}

void WizardGraphingPointsCurves::CopyWizardData(WizardData *data)
{
    // Reads the flat order that CreateWizardData writes: x1, y1, x2, y2. The bound i + 1 < size
    // drops a value without a partner, so five values give two rows.
    for (int i = 0; i + 1 < data->values.size(); i += 2) {
        AddPointRow();
        xBoxes.last()->setText(data->values.at(i));
        yBoxes.last()->setText(data->values.at(i + 1));
    }
    TakeCopyIntoLine(problem->FirstLine(), data->savedStep);
}

// CreateWizardData saves the texts in this order and CopyWizardData reads them back as pairs, so a
// change of order here would mix up coordinates in reused inputs.
QList<InputBox *> WizardGraphingPointsCurves::Boxes() const
{
    QList<InputBox *> boxes;
    for (int row = 0; row < xBoxes.size(); ++row)
        boxes << xBoxes.at(row) << yBoxes.at(row);
    return boxes;
}

// The labels repeat the arithmetic of ResetWidgetPos and must change with it: with three rows the
// names stand at 200, 250 and 300 and the equation label at 350, 50 above the lines.
void WizardGraphingPointsCurves::PaintTexts(QPainter *painter)
{
    painter->save();
    painter->setPen(GeometryForm::FormColour());
    GeometryForm::PaintTitle(this, painter);
    DrawIndexedName(tr("Enter the points", kPointsNote), 0, painter, QPoint(100, 125));
    const int rows = xBoxes.size();
    for (int k = 1; k <= rows; ++k) {
        const int baseline = kFirstRowBaseline + kRowSpacing * (k - 1);
        DrawIndexedName(QStringLiteral("x"), k, painter, QPoint(100, baseline));
        DrawIndexedName(QStringLiteral("y"), k, painter, QPoint(250, baseline));
    }
    DrawIndexedName(tr("Enter the equation", kEquationNote), 0, painter,
                    QPoint(100, kFirstRowBaseline + kRowSpacing * rows));
    painter->restore();
}

// Places the form by the number of rows, so it has to follow a change to the lists. With two rows
// the boxes take baselines 200 and 250, bottom is 300, the buttons end at 255, the lines start at
// 350 and the contents are 400 high.
void WizardGraphingPointsCurves::ResetWidgetPos()
{
    const int rows = xBoxes.size();
    for (int row = 0; row < rows; ++row) {
        const int baseline = kFirstRowBaseline + kRowSpacing * row;
        GeometryForm::PlaceBox(this, xBoxes.at(row), 150, baseline);
        GeometryForm::PlaceBox(this, yBoxes.at(row), 300, baseline);
    }
    const int bottom = kFirstRowBaseline + kRowSpacing * rows;
    if (page) {
        page->AddChild(addButton, 400, bottom - 45 - addButton->height());
        page->AddChild(removeButton, 550, bottom - 45 - removeButton->height());
        page->ResizeContents(600, bottom + 100);
    }
    // Shows the button but does not hide it; RemovePressed does that when the count falls to one.
    if (rows > 1)
        removeButton->show();
    LayoutSteps(page ? page->leftMargin : 0, bottom + 50);
}

void WizardGraphingPointsCurves::Refresh()
{
    GeometryForm::UpdateSolveActions(this, GeometryForm::AllFilled(Boxes()));
}

void WizardGraphingPointsCurves::ScrollToRows()
{
    if (page && !xBoxes.isEmpty())
        page->SetContentsPos(0, std::max(0, xBoxes.first()->y()));
}

void WizardGraphingPointsCurves::MorePressed()
{
    AddPointRow();
    ResetWidgetPos();
    if (page)
        page->UpdateContents();
    ScrollToRows();
    Refresh();
}

void WizardGraphingPointsCurves::RemovePressed()
{
    if (xBoxes.size() >= 2) {
        // Always the last row, whatever box has the focus.
        InputBox *x = xBoxes.takeLast();
        InputBox *y = yBoxes.takeLast();
        // Both boxes leave the focus chain before they are deleted, or the chain would keep
        // pointers to dead widgets.
        RemoveFromFocusChain(x);
        RemoveFromFocusChain(y);
        delete x;
        delete y;
        UpdateTabOrder();
        ResetWidgetPos();
        if (page)
            page->UpdateContents();
    }
    if (xBoxes.size() == 1)
        removeButton->hide();
    ScrollToRows();
    Refresh();
}

// --- Commands -------------------------------------------------------------------------

void WizardGraphingPointsCurves::OkPressed()
{
    if (!GeometryForm::CheckFinite(this, Boxes()))
        return;
    // Each pass makes one line from the last one. A hidden line is appended and the loop goes on
    // from it, so a press normally ends with one new shown line, a graph, or nothing; kMaxPasses
    // bounds a process that keeps changing lines without showing one.
    for (int pass = 0; pass < StepContext::kMaxPasses; ++pass) {
        const int last = problem->LastIndex();
        if (last < 0)
            return;
        const int lastVisible = problem->LastVisibleIndex();
        Tree_Object *lastLine = problem->LastLine();
        // An empty or unfinished line says nothing; Tidy has told what is missing.
        if (!lastLine->root || !lastLine->Tidy(lastLine->root))
            return;
        StepContext context(problem, true, problem->RealArithmetic(), &RunStepPass);
        // The step works on a new line, so the last one stays as it was for the comparison below;
        // the unique_ptr drops the new line when nothing changed.
        std::unique_ptr<Tree_Object> line(problem->NewLine(last, lastVisible));
        if (!line)
            return;
        line->root = RunStepPass(context, line->root);
        if (line->root)
            line->PlaceCursorIn(line->root);
        if (EqualTrees(line->root, lastLine->root)) {
            // The end of the graphing process: a graph, or nothing to say.
            problem->ClearMessage();
            if (ProblemCommands(*problem).IsGraphableForm(lastLine->root))
                Graph(&context, last);
            return;
        }
        problem->UpdateLineVisibility(line.get());
        // The graphable form is the answer: it shows at every level.
        if (!line->visible && ProblemCommands(*problem).IsGraphableForm(line->root))
            problem->ShowAtLevel(line.get(), kAnswerLevel);
        const bool shown = line->visible;
        // The problem takes the line over at the append, so the unique_ptr lets go of it first.
        Tree_Object *added = line.release();
        problem->AppendLine(added, true);
        if (shown) {
            if (page) {
                page->UpdateProblem(added);
                page->UpdateContents();
            }
            return;
        }
    }
}

// Both vectors are filled row by row and so have equal length, with one index for one point. The
// values are read afresh on each call, so UpdateGraph picks up edited boxes.
void WizardGraphingPointsCurves::MarkPoints(GraphData *window)
{
    QVector<double> xs, ys;
    for (int row = 0; row < xBoxes.size(); ++row) {
        xs << GeometryForm::Value(xBoxes.at(row));
        ys << GeometryForm::Value(yBoxes.at(row));
    }
    window->ShowPointList(xs, ys);
}

void WizardGraphingPointsCurves::Graph(StepContext *, int lineIndex)
{
    if (!page || page->IsBusy() || lineIndex < 0 || lineIndex > problem->LastIndex())
        return;
    Node_Object *expression = problem->lines[static_cast<size_t>(lineIndex)]->root;
    auto *window = new GraphData(page, this, getTranslatedTopic(topic), problem, expression);
    // Registered before it is marked and shown, so that UpdateGraph and the destructor can find it
    // from then on.
    graphs.Add(window);
    MarkPoints(window);
    window->show();
}

void WizardGraphingPointsCurves::UpdateGraph(GraphData *window)
{
    if (window && graphs.Holds(window))
        MarkPoints(window);
}

void WizardGraphingPointsCurves::GraphClosed(GraphData *window)
{
    graphs.Forget(window);
}

// --- Saving, printing, reuse -------------------------------------------------------------

void WizardGraphingPointsCurves::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    // The children are numbered from 1 without a gap, as ReadXml expects, and hold the texts
    // rather than the values, so an input comes back as it was typed.
    QDomElement points = document.createElement(QStringLiteral("points"));
    for (int row = 0; row < xBoxes.size(); ++row) {
        QDomElement point = document.createElement(QStringLiteral("point%1").arg(row + 1));
        point.setAttribute(QStringLiteral("x"), TextOf(xBoxes.at(row)));
        point.setAttribute(QStringLiteral("y"), TextOf(yBoxes.at(row)));
        points.appendChild(point);
    }
    element.appendChild(points);
    ProblemXml::WriteLines(*problem, document, element);
}

void WizardGraphingPointsCurves::ReadXml(const QDomElement &element)
{
    if (page)
        page->setFocus();
    const QDomElement points = element.firstChildElement(QStringLiteral("points"));
    if (!points.isNull()) {
        // Rows are read by name, point1, point2, ... in order: a child of
        // another name, or one out of order, is passed over, so that no
        // child addresses a row that was never made.
        int next = 1;
        for (QDomElement point = points.firstChildElement(); !point.isNull();
             point = point.nextSiblingElement()) {
            if (point.tagName() != QStringLiteral("point%1").arg(next))
                continue;
            // At most one row is missing here, because next grows by one at a time: with the
            // constructor's single row, point1 fills it and point2 adds the second.
            if (next > xBoxes.size())
                AddPointRow();
            xBoxes.at(next - 1)->setText(point.attribute(QStringLiteral("x")));
            yBoxes.at(next - 1)->setText(point.attribute(QStringLiteral("y")));
            // Counts on a match alone: for point1, point3, point2 the second child is skipped and
            // two rows are read.
            ++next;
        }
    }
    ResetWidgetPos();
    Refresh();
}

void WizardGraphingPointsCurves::PrintWithoutExplanation(QPainter &painter, QPrinter &printer,
                                                         int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    // The rest of the form hangs from the y that the title's drawing returns. The first row stands
    // 75 below the points label, the same gap as 125 to 200 on the screen.
    const int y0 = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    DrawIndexedName(tr("Enter the points", kPointsNote), 0, &painter, QPoint(100, y0));
    const int rows = xBoxes.size();
    for (int k = 1; k <= rows; ++k) {
        const int baseline = y0 + 75 + kRowSpacing * (k - 1);
        // Each box text in the font its label left: the index font.
        DrawIndexedName(QStringLiteral("x"), k, &painter, QPoint(100, baseline));
        painter.drawText(QPoint(150, baseline), TextOf(xBoxes.at(k - 1)));
        DrawIndexedName(QStringLiteral("y"), k, &painter, QPoint(250, baseline));
        painter.drawText(QPoint(300, baseline), TextOf(yBoxes.at(k - 1)));
    }
    DrawIndexedName(tr("Enter the equation", kEquationNote), 0, &painter,
                    QPoint(100, y0 + 75 + kRowSpacing * rows));
    painter.restore();
}

void WizardGraphingPointsCurves::PrintFirstExplanation(int &pageCounter, QPainter &painter,
                                                       QPrinter &printer, PrintSetup &setup)
{
    GeometryForm::PrintFirstLineExplanation(this, 250, pageCounter, painter, printer, setup);
}

void WizardGraphingPointsCurves::PlaceFirstStep()
{
    Tree_Object *first = problem->FirstLine();
    if (!first || !page)
        return;
    // Below the form, where ResetWidgetPos lays the lines out.
    Paper::PlaceLine(first, page->leftMargin,
                     kFirstRowBaseline + kRowSpacing * static_cast<int>(xBoxes.size()) + 50);
    first->ClearMarks();
    first->Measure();
    page->UpdateProblem(first);
}

// The caller receives the object through a plain pointer, and the constructor that takes it back
// deletes it. The equation is copied without an owner, so the data holds no node of this problem's
// line.
WizardData *WizardGraphingPointsCurves::CreateWizardData()
{
    auto *data = new WizardData(topic);
    for (const InputBox *box : Boxes())
        WizardData::AddValue(data, TextOf(box));
    const Tree_Object *first = problem->FirstLine();
    if (first && first->root)
        data->savedStep = OwnerlessCopy(first->root);
    return data;
}

// Only the way back to unsolved has an effect: it frees the inputs for editing.
void WizardGraphingPointsCurves::SetSolved(bool flag)
{
    if (!flag)
        inputsEditable = true;
}

void WizardGraphingPointsCurves::ClearWorksheet()
{
    GeometryForm::ClearBoxes(Boxes());
    problem->RemoveLinesFrom(0);
    CreateEquationLine();
    ResetWidgetPos();
    SetSolved(false);
    Refresh();
}
