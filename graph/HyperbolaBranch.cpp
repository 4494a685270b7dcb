// One branch of a hyperbola, k ± b sqrt(((t - h)/a)^2 + r^2), as a region.
#include "graph/HyperbolaBranch.h"

#include <cmath>

// Tests and samples one curve given as a function of t: IsInside and AddPoints both go through
// Branch, and along decides which of x and y is t.
HyperbolaBranch::HyperbolaBranch(bool shaded, bool greaterSide, double a, double b, double h,
                                 double k, double r, double sign, Along along)
    : GraphableRegion(shaded, greaterSide), a(a), b(b), h(h), k(k), r(r), sign(sign), along(along)
{
}

double HyperbolaBranch::Branch(double t) const
{
    return k + sign * b * std::sqrt((t - h) * (t - h) / (a * a) + r * r);
}

bool HyperbolaBranch::IsInside(double x, double y) const
{
    if (along == Along::Horizontal)
        return (y > Branch(x)) == IsGreaterSide();
    // Smaller x is the greater side here: with Branch(y) = 3, x = 1 is inside if IsGreaterSide().
    return (x < Branch(y)) == IsGreaterSide();
}

void HyperbolaBranch::AddPoints(double xMin, double xMax, double yMin, double yMax,
                                PointList &points, double step) const
{
    // Zero or negative steps would never end the loops; the negated test also stops NaN.
    if (!(step > 0))
        return;
    if (along == Along::Horizontal) {
        for (double x = xMin; x <= xMax; x += step)
            points.emplace_back(x, Branch(x));
    } else {
        for (double y = yMin; y <= yMax; y += step)
            points.emplace_back(Branch(y), y);
    }
}
