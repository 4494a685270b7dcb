// One step of a written column computation, and the lookups on a list of them.
#include "wizard/basicops/BasicOpsStep.h"

StepIterator FindStepOfKind(StepIterator from, StepIterator to, int kind)
{
    for (auto it = from; it != to; ++it)
        if (it->kind == kind)
            return it;
    return to;
}

StepIterator FindStepAt(StepIterator from, StepIterator to, int row, int column)
{
    for (auto it = from; it != to; ++it)
        if (it->cellRow == row && it->cellColumn == column)
            return it;
    return to;
}

StepIterator StepIteratorAt(int n, BasicOpsSteps &steps)
{
    auto it = steps.begin();
    for (; n > 0 && it != steps.end(); --n)
        ++it;
    // Backward from the first step there is nowhere to go.
    return it;
}

bool ReachesBefore(StepIterator from, StepIterator target, StepIterator end)
{
    for (auto it = from; it != end; ++it)
        if (it == target)
            return true;
    return false;
}

void CountParts(const DigitList &list, int &before, int &after)
{
    before = 0;
    after = 0;
    bool pointSeen = false;
    for (const DigitCell &cell : list) {
        if (!pointSeen && cell.kind == DigitCell::Point)
            pointSeen = true;
        else if (pointSeen)
            ++after;
        else
            ++before;
    }
}
