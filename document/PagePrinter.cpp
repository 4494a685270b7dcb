// Printing a worksheet page: its lines as they stand, or its solution as numbered steps with the
// explanation boxes of each step.
#include "document/PagePrinter.h"

#include "document/Paper.h"

#include "app/WaitCursor.h"
#include "document/PageWizard.h"
#include "document/PrintSetup.h"
#include "explain/DrawLabelBox.h"
#include "explain/RenderExplanationStep.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Steps start no lower than this on a printed page.
const int kStepPageLimit = 1100;
// Used three times for each step: above the explanation boxes, between their last row and the
// result, and between a step's rule and the line that starts the step. The last two are added to
// the line's ascent.
const int kResultGap = 50;
const int kBoxRowGap = 25;
const int kBoxGap = 10;
const int kLineFitMargin = 10;

// Holds only for the line's current place, so callers read it again after Paper::PlaceLine or
// after a PrintLine that may have moved the line.
int LineBottom(const Tree_Object *line)
{
    return line->size.baseline + line->size.descent;
}

// "STEP n", centred on the painter's window, below the rule at y.
void DrawStepLabel(QPainter &painter, int y, int step)
{
    const QFont previous = painter.font();
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    painter.setFont(font);
    const QString text = Paper::tr("STEP %1").arg(step);
    const QFontMetrics metrics(painter.font());
    // A window 800 wide and a text 60 wide give x = 370. The width is measured with the bold font
    // set above, so the font has to be set first.
    const int x = (painter.window().width() - metrics.horizontalAdvance(text)) / 2;
    painter.drawText(QPoint(x, y + metrics.height() + 5), text);
    painter.setFont(previous);
}

} // namespace

void PagePrinter::PrintLine(Tree_Object *line, int &pageCounter, QPainter &painter,
                            QPrinter &printer)
{
    // With a window 1100 high, a bottom at 1090 still fits and one at 1091 starts a new page. The
    // test is made once: a line that is too tall even at the top margin is painted there all the
    // same.
    if (LineBottom(line) + kLineFitMargin > painter.window().height()) {
        printer.newPage();
        ++pageCounter;
        Paper::PlaceLine(line, page.leftMargin, page.topMargin);
        Tree_Object *above = line;
        // Print does not place lines itself, so the shown lines that follow have to move up too.
        // Left at their old places below the paper's edge, each would start another page.
        for (int i = page.data->NextVisibleIndex(page.data->IndexOfLine(line)); i >= 0;
             i = page.data->NextVisibleIndex(i)) {
            Tree_Object *next = page.data->lines[static_cast<size_t>(i)].get();
            Paper::PlaceLine(next, page.leftMargin, LineBottom(above) + page.lineGap);
            above = next;
        }
    }
    // The flag is on for this Paint alone; the scratch painting in MarkStepParts runs without it.
    line->printing = true;
    line->Paint(&painter);
    line->printing = false;
}

void PagePrinter::Print(QPainter &painter, QPrinter &printer, PrintSetup &setup)
{
    WaitCursor cursor;
    // The positions are stored before anything moves, because RestoreAfterPrinting puts them back
    // at the end.
    if (page.wizard) {
        page.wizard->StoreStepPositions();
        page.wizard->PrintWithoutExplanation(painter, printer, setup.pageWidth);
    }
    setup.PrintTitle(painter);
    int pageCounter = 1;
    for (size_t index = 0; index < page.data->lines.size(); ++index) {
        Tree_Object *line = page.data->lines[index].get();
        if (!line->visible)
            continue;
        PrintLine(line, pageCounter, painter, printer);
        // What a wizard shows after a step (a results table) follows it on paper too.
        int extraHeight = 0;
        if (page.wizard)
            page.wizard->PrintStepExtra(static_cast<int>(index), LineBottom(line), extraHeight,
                                        painter, printer, setup);
    }
    RestoreAfterPrinting();
}

