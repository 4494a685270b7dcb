// The cell lists of a diagram's step marks.
#include "wizard/StepMarksFor.h"

#include "expr/Tree_Object.h"

void ClearCellList(const QList<CellRef> &cells)
{
    for (const CellRef &ref : cells)
        if (ref.cell)
            ref.cell->ClearMarks();
}
