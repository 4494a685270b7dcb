// Interval and inequality notation of solution sets.
#include "simplify/IntervalNotation.h"

bool IsIntervalNotation(const Node_Object *)
{
    // The interval forms come with the interval notation rules.
    return false;
}
