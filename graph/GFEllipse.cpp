// The ellipse ((x - h)/a)^2 + ((y - k)/b)^2 = r^2; a circle has a = b = 1 and r its radius.
#include "graph/GFEllipse.h"

#include "graph/GraphRange.h"

#include <cmath>
#include <vector>

GFEllipse::GFEllipse(double a, double b, double h, double k, double r)
    : SingleGraphableFunction(false, false), a(a), b(b), h(h), k(k), r(r)
{
    SetClosed(true);
    SetInsideShaded(false);
}

void GFEllipse::AddPoints(double, double, double, double, PointList &points, double step) const
{
    const double left = h - r * a;
    const double right = h + r * a;
    std::vector<double> xs;
    if (step > 0) {
        for (double x = left + step; x < right; x += step)
            xs.push_back(x);
    }
    auto halfHeight = [this](double x) {
        // Rounding can leave the radicand a hair below 0 next to the ends.
        return b * std::sqrt(std::fmax(0.0, r * r - (x - h) * (x - h) / (a * a)));
    };
    points.emplace_back(left, k);
    for (double x : xs)
        points.emplace_back(x, k + halfHeight(x));
    points.emplace_back(right, k);
    for (auto it = xs.rbegin(); it != xs.rend(); ++it)
        points.emplace_back(*it, k - halfHeight(*it));
    points.emplace_back(left, k);
}

void GFEllipse::DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const
{
    // The ends of both axes of the curve itself, so that a circle of any
    // radius opens whole.
    const double halfWidth = std::fabs(r * a);
    const double halfHeight = std::fabs(r * b);
    ExtendRange(xMin, xMax, yMin, yMax, h - halfWidth, k);
    ExtendRange(xMin, xMax, yMin, yMax, h + halfWidth, k);
    ExtendRange(xMin, xMax, yMin, yMax, h, k - halfHeight);
    ExtendRange(xMin, xMax, yMin, yMax, h, k + halfHeight);
    ExtendRange(xMin, xMax, yMin, yMax, h, k);
    PadRange(xMin, xMax, yMin, yMax);
}

SingleGraphableFunction *GFEllipse::Clone() const
{
    return new GFEllipse(*this);
}
