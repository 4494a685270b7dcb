// Printing the long-division wizard: its form and diagram as shown, or the whole solution in
// three numbered parts with the printed explanations framed beside or below the diagram.
#include "wizard/polynomial/WizardPolynomialLongDivision.h"

#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/PrintedText.h"
#include "wizard/polynomial/WizardPolynomialLongDivisionExplanation.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Printed pages are this tall; a new page starts at kPageTop.
const int kPageHeight = 1200;
const int kPageTop = 70;
const int kPrintWidth = 950;
const int kDiagramLeft = 60;
const int kSubTitleLeft = 100;
// The division as typed stands this far below the title; STEP 1's rule at
// least kFirstRuleBelowHeader below it, and kRuleGap below that division.
const int kInputBelowHeader = 60;
const int kFirstRuleBelowHeader = 90;
const int kRuleGap = 20;
// The explanations stand beside the diagram from this column on, or below
// it from kTextBelowColumn.
const int kTextColumn = 350;
const int kTextGap = 90;
const int kTextBelowColumn = 150;
const QColor kFormColour(200, 0, 0);

void NewPageIfPast(int &y, int limit, QPrinter &printer)
{
    if (y > limit) {
        printer.newPage();
        y = kPageTop;
    }
}

// Paints line with the top of its frame at (x, top) as printing draws it,
// and puts it back.
void PrintLineAt(QPainter &painter, Tree_Object *line, int x, int top)
{
    if (!line)
        return;
    const int originX = line->originX;
    const int originY = line->originY;
    Paper::PlaceLine(line, x, top + line->ascent);
    line->printing = true;
    line->Paint(&painter);
    line->printing = false;
    Paper::PlaceLine(line, originX, originY);
}

} // namespace

bool WizardPolynomialLongDivision::PrintsItself()
{
    return true;
}

int WizardPolynomialLongDivision::PrintDivisionHeader(QPainter &painter, QPrinter &printer,
                                                      int wrapWidth)
{
    painter.setPen(printer.colorMode() == QPrinter::Color ? kFormColour : QColor(Qt::black));
    const int y = DrawWrappedText(&painter, wrapWidth, getTranslatedTopic(topic));
    DrawIndexedName(
        tr("Enter the dividend and the divisor",
           "NOTE: Sub-title of the wizard. 'Enter' is in imperative mood, and should be "
           "translated accordingly."),
        0, &painter, QPoint(kSubTitleLeft, y));
    painter.setPen(Qt::black);
    return y;
}

void WizardPolynomialLongDivision::PrintPageRule(QPainter &painter, int y)
{
    DrawPageRule(y, painter);
}

void WizardPolynomialLongDivision::PrintStepHeading(QPainter &painter, int y, int number)
{
    DrawCentredHeading(painter, y,
                       tr("STEP", "NOTE: used to enumerate simplification steps in long division "
                                  "when solution is printed.") +
                           QLatin1Char(' ') + QString::number(number));
}

void WizardPolynomialLongDivision::MeasurePrintExplanation(int section, int &height,
                                                           int &width) const
{
    MeasurePrintedHtml(
        WizardPolynomialLongDivisionExplanation::PrintExplanationText(steps, section), height,
        width);
}

void WizardPolynomialLongDivision::PrintExplanationBox(QPainter &painter, int section, int x, int y,
                                                       int number)
{
    PrintFramedHtml(painter, x, y, number,
                    WizardPolynomialLongDivisionExplanation::PrintExplanationText(steps, section));
}

void WizardPolynomialLongDivision::PrintWithoutExplanation(QPainter &painter, QPrinter &printer,
                                                           int pageWidth)
{
    painter.save();
    PrintDivisionHeader(painter, printer, pageWidth);
    if (diagramShown && layout)
        PaintLayout(*layout, &painter, false, layout->origin.x(), layout->origin.y());
    painter.restore();
}

void WizardPolynomialLongDivision::PrintSolution(QPainter &painter, QPrinter &printer, int)
{
    if (marks)
        marks->ClearCellMarks();
    painter.save();
    int y = PrintDivisionHeader(painter, printer, kPrintWidth);
    Tree_Object *input = problem->FirstLine();
    const int inputTop = y + kInputBelowHeader;
    PrintLineAt(painter, input, kDiagramLeft, inputTop);
    const int inputBottom = inputTop + (input ? input->rect.height() : 0);
    if (layout && diagramShown) {
        const int diagramHeight = LayoutHeight(*layout);
        const int textX =
            std::max(kTextColumn, kDiagramLeft + LayoutContentWidth(*layout) + kTextGap);
        // One part: the framed text beside the diagram when it fits the
        // page's width, otherwise below it.
        const auto printPart = [&](int section, int number) {
            int height = 0;
            int width = 0;
            MeasurePrintExplanation(section, height, width);
            if (textX + width <= kPrintWidth) {
                NewPageIfPast(y, kPageHeight - std::max(diagramHeight, height), printer);
                PaintLayout(*layout, &painter, false, kDiagramLeft, y);
                PrintExplanationBox(painter, section, textX, y, number);
                y += std::max(diagramHeight, height);
            } else {
                NewPageIfPast(y, kPageHeight - diagramHeight, printer);
                PaintLayout(*layout, &painter, false, kDiagramLeft, y);
                y += diagramHeight + 20;
                NewPageIfPast(y, kPageHeight - height, printer);
                PrintExplanationBox(painter, section, kTextBelowColumn, y, number);
                y += height;
            }
        };
        // STEP 1: the division as typed and its set-up. Its rule stands
        // below the division printed under the title, however tall the
        // brackets make it.
        y = std::max(y + kFirstRuleBelowHeader, inputBottom + kRuleGap);
        NewPageIfPast(y, kPageHeight, printer);
        PrintPageRule(painter, y);
        PrintStepHeading(painter, y, 1);
        y += 80;
        PrintLineAt(painter, input, kDiagramLeft, y);
        y += (input ? input->rect.height() : 0) + 30;
        printPart(1, 1);
        // STEP 2: the finished diagram and the final form.
        y += 30;
        NewPageIfPast(y, kPageHeight, printer);
        PrintPageRule(painter, y);
        PrintStepHeading(painter, y, 2);
        y += 80;
        printPart(2, 2);
        // STEP 3: the result without its zero terms.
        if (problem->lines.size() >= 2 && firstResultLine) {
            y += 30;
            NewPageIfPast(y, kPageHeight, printer);
            PrintPageRule(painter, y);
            PrintStepHeading(painter, y, 3);
            y += 80;
            int height = 0;
            int width = 0;
            MeasurePrintExplanation(3, height, width);
            NewPageIfPast(y, kPageHeight - height, printer);
            PrintExplanationBox(painter, 3, kTextBelowColumn, y, 3);
            y += height + 40;
            for (Tree_Object *line : {firstResultLine, secondResultLine}) {
                if (!line)
                    continue;
                NewPageIfPast(y, kPageHeight - line->rect.height(), printer);
                PrintLineAt(painter, line, kDiagramLeft, y);
                y += line->rect.height() + 30;
            }
        }
    }
    painter.restore();
    SelectMarkedCells();
}
