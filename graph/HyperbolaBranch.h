// One branch of a hyperbola, k ± b sqrt(((t - h)/a)^2 + r^2), as a region.
#pragma once

#include "graph/GraphableRegion.h"

// The branch runs along t, the horizontal variable for a horizontal
// hyperbola (upper and lower branches, y = branch(x)) and the vertical one
// for a vertical hyperbola (right and left branches, x = branch(y)).
class HyperbolaBranch : public GraphableRegion
{
public:
    enum class Along { Horizontal, Vertical };

    HyperbolaBranch(bool shaded, bool greaterSide, double a, double b, double h, double k, double r,
                    double sign, Along along);

    // Above the branch for y = branch(x), left of it for x = branch(y).
    bool IsInside(double x, double y) const override;
    void AddPoints(double xMin, double xMax, double yMin, double yMax, PointList &points,
                   double step) const override;

    double Branch(double t) const;

    double a;
    double b;
    double h;
    double k;
    double r;

private:
    double sign; // +1 the first branch, -1 the second
    Along along;
};
