// The line x = c.
#include "graph/GFVerticalLine.h"

#include "graph/GraphRange.h"

GFVerticalLine::GFVerticalLine(double c, bool lessSide)
    : SingleGraphableFunction(false, !lessSide), c(c)
{
}

bool GFVerticalLine::IsInside(double x, double) const
{
    // The greater side of a curve x = f(y) is its left; the line itself is not on it.
    return (x < c) == IsGreaterSide();
}

void GFVerticalLine::AddPoints(double, double, double yMin, double yMax, PointList &points,
                               double) const
{
    points.emplace_back(c, yMin);
    points.emplace_back(c, yMax);
}

void GFVerticalLine::DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const
{
    ExtendRange(xMin, xMax, yMin, yMax, c, 0);
    PadRange(xMin, xMax, yMin, yMax);
}

SingleGraphableFunction *GFVerticalLine::Clone() const
{
    return new GFVerticalLine(*this);
}
