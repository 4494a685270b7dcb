// Printing a worksheet page, which PagePrinter does, and the lines back in their places afterwards.
#include "document/Paper.h"

#include "document/PagePrinter.h"
#include "document/PageWizard.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"

// Stacks the visible lines from the top down, each placed against the one before it, so the order
// of data->lines decides the layout. The printing calls each build their own PagePrinter on this
// page and pass their arguments through.
void Paper::RelayoutLines()
{
    Tree_Object *previous = nullptr;
    for (const auto &owned : data->lines) {
        Tree_Object *line = owned.get();
        // A hidden line never becomes previous: with the second of three lines hidden, the third
        // goes directly below the first.
        if (!line->visible)
            continue;
        if (!previous && wizard) {
            // The first step stands below the wizard's form.
            wizard->PlaceFirstStep();
        } else if (!previous) {
            Paper::PlaceLine(line, leftMargin, topMargin);
            UpdateProblem(line);
        } else {
            previous->ClearMarks();
            PlaceBelow(previous, line);
            UpdateProblem(line);
        }
        previous = line;
    }
    // The loop clears marks only on a line with a visible one after it.
    if (Tree_Object *last = data->LastLine())
        last->ClearMarks();
}

void Paper::Print(QPainter &painter, QPrinter &printer, PrintSetup &setup)
{
    PagePrinter(*this).Print(painter, printer, setup);
}

void Paper::PrintWithExplanations(QPainter &painter, QPrinter &printer, PrintSetup &setup)
{
    PagePrinter(*this).PrintWithExplanations(painter, printer, setup);
}

// The PagePrinter lasts for one call, so y, pageCounter and rowHeight stay with the caller.
void Paper::PrintLines(Tree_Object *stepLine, int &y, int &pageCounter, QPainter &painter,
                       QPrinter &printer, PrintSetup &setup, int &rowHeight)
{
    PagePrinter(*this).PrintExplanationBoxes(stepLine, y, pageCounter, painter, printer, setup,
                                             rowHeight);
}
