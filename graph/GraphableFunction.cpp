// One graphable object as the user sees it: one curve, one legend entry, one colour.
#include "graph/GraphableFunction.h"

// Keeps a curve's drawing flags and gathers its regions. BuildRegions points the member list at a
// local one, CreateRegions fills it through AddRegion, which stamps the flags on each region, and
// the caller receives the list.
GraphableFunction::GraphableFunction(bool shaded, bool boundaryIncluded)
    : shaded(shaded), boundaryIncluded(boundaryIncluded)
{
}

GraphableFunction::~GraphableFunction() = default;

void GraphableFunction::AddRegion(GraphableRegion *r)
{
    // Ownership is taken at once, so a region that is not stored is deleted on return.
    std::unique_ptr<GraphableRegion> region(r);
    if (!region)
        return;
    region->SetShaded(GraphableFunction::IsShaded());
    region->SetBoundaryIncluded(GraphableFunction::IsBoundaryIncluded());
    // Outside a pass nobody would own the region.
    if (regions)
        regions->push_back(std::move(region));
}

bool GraphableFunction::IsInside(double, double) const
{
    return false;
}

QRegion GraphableFunction::CombineRegions(const std::vector<QRegion> &areas) const
{
    QRegion combined;
    for (const QRegion &area : areas)
        combined += area;
    return combined;
}

void GraphableFunction::DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const
{
    xMin = yMin = -5;
    xMax = yMax = 5;
}

RegionList GraphableFunction::BuildRegions(double xMin, double xMax, double yMin, double yMax,
                                           double step)
{
    RegionList made;
    RegionList *saved = regions;
    regions = &made;
    CreateRegions(xMin, xMax, yMin, yMax, step);
    // Restoring the earlier pointer lets an enclosing pass go on with its own list.
    regions = saved;
    return made;
}
