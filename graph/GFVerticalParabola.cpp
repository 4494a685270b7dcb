// The parabola y = a (x - h)^2 + k, opening up or down.
#include "graph/GFVerticalParabola.h"

#include "graph/GraphRange.h"

#include <cmath>

GFVerticalParabola::GFVerticalParabola(double a, double h, double k)
    : SingleGraphableFunction(false, true), a(a), h(h), k(k)
{
}

bool GFVerticalParabola::IsInside(double x, double y) const
{
    // Strict: the curve itself is not on the greater side.
    return (y > a * (x - h) * (x - h) + k) == IsGreaterSide();
}

void GFVerticalParabola::AddPoints(double xMin, double xMax, double, double, PointList &points,
                                   double step) const
{
    if (!(step > 0))
        return;
    for (double x = xMin; x <= xMax; x += step)
        points.emplace_back(x, a * (x - h) * (x - h) + k);
}

void GFVerticalParabola::DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const
{
    ParabolaRange(xMin, xMax, yMin, yMax);
}

void GFVerticalParabola::ParabolaRange(double &uMin, double &uMax, double &vMin, double &vMax) const
{
    if (a * k < 0) {
        // The curve crosses the axis v = 0.
        const double half = std::sqrt(-k / a);
        ExtendRange(uMin, uMax, vMin, vMax, h + half, 0);
        ExtendRange(uMin, uMax, vMin, vMax, h - half, 0);
    }
    ExtendRange(uMin, uMax, vMin, vMax, h, k);
    PadRange(uMin, uMax, vMin, vMax);
}

SingleGraphableFunction *GFVerticalParabola::Clone() const
{
    return new GFVerticalParabola(*this);
}
