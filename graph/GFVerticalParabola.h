// The parabola y = a (x - h)^2 + k, opening up or down.
#pragma once

#include "graph/SingleGraphableFunction.h"

class GFVerticalParabola : public SingleGraphableFunction
{
public:
    GFVerticalParabola(double a, double h, double k);

    bool IsInside(double x, double y) const override;
    void AddPoints(double xMin, double xMax, double yMin, double yMax, PointList &points,
                   double step) const override;
    void DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const override;
    SingleGraphableFunction *Clone() const override;

    double a;
    double h;
    double k;

protected:
    // Widens the bounds to the axis crossings and the vertex of
    // v = a (u - h)^2 + k, u along the first pair of bounds, and pads.
    void ParabolaRange(double &uMin, double &uMax, double &vMin, double &vMax) const;
};
