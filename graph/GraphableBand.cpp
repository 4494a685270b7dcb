// A band between two parallel lines: the area inside both boundary regions.
#include "graph/GraphableBand.h"

GraphableBand::GraphableBand(double lo, double hi, bool loIncluded, bool hiIncluded)
    : GraphableFunction(true, true), lo(lo), hi(hi), loIncluded(loIncluded), hiIncluded(hiIncluded)
{
}

QRegion GraphableBand::CombineRegions(const std::vector<QRegion> &areas) const
{
    if (areas.empty())
        return QRegion();
    return areas.front().intersected(areas.back());
}
