// The hyperbola ((x - k)/b)^2 - ((y - h)/a)^2 = r^2, with a right and a left branch.
#pragma once

#include "graph/GFHorizontalHyperbola.h"

class GFVerticalHyperbola : public GFHorizontalHyperbola
{
public:
    GFVerticalHyperbola(double a, double b, double h, double k, double r);

    void CreateRegions(double xMin, double xMax, double yMin, double yMax, double step) override;
    // The horizontal hyperbola's range with the axes exchanged.
    void DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const override;
};
