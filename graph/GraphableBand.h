// A band between two parallel lines: the area inside both boundary regions.
#pragma once

#include "graph/GraphableFunction.h"

class GraphableBand : public GraphableFunction
{
public:
    GraphableBand(double lo, double hi, bool loIncluded, bool hiIncluded);

    // The intersection of the first and the last area.
    QRegion CombineRegions(const std::vector<QRegion> &areas) const override;

    double lo;
    double hi;
    bool loIncluded;
    bool hiIncluded;
};
