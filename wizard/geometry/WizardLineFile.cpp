// The line wizard in the worksheet file and on paper: its inputs written and read back, its form
// printed, and its first line put back after printing.
#include "wizard/geometry/WizardLine.h"

#include "document/NodeXml.h"
#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/geometry/LineTopics.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QPrinter>

using namespace LineTopics;

namespace {

// The printed results table stands this far below the last printed line,
// its caption in between.
const int kPrintedTableGap = 60;

} // namespace

// --- The worksheet file -----------------------------------------------------------------

void WizardLine::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page && page->solveMode, document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    QDomElement values = document.createElement(QStringLiteral("values"));
    // Each box is stored as its text, not as a number, so what was typed comes back unchanged.
    auto set = [&values](const char *name, const InputBox *box) {
        values.setAttribute(QLatin1String(name), BoxText(box));
    };
    if (IsTwoPointTopic(topic)) {
        set("y1", y1Box);
        set("y2", y2Box);
        set("x1", x1Box);
        set("x2", x2Box);
    } else if (topic == WizardLinePointSlope) {
        set("slope", slopeBox);
        set("y1", y1Box);
        set("x1", x1Box);
    } else if (IsPointLineTopic(topic)) {
        set("y1", y1Box);
        set("x1", x1Box);
    }
    // Topics without coordinate boxes of this kind set no attribute and so get no values element.
    if (values.hasAttributes())
        element.appendChild(values);
    if (topic == WizardEvaluateLinearEquation) {
        QDomElement points = document.createElement(QStringLiteral("points"));
        // Row 0 is written as point1, row 1 as point2 and so on. Rows with blank boxes are written
        // too, because ReadPoints counts the children and a gap would shift the ones after it.
        for (int row = 0; row < xBoxes.size(); ++row) {
            QDomElement point = document.createElement(QStringLiteral("point%1").arg(row + 1));
            point.setAttribute(QStringLiteral("x"), BoxText(xBoxes.at(row)));
            point.setAttribute(QStringLiteral("y"), BoxText(yBoxes.at(row)));
            points.appendChild(point);
        }
        element.appendChild(points);
    }
    // The typed line of the equation topics; the point topics make all their lines.
    Tree_Object *first = problem->FirstLine();
    // This comparison depends on the order of the topic values: the topics that start from a typed
    // line must come from the x-intercept on.
    if (topic >= WizardLineXIntercept && first && first->root)
        element.appendChild(TreeToXml(first->root, document));
    // The presses that made the solution; replaying them shows the same lines.
    WriteCount(document, element, presses);
}

// Fills the boxes from the children that WriteXml makes and passes over other elements. The names
// and the choice by topic must stay in step with WriteXml.
void WizardLine::ReadXml(const QDomElement &element)
{
    if (page)
        page->setFocus();
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("points") && topic == WizardEvaluateLinearEquation)
            ReadPoints(child);
        if (child.tagName() != QLatin1String("values"))
            continue;
        // A topic may lack a box, which is then skipped. An attribute that is absent gives an
        // empty text and so clears the box.
        auto read = [&child](InputBox *box, const char *name) {
            if (box)
                box->setText(child.attribute(QLatin1String(name)));
        };
        if (IsTwoPointTopic(topic)) {
            read(x1Box, "x1");
            read(x2Box, "x2");
            read(y1Box, "y1");
            read(y2Box, "y2");
        } else if (topic == WizardLinePointSlope) {
            read(x1Box, "x1");
            read(y1Box, "y1");
            read(slopeBox, "slope");
        } else if (IsPointLineTopic(topic)) {
            read(x1Box, "x1");
            read(y1Box, "y1");
        }
        // The first values element ends the reading, and children after it are not looked at.
        // Refresh runs only once all its boxes are filled.
        Refresh();
        return;
    }
    // Reached only when no values element was found, as in a file of topic 15 or of a topic
    // without coordinate boxes.
    ResetWidgetPos();
}

void WizardLine::ReadPoints(const QDomElement &points)
{
    // Child i (from 1) fills row i when it is named "point" followed by i;
    // a child of another name uses its number up. Rows are added as the
    // points need them, so no missing row is ever touched.
    int number = 0;
    // With children point1, note, point3 the first fills row 1, note uses up number 2, and point3
    // fills row 3. Row 2 is added if needed but gets no text.
    for (QDomElement child = points.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        ++number;
        if (child.tagName() != QStringLiteral("point%1").arg(number))
            continue;
        // AddPointRow must lengthen xBoxes, or this loop would not end, and yBoxes with it,
        // because both are read at the same index below.
        while (xBoxes.size() < number)
            AddPointRow();
        if (InputBox *x = xBoxes.at(number - 1))
            x->setText(child.attribute(QStringLiteral("x")));
        if (InputBox *y = yBoxes.at(number - 1))
            y->setText(child.attribute(QStringLiteral("y")));
    }
}

// --- Printing ---------------------------------------------------------------------------------

