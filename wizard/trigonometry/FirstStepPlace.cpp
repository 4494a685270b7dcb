// Where the geometry and trigonometry wizards put their first solution line, on the page and on
// paper.
#include "wizard/trigonometry/FirstStepPlace.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/WizardObject.h"

namespace {

// Between the printed explanation and the line.
const int kGapBelowExplanation = 100;

} // namespace

void PrintFirstStepExplanation(WizardObject *wizard, int y, int &pageCounter, QPainter &painter,
                               QPrinter &printer, PrintSetup &setup)
{
    Tree_Object *first = wizard->problem->FirstLine();
    Paper *page = wizard->page;
    if (!first || !page)
        return;
    int rowHeight = 0;
    page->PrintLines(first, y, pageCounter, painter, printer, setup, rowHeight);
    Paper::PlaceLine(first, page->leftMargin, y + rowHeight + kGapBelowExplanation);
    first->Measure();
}

void PlaceFirstStepAt(WizardObject *wizard, int y)
{
    Tree_Object *first = wizard->problem->FirstLine();
    Paper *page = wizard->page;
    if (!first || !page)
        return;
    Paper::PlaceLine(first, page->leftMargin, y);
    first->ClearMarks();
    first->Measure();
    page->UpdateProblem(first);
}
