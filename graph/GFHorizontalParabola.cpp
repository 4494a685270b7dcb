// The parabola x = a (y - h)^2 + k, opening left or right.
#include "graph/GFHorizontalParabola.h"

// Reuses the vertical parabola with x and y exchanged: h now shifts y and k shifts x. Points are
// stepped along y, and the inherited range code gets its bound pairs swapped.
GFHorizontalParabola::GFHorizontalParabola(double a, double h, double k)
    : GFVerticalParabola(a, h, k)
{
}

bool GFHorizontalParabola::IsInside(double x, double y) const
{
    // Left of the curve is the greater side; the curve itself is not on it.
    return (x < a * (y - h) * (y - h) + k) == IsGreaterSide();
}

void GFHorizontalParabola::AddPoints(double, double, double yMin, double yMax, PointList &points,
                                     double step) const
{
    if (!(step > 0))
        return;
    for (double y = yMin; y <= yMax; y += step)
        points.emplace_back(a * (y - h) * (y - h) + k, y);
}

void GFHorizontalParabola::DefaultRange(double &xMin, double &xMax, double &yMin,
                                        double &yMax) const
{
    ParabolaRange(yMin, yMax, xMin, xMax);
}

SingleGraphableFunction *GFHorizontalParabola::Clone() const
{
    return new GFHorizontalParabola(*this);
}
