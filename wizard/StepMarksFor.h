// Which step of a diagram the explanation panel shows, and which of the diagram's cells belong to
// it: the record the column-arithmetic and long-division wizards share.
#pragma once

#include <QList>
#include <QRect>

class Tree_Object;

// One cell of a diagram: the origin that moves the cell's frame to its page
// rectangle (the column tables place their cells on the page already, so
// their origin is (0, 0)), and the cell's line.
struct CellRef
{
    int x = 0;
    int y = 0;
    Tree_Object *cell = nullptr; // not owned
};

// Takes the selection off every cell of the list.
void ClearCellList(const QList<CellRef> &cells);

// Made by the wizard when a step is marked; Step is the position of a step
// in the wizard's own step list. It owns none of the cells: its owner
// clears the cells' marks and deletes it when the marked step changes, the
// panel closes or the solution goes, always before the cells themselves go.
template <typename Step>
class StepMarksFor
{
public:
    // The step with, when firstCell is given, that cell as the first
    // marked cell.
    StepMarksFor(int originX, int originY, Tree_Object *firstCell, Step step) : step(step)
    {
        if (firstCell)
            marked.append(CellRef{originX, originY, firstCell});
    }
    StepMarksFor(const StepMarksFor &) = delete;
    StepMarksFor &operator=(const StepMarksFor &) = delete;
    ~StepMarksFor() = default;

    // Takes the selection off every marked and operand cell.
    void ClearCellMarks()
    {
        ClearCellList(marked);
        ClearCellList(operands);
    }

    // --- Fields, in declaration order ------------------------------------
    // Drawn in the explanation selection colour around groups of cells.
    QList<QRect> rectangles;
    // Selected whenever the marks stand.
    QList<CellRef> marked;
    // The cells the step was computed from; selected while the panel is open.
    QList<CellRef> operands;
    Step step;
    // The marks come from a click on the diagram, not from showing a step.
    bool chosenByClick = false;
};