void PagePrinter::MarkStepParts(Tree_Object *stepLine, Tree_Object *line, QPainter &painter)
{
    const int steps = static_cast<int>(stepLine->explanations.size());
    for (int k = 0; k < steps; ++k) {
        // The explanations come from stepLine but the mark goes on line, which the caller passes
        // first as the step's starting line and then as its result. ClearMarks below removes it
        // before the next k.
        Tree_Object::HighlightStepTarget(stepLine, line, k, PanelPlacement::Beside);
        // The highlight's rectangle is known once the line has been painted.
        QImage scratch(1, 1, QImage::Format_ARGB32);
        QPainter offscreen(&scratch);
        line->Paint(&offscreen);
        offscreen.end();
        // The highlight hugs the glyphs: the frame stands half a blank of the
        // line's font outside it, so that it runs clear of the first character.
        const QFontMetrics metrics(line->NodeFont(0));
        // A blank 5 wide gives a gap of 2; the lower limit of 1 keeps the frame off the glyphs in
        // very small fonts.
        const int gap = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')) / 2);
        const QRect box = line->selectionBounds.isNull()
                              ? QRect()
                              : line->selectionBounds.adjusted(-gap, -gap, gap, gap);
        // A step without a rectangle gets no frame, but its number is still used up, so the labels
        // keep matching the index of the explanation.
        if (!box.isNull()) {
            painter.save();
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
            painter.restore();
            DrawLabelBox(box.left(), box.top(), QString::number(k + 1), &painter);
        }
        line->ClearMarks();
    }
}

void PagePrinter::PrintExplanationBoxes(Tree_Object *stepLine, int &y, int &pageCounter,
                                        QPainter &painter, QPrinter &printer, PrintSetup &setup,
                                        int &rowHeight)
{
    painter.save();
    painter.setPen(printer.colorMode() == QPrinter::GrayScale ? QColor(Qt::black)
                                                              : QColor(200, 0, 0));
    const int pageWidth = setup.pageWidth;
    const int pageHeight = painter.window().height();
    int x = page.leftMargin;
    const int steps = static_cast<int>(stepLine->explanations.size());
    for (int k = 0; k < steps; ++k) {
        QImage scratch(1, 1, QImage::Format_ARGB32);
        QPainter measuring(&scratch);
        measuring.setPen(painter.pen());
        int mx = 0;
        int my = 0;
        // A measuring pass: mx and my are throwaway positions, so x and y stay put until it is
        // known where the box goes.
        QSize box = RenderExplanationStep(stepLine, k, mx, my, &measuring, pageWidth - x);
        const bool rowStarted = x > page.leftMargin;
        // A box narrower than a fifth of the page starts a new row only
        // when the row has something in it already; at the start of a row
        // it stays, or it would start rows without end.
        if (rowStarted && (box.width() > pageWidth - x || box.width() < pageWidth / 5)) {
            y += rowHeight + kBoxRowGap;
            rowHeight = 0;
            x = page.leftMargin;
            mx = my = 0;
            // The full row width is available now, so the size measured for the narrower rest of
            // the old row no longer counts.
            box = RenderExplanationStep(stepLine, k, mx, my, &measuring, pageWidth - x);
        }
        measuring.end();
        if (box.height() > pageHeight - y) {
            if (box.height() > pageHeight - page.topMargin)
                continue; // taller than a whole page: left out
            // The row left behind on the old page must not push anything down on the new one, so
            // its height is dropped along with x and y.
            printer.newPage();
            ++pageCounter;
            rowHeight = 0;
            y = page.topMargin;
            x = page.leftMargin;
        }
        int bx = x;
        int by = y;
        // After a page break x may differ from the one measured with, so the size returned by the
        // real drawing is what advances the row.
        box = RenderExplanationStep(stepLine, k, bx, by, &painter, pageWidth - x);
        x += box.width() + kBoxGap;
        // y stays at the top of the current row; the caller adds rowHeight to get below the boxes.
        rowHeight = std::max(rowHeight, box.height());
    }
    painter.restore();
}

