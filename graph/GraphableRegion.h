// One curve branch: its sampled points, its side of the plane and how it is drawn.
#pragma once

#include <QPointF>

#include <list>

using PointList = std::list<QPointF>;

class GraphableRegion
{
public:
    GraphableRegion(bool shaded, bool greaterSide);
    virtual ~GraphableRegion();

    virtual bool IsShaded() const { return shaded; }
    virtual void SetShaded(bool on) { shaded = on; }
    // Whether (x, y) lies on the region's side of its curve.
    virtual bool IsInside(double x, double y) const;
    virtual bool IsGreaterSide() const { return greaterSide; }
    virtual void SetGreaterSide(bool on) { greaterSide = on; }
    // Appends the curve sampled over the rectangle, one sample per step.
    virtual void AddPoints(double xMin, double xMax, double yMin, double yMax, PointList &points,
                           double step) const = 0;
    // Solid 3 px when the curve belongs to the solution set, else dashed.
    virtual bool IsBoundaryIncluded() const { return boundaryIncluded; }
    virtual void SetBoundaryIncluded(bool on) { boundaryIncluded = on; }
    virtual bool IsClosed() const { return closed; }
    virtual void SetClosed(bool on) { closed = on; }
    // For a closed curve: the inside is shaded, else the outside.
    virtual bool IsInsideShaded() const { return insideShaded; }
    virtual void SetInsideShaded(bool on) { insideShaded = on; }
    // Shading stops at the horizontal span of the region's own points.
    virtual bool IsSpanLimited() const { return spanLimited; }
    virtual void SetSpanLimited(bool on) { spanLimited = on; }
    // The sampled points are cut to the view before shading.
    virtual bool ClipToView() const { return true; }

private:
    bool shaded;
    bool greaterSide;
    bool closed = false;
    bool insideShaded = true;
    bool boundaryIncluded = true;
    bool spanLimited = false;
};
