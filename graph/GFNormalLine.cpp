// The line y = m x + b.
#include "graph/GFNormalLine.h"

#include "graph/GraphRange.h"

// Draws and tests a straight line given by slope and intercept: two end points suffice whatever
// the step, and the default view is built around the y-intercept.
GFNormalLine::GFNormalLine(double m, double b, bool lessSide)
    : SingleGraphableFunction(false, !lessSide), m(m), b(b)
{
}

bool GFNormalLine::IsInside(double x, double y) const
{
    // Points on the line count as the greater side.
    return (y >= m * x + b) == IsGreaterSide();
}

void GFNormalLine::AddPoints(double xMin, double xMax, double, double, PointList &points,
                             double) const
{
    // The ends are not cut to the vertical range here, so a steep line can leave it.
    points.emplace_back(xMin, m * xMin + b);
    points.emplace_back(xMax, m * xMax + b);
}

void GFNormalLine::DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const
{
    ExtendRange(xMin, xMax, yMin, yMax, 0, b);
    PadRange(xMin, xMax, yMin, yMax);
}

SingleGraphableFunction *GFNormalLine::Clone() const
{
    return new GFNormalLine(*this);
}