void PagePrinter::PrintWithExplanations(QPainter &painter, QPrinter &printer, PrintSetup &setup)
{
    WaitCursor cursor;
    if (page.wizard) {
        page.wizard->StoreStepPositions();
        if (page.wizard->PrintsItself()) {
            setup.PrintTitle(painter);
            page.wizard->PrintSolution(painter, printer, setup.pageWidth);
            RestoreAfterPrinting();
            return;
        }
    }
    int pageCounter = 1;
    int step = 0;
    painter.setFont(QFont(QStringLiteral("Arial"), 10));
    if (page.wizard) {
        if (page.wizard->ShouldPrintInputs())
            page.wizard->PrintWithoutExplanation(painter, printer, setup.pageWidth);
        page.wizard->PrintFirstExplanation(pageCounter, painter, printer, setup);
    }

    setup.PrintTitle(painter);
    int index = page.data->NextVisibleIndex(-1);
    if (index < 0) {
        RestoreAfterPrinting();
        return;
    }
    // The problem is painted once above the first rule, then placed below it, where the loop
    // prints it again as the start of step 1.
    Tree_Object *line = page.data->lines[static_cast<size_t>(index)].get();
    line->printing = true;
    line->Paint(&painter);
    line->printing = false;
    const int ruleY = LineBottom(line) + 5;
    DrawPageRule(ruleY, painter);
    DrawStepLabel(painter, ruleY, ++step);
    Paper::PlaceLine(line, page.leftMargin, ruleY + page.lineGap + 20);

    const int count = static_cast<int>(page.data->lines.size());
    // The loop normally ends when no shown line follows; the guard bounds it by the number of
    // lines.
    for (int guard = 0; guard <= count; ++guard) {
        PrintLine(line, pageCounter, painter, printer);
        int extraHeight = 0;
        if (page.wizard)
            page.wizard->PrintStepExtra(index, LineBottom(line), extraHeight, painter, printer,
                                        setup);
        const int nextIndex = page.data->NextVisibleIndex(index);
        if (nextIndex < 0)
            break;
        Tree_Object *next = page.data->lines[static_cast<size_t>(nextIndex)].get();

        Tree_Object *stepLine = page.data->ExplanationLine(nextIndex);
        // Without boxes rowHeight stays 0: a line bottom at 300, no extra height and an ascent of
        // 20 give y = 350 and put the result at 420.
        int y = LineBottom(line) + extraHeight + kResultGap;
        int rowHeight = 0;
        if (stepLine) {
            // The line must already be printed in its final place, since the frames are drawn
            // around where it stands now.
            MarkStepParts(stepLine, line, painter);
            PrintExplanationBoxes(stepLine, y, pageCounter, painter, printer, setup, rowHeight);
        }
        Paper::PlaceLine(next, page.leftMargin, y + rowHeight + next->size.ascent + kResultGap);
        PrintLine(next, pageCounter, painter, printer);
        if (stepLine)
            MarkStepParts(stepLine, next, painter);

        y = LineBottom(next) + 10;
        // A result ending at 1090 gives y = 1100 and the next step stays on this page; one ending
        // at 1091 moves its rule and label to a new page.
        if (y > kStepPageLimit) {
            printer.newPage();
            ++pageCounter;
            y = page.topMargin;
        }
        DrawPageRule(y, painter);
        DrawStepLabel(painter, y, ++step);
        // The result moves below the new rule and becomes the next pass's starting line, so it is
        // printed a second time there.
        Paper::PlaceLine(next, page.leftMargin, y + next->size.ascent + kResultGap);
        line = next;
        index = nextIndex;
    }
    RestoreAfterPrinting();
}

void PagePrinter::RestoreAfterPrinting()
{
    // The general layout runs first, so that the wizard's stored positions have the last word.
    page.RelayoutLines();
    if (page.wizard)
        page.wizard->RestoreStepPositions();
    page.viewport()->update();
}
