// One piece of a general function y = f(x), sampled and ready to draw.
#pragma once

#include "graph/GraphableRegion.h"

class Evaluator;

class GRGeneralFunction : public GraphableRegion
{
public:
    // evaluator is borrowed from the function that made the piece.
    GRGeneralFunction(bool shaded, bool greaterSide, Evaluator *evaluator, PointList points);

    // A copy of the stored points, whatever the rectangle.
    void AddPoints(double xMin, double xMax, double yMin, double yMax, PointList &points,
                   double step) const override;
    // Never on either side where f has no value.
    bool IsInside(double x, double y) const override;
    // The points are already kept inside the vertical range and must not be
    // cut again.
    bool ClipToView() const override { return false; }

    Evaluator *evaluator; // not owned
    PointList points;
};
