// The line y = m x + b.
#pragma once

#include "graph/SingleGraphableFunction.h"

// A line with a slope whose greater side is the half-plane on or above it; lessSide in the
// constructor picks the part strictly below instead.
class GFNormalLine : public SingleGraphableFunction
{
public:
    GFNormalLine(double m, double b, bool lessSide);

    bool IsInside(double x, double y) const override;
    void AddPoints(double xMin, double xMax, double yMin, double yMax, PointList &points,
                   double step) const override;
    void DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const override;
    SingleGraphableFunction *Clone() const override;

    double m;
    double b;
};
