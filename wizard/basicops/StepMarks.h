// Which step of a column table the explanation popup shows, and which of the table's cells belong
// to it.
#pragma once

#include "wizard/basicops/BasicOpsStep.h"

#include <QList>
#include <QRect>

class Tree_Object;

// One cell of a table: the origin that moves the cell's frame to its page
// rectangle (the column tables place their cells on the page already, so
// their origin is (0, 0)), and the cell's one-digit line.
struct CellRef
{
    int x = 0;
    int y = 0;
    Tree_Object *cell = nullptr; // not owned
};

// Made by the wizard when a step is marked. It owns none of the cells: its
// owner clears the cells' marks and deletes it when the marked step
// changes, the popup closes or the solution goes, always before the cells
// themselves go.
class StepMarks
{
public:
    // The step with, when firstCell is given, that cell as the first
    // marked cell.
    StepMarks(int originX, int originY, Tree_Object *firstCell, StepIterator step);
    StepMarks(const StepMarks &) = delete;
    StepMarks &operator=(const StepMarks &) = delete;
    ~StepMarks();

    // Takes the selection off every marked and operand cell.
    void ClearCellMarks();

    // --- Fields, in declaration order ------------------------------------
    // Drawn in the explanation selection colour around groups of cells.
    QList<QRect> rectangles;
    // Selected whenever the marks stand.
    QList<CellRef> marked;
    // The cells the step was computed from; selected while the popup is open.
    QList<CellRef> operands;
    StepIterator step;
    // The marks come from a click on the table, not from showing a step.
    bool chosenByClick = false;
};
