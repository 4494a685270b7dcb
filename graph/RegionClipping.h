// Cutting sampled curves to a rectangle and closing open curves along its border into polygons.
#pragma once

#include "graph/GraphableRegion.h"

#include <QPointF>
#include <QRectF>

#include <vector>

// Rectangles here are in plot coordinates: (x, y) is the lower left
// corner and y grows upwards, so the top is y + height.
inline double RectLeft(const QRectF &r)
{
    return r.x();
}
inline double RectRight(const QRectF &r)
{
    return r.x() + r.width();
}
inline double RectBottom(const QRectF &r)
{
    return r.y();
}
inline double RectTop(const QRectF &r)
{
    return r.y() + r.height();
}

using CrossingList = std::vector<QPointF>;

// Cuts the points to the rectangle, edge by edge (left, top, right,
// bottom); every point where the curve crossed an edge is appended to
// crossings in the order found.
void ClipToRect(PointList &points, bool closed, const QRectF &rect, CrossingList &crossings);
// Removes the points strictly left of the directed line through q along d,
// putting the crossings in their place. A closed list is closed first.
void CutByHalfPlane(PointList &points, const QPointF &q, const QPointF &d, bool closed,
                    CrossingList &crossings);
bool IsLeftOfLine(const QPointF &p, const QPointF &q, const QPointF &d);
// Where the line through p0 and p1 meets the line through q along d.
QPointF IntersectWithLine(const QPointF &p0, const QPointF &p1, const QPointF &q, const QPointF &d);
// Turns the open curve into a closed polygon along the border of view.
// Returns whether the caller must take the complement of the polygon to
// get the greater (or, with greaterSide false, the less) side.
bool CloseAlongBoundary(const CrossingList &crossings, PointList &points, bool greaterSide,
                        const QRectF &view);
// The point of the rectangle's border nearest to p (edges tried top, left,
// bottom, right).
QPointF NearestEdgePoint(const QPointF &p, const QRectF &rect);
// Appends the corners met when walking the border from the last point back
// to the first, in the given direction (y growing upwards).
void WalkBoundary(PointList &points, bool clockwise, const QRectF &rect);
// The next corner from a point of the border in the given direction.
QPointF NextCorner(const QPointF &p, bool clockwise, const QRectF &rect);
// Whether c lies right of the chord from f to l; for a chord along an edge,
// whether the outside of the rectangle does.
bool IsRightOfChord(const QPointF &f, const QPointF &l, const QPointF &c, const QRectF &rect);
// Equal to a relative 1e-10 (absolute against 0).
bool NearlyEqual(double a, double b);
