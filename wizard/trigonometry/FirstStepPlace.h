// Where the geometry and trigonometry wizards put their first solution line, on the page and on
// paper.
#pragma once

class PrintSetup;
class QPainter;
class QPrinter;
class WizardObject;

// The first line's explanation steps are printed from y on; the line then
// stands 100 below them at the page's left margin, measured again. Nothing
// without a first line or a page.
void PrintFirstStepExplanation(WizardObject *wizard, int y, int &pageCounter, QPainter &painter,
                               QPrinter &printer, PrintSetup &setup);
// The first line back at (left margin, y), its marks cleared, measured and
// redrawn. Nothing without a first line or a page.
void PlaceFirstStepAt(WizardObject *wizard, int y);