void WizardLine::PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth)
{
    painter.save();
    painter.setPen(printer.colorMode() == QPrinter::GrayScale ? QColor(Qt::black)
                                                              : QColor(200, 0, 0));
    // DrawWrappedText returns the height at which the form begins. Everything below is placed from
    // it, so a longer title pushes the whole form down.
    const int y = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    const QString x = QStringLiteral("x");
    const QString yName = QStringLiteral("y");
    auto text = [&painter](const InputBox *box, int at, int baseline) {
        painter.drawText(QPoint(at, baseline), BoxText(box));
    };
    const QString enterLine = EnterLineText();
    if (IsTwoPointTopic(topic)) {
        DrawIndexedName(x, 1, &painter, QPoint(100, y));
        DrawIndexedName(yName, 1, &painter, QPoint(300, y));
        DrawIndexedName(x, 2, &painter, QPoint(100, y + 50));
        DrawIndexedName(yName, 2, &painter, QPoint(300, y + 50));
        text(x1Box, 150, y);
        text(x2Box, 150, y + 50);
        text(y1Box, 350, y);
        text(y2Box, 350, y + 50);
    } else if (topic == WizardLinePointSlope) {
        DrawIndexedName(x, 0, &painter, QPoint(100, y));
        DrawIndexedName(yName, 0, &painter, QPoint(300, y));
        DrawIndexedName(tr("Slope"), 0, &painter, QPoint(100, y + 50));
        text(x1Box, 150, y);
        // The value is moved right by 16 units for each letter of the translated label. "Slope"
        // has 5 letters, so it starts at 125 + 80 = 205.
        text(slopeBox, 125 + 16 * tr("Slope").length(), y + 50);
        text(y1Box, 350, y);
    } else if (IsOneLineTopic(topic)) {
        DrawIndexedName(enterLine, 0, &painter, QPoint(100, y));
    } else if (IsLinePairTopic(topic)) {
        DrawIndexedName(EnterTwoLinesText(), 0, &painter, QPoint(100, y));
    } else if (IsPointLineTopic(topic)) {
        DrawIndexedName(x, 1, &painter, QPoint(100, y));
        DrawIndexedName(yName, 1, &painter, QPoint(300, y));
        DrawIndexedName(enterLine, 0, &painter, QPoint(100, y + 50));
        text(x1Box, 150, y);
        text(y1Box, 350, y);
    } else if (topic == WizardEvaluateLinearEquation) {
        DrawIndexedName(EnterPointsText(), 0, &painter, QPoint(100, y + 25));
        // Rows stand 50 apart from y + 100 on. Three rows take y + 100, y + 150 and y + 200, which
        // leaves rowY at y + 250 for the equation prompt.
        int rowY = y + 100;
        for (int row = 1; row <= xBoxes.size(); ++row, rowY += 50) {
            DrawIndexedName(x, row, &painter, QPoint(100, rowY));
            DrawIndexedName(yName, row, &painter, QPoint(250, rowY));
        }
        DrawIndexedName(enterLine, 0, &painter, QPoint(100, rowY));
        // The results table follows the lines on paper (PrintStepExtra):
        // where it stands on the page it would fall off the printed page or
        // under lines moved to make room for their explanations.
    }
    painter.restore();
}

// Prints the points table once, after the last visible line, and reports the room it took. In
// every other case extraHeight is left as it came.
void WizardLine::PrintStepExtra(int index, int y, int &extraHeight, QPainter &painter,
                                QPrinter &printer, PrintSetup &)
{
    if (topic != WizardEvaluateLinearEquation || !tableShown || tableRows <= 0 ||
        index != problem->LastVisibleIndex())
        return;
    const int height = kPrintedTableGap + PointsTableHeight();
    int top = y;
    // A further gap must fit below the table. With y = 900 and a table 200 high, height is 260 and
    // 900 + 260 + 60 = 1220, so a window 1200 high starts a new page.
    if (top + height + kPrintedTableGap > painter.window().height()) {
        printer.newPage();
        top = page ? page->topMargin : 0;
    }
    // The cells move to the paper and back.
    const QPoint onPage = tableOrigin;
    // The screen's own table is drawn on paper by moving its origin for a while.
    // ArrangePointsTable has to follow each change of the origin, since it places the cells from
    // it.
    tableOrigin = QPoint(100, top + kPrintedTableGap);
    ArrangePointsTable();
    painter.save();
    painter.setPen(printer.colorMode() == QPrinter::GrayScale ? QColor(Qt::black)
                                                              : QColor(200, 0, 0));
    DrawIndexedName(tr("List of points:"), 0, &painter, QPoint(100, tableOrigin.y() - 25));
    painter.restore();
    // The cells are marked as printing only while the table is painted. Leaving the mark set would
    // carry over to the screen.
    for (const auto &cell : tableCells)
        if (cell)
            cell->printing = true;
    PaintPointsTable(&painter);
    for (const auto &cell : tableCells)
        if (cell)
            cell->printing = false;
    tableOrigin = onPage;
    ArrangePointsTable();
    extraHeight = height;
}

// Prints the first line with its explanation for the two-point topics, whose form fills less
// height than the 250 units left for it here. Other topics return at once.
void WizardLine::PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                                       PrintSetup &setup)
{
    Tree_Object *first = problem->FirstLine();
    if (!IsTwoPointTopic(topic) || !first || !page)
        return;
    int y = 250;
    int rowHeight = 0;
    page->PrintLines(first, y, pageCounter, painter, printer, setup, rowHeight);
    // The solution is printed below the explanation.
    Paper::PlaceLine(first, page->leftMargin, y + rowHeight + 100);
}

int WizardLine::FirstLineY() const
{
    if (IsTwoPointTopic(topic))
        return 300;
    // The line moves down with the number of point rows: three rows give 200 + 150 + 50 = 400. A
    // change to the row spacing of the form has to be made here as well.
    if (topic == WizardEvaluateLinearEquation)
        return 200 + 50 * static_cast<int>(xBoxes.size()) + 50;
    return 200;
}

// Sets the first line to its place on the page, clears its marks and measures it before the page
// is told to update, so that the page works with current sizes. Without a page the left margin is
// 60.
void WizardLine::PlaceFirstStep()
{
    Tree_Object *first = problem->FirstLine();
    if (!first)
        return;
    const int left = page ? page->leftMargin : 60;
    Paper::PlaceLine(first, left, FirstLineY());
    first->ClearMarks();
    first->Measure();
    if (page)
        page->UpdateProblem(first);
}
