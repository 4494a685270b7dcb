// Printing a column-arithmetic wizard: the form and the table as shown, or the whole solution in
// three numbered parts with the operation's printed texts.
#include "wizard/basicops/WizardBasicOps.h"

#include "document/Paper.h"
#include "document/PrintSetup.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/PrintedText.h"
#include "wizard/basicops/WizardBasicOpsExplanation.h"
#include "wizard/basicops/WizardBasicOpsTable.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// Printed pages are this tall; a new page starts at kPageTop.
const int kPageHeight = 1200;
const int kPageTop = 70;
// The printed form wraps its title at this width, and the explanations
// beside the tables must end before it.
const int kPrintWidth = 950;
const int kFormLeft = 100;
// The division's number of decimal places stands here, after its label,
// or a blank after a label that reaches further.
const int kOptionValueLeft = 300;
const QColor kFormColour(200, 0, 0);
// The explanation column beside the tables, and below them.
const int kTextColumn = 350;
const int kTextBelowColumn = 150;

// A part that would run past the page starts on the next one.
void NewPageIfPast(int &y, int limit, QPrinter &printer)
{
    if (y > limit) {
        printer.newPage();
        y = kPageTop;
    }
}

} // namespace

bool WizardBasicOps::PrintsItself()
{
    return true;
}

int WizardBasicOps::PrintForm(QPainter &painter, QPrinter &printer, int width)
{
    const bool colour = printer.colorMode() == QPrinter::Color;
    painter.setPen(colour ? kFormColour : QColor(Qt::black));
    const int titleEnd = DrawWrappedText(&painter, width, getTranslatedTopic());
    DrawIndexedName(SubTitle(), 0, &painter, QPoint(kFormLeft, 100));
    if (OperationLetter() == 'D') {
        painter.setFont(QFont(QStringLiteral("Arial"), 12));
        painter.setPen(colour ? kFormColour : QColor(Qt::black));
        const QString label = OptionLabel();
        painter.drawText(QPoint(kFormLeft, titleEnd + 50), label);
        // A label that the font makes longer keeps the value a blank after it.
        const int afterLabel =
            kFormLeft + painter.fontMetrics().horizontalAdvance(label + QLatin1Char(' '));
        painter.setPen(Qt::black);
        DrawIndexedName(OptionValueText(), 0, &painter,
                        QPoint(std::max(kOptionValueLeft, afterLabel), titleEnd + 50));
    }
    painter.setPen(Qt::black);
    const QString first = firstOperand ? firstOperand->text() : QString();
    const QString second = secondOperand ? secondOperand->text() : QString();
    DrawIndexedName(first + QStringLiteral("  ") + OperatorText() + QStringLiteral("  ") + second,
                    0, &painter, QPoint(kFormLeft, InputRowY()));
    return InputRowY();
}

void WizardBasicOps::PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth)
{
    painter.save();
    PrintForm(painter, printer, pageWidth);
    if (tableShown && table)
        table->Paint(&painter, true, 0, 0);
    painter.restore();
}

void WizardBasicOps::DrawStepHeading(int y, int n, QPainter &painter)
{
    DrawCentredHeading(painter, y,
                       tr("STEP", "NOTE: used to enumerate simplification steps in basic division "
                                  "when solution is printed.") +
                           QLatin1Char(' ') + QString::number(n));
}

namespace {

// The operation's printed text n.
QString PrintedText(char letter, const BasicOpsSteps &steps, int n)
{
    WizardBasicOpsExplanation explanation;
    BuildPrintedExplanation(letter, steps, n, &explanation);
    return explanation.html;
}

} // namespace

void WizardBasicOps::MeasureStepExplanation(QPainter &, int &height, int &width, int n)
{
    MeasurePrintedHtml(PrintedText(OperationLetter(), steps, n), height, width);
}

