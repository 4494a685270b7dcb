// Which step of a column table the explanation popup shows, and which of the table's cells belong
// to it.
#include "wizard/basicops/StepMarks.h"

#include "expr/Tree_Object.h"

StepMarks::StepMarks(int originX, int originY, Tree_Object *firstCell, StepIterator step)
    : step(step)
{
    if (firstCell)
        marked.append(CellRef{originX, originY, firstCell});
}

StepMarks::~StepMarks() = default;

void StepMarks::ClearCellMarks()
{
    for (const QList<CellRef> *list : {&marked, &operands})
        for (const CellRef &ref : *list)
            if (ref.cell)
                ref.cell->ClearMarks();
}
