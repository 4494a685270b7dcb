// One curve branch: its sampled points, its side of the plane and how it is drawn.
#include "graph/GraphableRegion.h"

GraphableRegion::GraphableRegion(bool shaded, bool greaterSide)
    : shaded(shaded), greaterSide(greaterSide)
{
}

GraphableRegion::~GraphableRegion() = default;

bool GraphableRegion::IsInside(double, double) const
{
    return false;
}
