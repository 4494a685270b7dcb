// Printing a worksheet page: its lines as they stand, or its solution as numbered steps with the
// explanation boxes of each step.
#pragma once

class Paper;
class PrintSetup;
class QPainter;
class QPrinter;
class Tree_Object;

// The page's lines are laid out on the paper while they print and put back
// in their places on the page afterwards. Made for one printout of the page.
class PagePrinter
{
public:
    explicit PagePrinter(Paper &page) : page(page) {}

    // The title and the shown lines, page breaks as they fall.
    void Print(QPainter &painter, QPrinter &printer, PrintSetup &setup);
    // The problem as numbered steps: each step's starting line with the
    // parts it changes boxed and numbered, its explanation boxes, and the
    // line it gives.
    void PrintWithExplanations(QPainter &painter, QPrinter &printer, PrintSetup &setup);
    // The explanation boxes of stepLine in rows from y; y, the page counter
    // and the height of the last row follow the boxes.
    void PrintExplanationBoxes(Tree_Object *stepLine, int &y, int &pageCounter, QPainter &painter,
                               QPrinter &printer, PrintSetup &setup, int &rowHeight);

private:
    // Prints one line; when it runs off the paper a new printer page starts
    // and it and the shown lines after it move to the top.
    void PrintLine(Tree_Object *line, int &pageCounter, QPainter &painter, QPrinter &printer);
    // Boxes and numbers the parts of line that the steps of stepLine touch.
    void MarkStepParts(Tree_Object *stepLine, Tree_Object *line, QPainter &painter);
    // The lines back in their places on the page, a wizard's steps where
    // it keeps them, and the page repainted.
    void RestoreAfterPrinting();

    Paper &page;
};
