// The parabola x = a (y - h)^2 + k, opening left or right.
#pragma once

#include "graph/GFVerticalParabola.h"

class GFHorizontalParabola : public GFVerticalParabola
{
public:
    GFHorizontalParabola(double a, double h, double k);

    bool IsInside(double x, double y) const override;
    void AddPoints(double xMin, double xMax, double yMin, double yMax, PointList &points,
                   double step) const override;
    // The vertical parabola's range with the axes exchanged; both axes are
    // padded by a tenth of the vertical span.
    void DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const override;
    SingleGraphableFunction *Clone() const override;
};
