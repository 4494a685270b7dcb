// The horizontal band lo <= y < hi between two horizontal lines.
#pragma once

#include "graph/GraphableBand.h"

class GFHorizontalArea : public GraphableBand
{
public:
    GFHorizontalArea(double lo, double hi, bool loIncluded = true, bool hiIncluded = true);

    // Each boundary line gets its own pen: solid when its bound is included.
    void CreateRegions(double xMin, double xMax, double yMin, double yMax, double step) override;
    void DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const override;
};
