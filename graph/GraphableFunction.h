// One graphable object as the user sees it: one curve, one legend entry, one colour.
#pragma once

#include "graph/GraphableRegion.h"

#include <QRegion>

#include <memory>
#include <vector>

using RegionList = std::vector<std::unique_ptr<GraphableRegion>>;

class GraphableFunction
{
public:
    explicit GraphableFunction(bool shaded, bool boundaryIncluded = true);
    virtual ~GraphableFunction();

    // Takes r into the list of the pass under way and gives it the
    // function's shading and boundary flags (the function's flags decide).
    virtual void AddRegion(GraphableRegion *r);
    // Builds the regions for the sampling rectangle and step (one pixel in
    // plot units) and adds them with AddRegion.
    virtual void CreateRegions(double xMin, double xMax, double yMin, double yMax, double step) = 0;
    virtual bool IsShaded() const { return shaded; }
    virtual void SetShaded(bool on) { shaded = on; }
    virtual bool IsBoundaryIncluded() const { return boundaryIncluded; }
    virtual void SetBoundaryIncluded(bool on) { boundaryIncluded = on; }
    virtual bool IsInside(double x, double y) const;
    // The one shaded area of the function from its regions' areas, in the
    // order the regions were added.
    virtual QRegion CombineRegions(const std::vector<QRegion> &areas) const;
    // Widens the given bounds so that the curve's characteristic points
    // are in view. The bounds are never reset, so calls accumulate.
    virtual void DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const;

    // One shading pass: the regions that CreateRegions makes, now the
    // caller's.
    RegionList BuildRegions(double xMin, double xMax, double yMin, double yMax, double step);

    // The list of the pass under way; not owned, null between passes.
    RegionList *regions = nullptr;

private:
    bool shaded;
    bool boundaryIncluded;
};
