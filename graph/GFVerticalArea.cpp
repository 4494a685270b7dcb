// The vertical band lo <= x < hi between two vertical lines.
#include "graph/GFVerticalArea.h"

#include "graph/GFVerticalLine.h"
#include "graph/GraphRange.h"

GFVerticalArea::GFVerticalArea(double lo, double hi, bool loIncluded, bool hiIncluded)
    : GraphableBand(lo, hi, loIncluded, hiIncluded)
{
}

void GFVerticalArea::CreateRegions(double, double, double, double, double)
{
    SetBoundaryIncluded(loIncluded);
    AddRegion(new GFVerticalLine(lo, true)); // inside: x >= lo
    SetBoundaryIncluded(hiIncluded);
    AddRegion(new GFVerticalLine(hi, false)); // inside: x < hi
}

void GFVerticalArea::DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const
{
    ExtendRange(xMin, xMax, yMin, yMax, lo, 0);
    ExtendRange(xMin, xMax, yMin, yMax, hi, 0);
    PadRange(xMin, xMax, yMin, yMax);
}
