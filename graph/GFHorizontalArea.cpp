// The horizontal band lo <= y < hi between two horizontal lines.
#include "graph/GFHorizontalArea.h"

#include "graph/GFNormalLine.h"
#include "graph/GraphRange.h"

GFHorizontalArea::GFHorizontalArea(double lo, double hi, bool loIncluded, bool hiIncluded)
    : GraphableBand(lo, hi, loIncluded, hiIncluded)
{
}

void GFHorizontalArea::CreateRegions(double, double, double, double, double)
{
    SetBoundaryIncluded(loIncluded);
    AddRegion(new GFNormalLine(0, lo, false)); // above y = lo
    SetBoundaryIncluded(hiIncluded);
    AddRegion(new GFNormalLine(0, hi, true)); // below y = hi
}

void GFHorizontalArea::DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const
{
    ExtendRange(xMin, xMax, yMin, yMax, 0, lo);
    ExtendRange(xMin, xMax, yMin, yMax, 0, hi);
    PadRange(xMin, xMax, yMin, yMax);
}
