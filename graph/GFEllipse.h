// The ellipse ((x - h)/a)^2 + ((y - k)/b)^2 = r^2; a circle has a = b = 1 and r its radius.
#pragma once

#include "graph/SingleGraphableFunction.h"

class GFEllipse : public SingleGraphableFunction
{
public:
    GFEllipse(double a, double b, double h, double k, double r);

    // The whole closed curve whatever the rectangle: upper half from left
    // to right, lower half back, first point repeated.
    void AddPoints(double xMin, double xMax, double yMin, double yMax, PointList &points,
                   double step) const override;
    void DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const override;
    SingleGraphableFunction *Clone() const override;

    double a;
    double b;
    double h;
    double k;
    double r;
};