void WizardBasicOps::PrintStepExplanation(QPainter &painter, int x, int y, int n)
{
    PrintFramedHtml(painter, x, y, n, PrintedText(OperationLetter(), steps, n));
}

void WizardBasicOps::PrintSolution(QPainter &painter, QPrinter &printer, int)
{
    ClearMarkedCells(false);
    painter.save();
    int y = PrintForm(painter, printer, kPrintWidth);
    if (!table) {
        painter.restore();
        RemarkCells();
        return;
    }
    const QString problemLine = (firstOperand ? firstOperand->text() : QString()) +
                                QStringLiteral("  ") + OperatorText() + QStringLiteral("  ") +
                                (secondOperand ? secondOperand->text() : QString());
    const int tableHeight = table->Height(table->rows);
    const int tableWidth = table->Width();

    // STEP 1: the problem, the table and the opening text.
    y += 30;
    DrawPageRule(y, painter);
    DrawStepHeading(y, 1, painter);
    y += 80;
    painter.setPen(Qt::black);
    DrawIndexedName(problemLine, 0, &painter, QPoint(kFormLeft, y));
    int x = tableWidth + 130 >= kTextColumn ? tableWidth + 150 : kTextColumn;
    int openingHeight = 0;
    int openingWidth = 0;
    int finalHeight = 0;
    int finalWidth = 0;
    MeasureStepExplanation(painter, openingHeight, openingWidth, 1);
    MeasureStepExplanation(painter, finalHeight, finalWidth, 2);
    const bool below = x + std::max(openingWidth, finalWidth) > kPrintWidth;
    int openingTop = y + 20;
    if (below) {
        x = kTextBelowColumn;
        openingTop = y + 80;
        y = y + 80 + openingHeight + 40;
    }
    PrintStepExplanation(painter, x, openingTop, 1);
    if (!below)
        y += 150;
    NewPageIfPast(y, kPageHeight - tableHeight, printer);
    if (tableShown) {
        table->Paint(&painter, false, kFormLeft - table->left, y - table->top);
        y += tableHeight;
    }
    if (!below)
        y = std::max(y, openingTop + openingHeight);

    // STEP 2: the finished table and the final text.
    Tree_Object *result = problem->FirstLine();
    if (result) {
        y += 30;
        NewPageIfPast(y, kPageHeight, printer);
        DrawPageRule(y, painter);
        DrawStepHeading(y, 2, painter);
        y += 80;
        if (y + tableHeight > kPageHeight || (!below && y + finalHeight > kPageHeight)) {
            printer.newPage();
            y = kPageTop;
        }
        table->Paint(&painter, false, kFormLeft - table->left, y - table->top);
        int textBottom = y;
        if (!below) {
            PrintStepExplanation(painter, x, y, 2);
            textBottom = y + finalHeight;
            y += std::max(tableHeight, finalHeight);
            y += tableHeight > finalHeight ? 100 : 80;
        } else {
            int textTop = y + tableHeight + 80;
            NewPageIfPast(textTop, kPageHeight - finalHeight, printer);
            PrintStepExplanation(painter, x, textTop, 2);
            y = textTop + finalHeight + 80;
        }
        NewPageIfPast(y, kPageHeight, printer);

        // STEP 3: the result equation.
        const int originX = result->originX;
        const int originY = result->originY;
        const auto printLine = [&](int top) {
            Paper::PlaceLine(result, kFormLeft, top + result->ascent);
            result->printing = true;
            result->Paint(&painter);
            result->printing = false;
        };
        printLine(y);
        y = std::max(y + result->rect.height(), below ? 0 : textBottom);
        y += 30;
        NewPageIfPast(y, kPageHeight, printer);
        DrawPageRule(y, painter);
        DrawStepHeading(y, 3, painter);
        y += 80;
        NewPageIfPast(y, kPageHeight, printer);
        printLine(y);
        Paper::PlaceLine(result, originX, originY);
    }
    painter.restore();
    RemarkCells();
}
