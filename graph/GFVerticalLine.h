// The line x = c.
#pragma once

#include "graph/SingleGraphableFunction.h"

// A vertical line whose greater side is its left, so lessSide in the constructor selects x >= c,
// the line included; y plays no part in the test.
class GFVerticalLine : public SingleGraphableFunction
{
public:
    GFVerticalLine(double c, bool lessSide);

    bool IsInside(double x, double y) const override;
    void AddPoints(double xMin, double xMax, double yMin, double yMax, PointList &points,
                   double step) const override;
    void DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const override;
    SingleGraphableFunction *Clone() const override;

    double c;
};
