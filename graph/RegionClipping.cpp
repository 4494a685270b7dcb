// Cutting sampled curves to a rectangle and closing open curves along its border into polygons.
#include "graph/RegionClipping.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The root is left out because the distances are only compared with each other.
double SquaredDistance(const QPointF &a, const QPointF &b)
{
    const QPointF d = a - b;
    return d.x() * d.x() + d.y() * d.y();
}

bool InsideOrOn(const QPointF &p, const QRectF &r)
{
    return p.x() >= RectLeft(r) && p.x() <= RectRight(r) && p.y() >= RectBottom(r) &&
           p.y() <= RectTop(r);
}

// A walk round four corners and back; more means a point off the border.
constexpr int kMaxCorners = 6;

} // namespace

// The sign of a cross product, with y pointing up. For a line through (0, 0) in direction (0, 1),
// the point (-1, 0) gives 1 and is left. A point on the line gives 0 and is not.
bool IsLeftOfLine(const QPointF &p, const QPointF &q, const QPointF &d)
{
    return (q.x() - p.x()) * d.y() - (q.y() - p.y()) * d.x() > 0;
}

// t is the fraction of the way from p0 to p1. From (-1, 0) to (1, 2) across the line x = 0, t is
// -1 / -2 = 0.5 and the result is (0, 1).
QPointF IntersectWithLine(const QPointF &p0, const QPointF &p1, const QPointF &q, const QPointF &d)
{
    const QPointF e = p1 - p0;
    // A point strictly left of the line and one that is not are never on a
    // parallel, so the denominator is not 0 where this is used.
    const double t =
        ((p0.x() - q.x()) * d.y() - (p0.y() - q.y()) * d.x()) / (d.x() * e.y() - d.y() * e.x());
    return p0 + t * e;
}

// Removes each run of points left of the line and puts the crossing points in its place. Cutting
// (1, 0), (-1, 0), (-1, 2), (1, 2) at x = 0 gives (1, 0), (0, 0), (0, 2), (1, 2). The loop relies
// on iterators that survive inserting and erasing other elements.
void CutByHalfPlane(PointList &points, const QPointF &q, const QPointF &d, bool closed,
                    CrossingList &crossings)
{
    // Repeating the first point makes the closing edge an ordinary segment, so that it is cut as
    // well.
    if (closed && !points.empty() && points.front() != points.back())
        points.push_back(points.front());
    auto it = points.begin();
    while (it != points.end()) {
        if (!IsLeftOfLine(*it, q, d)) {
            ++it;
            continue;
        }
        const auto runStart = it;
        auto runEnd = it;
        while (runEnd != points.end() && IsLeftOfLine(*runEnd, q, d))
            ++runEnd;
        // A run at the very start has no segment leading into it and so no entry crossing. The
        // same holds for the exit of a run that reaches the end.
        if (runStart != points.begin()) {
            const QPointF entry = IntersectWithLine(*std::prev(runStart), *runStart, q, d);
            points.insert(runStart, entry);
            crossings.push_back(entry);
        }
        auto eraseEnd = runEnd;
        if (runEnd != points.end()) {
            const QPointF exit = IntersectWithLine(*std::prev(runEnd), *runEnd, q, d);
            // insert returns the position of the new exit point. Erasing up to there removes the
            // run but keeps the exit.
            eraseEnd = points.insert(runEnd, exit);
            crossings.push_back(exit);
        }
        points.erase(runStart, eraseEnd);
        it = runEnd;
    }
}

// The edges are taken clockwise with y up, which puts the outside on the left of each direction.
// Each cut works on the result of the one before. A crossing recorded early may lie beyond a later
// edge and still stays in the list, so crossings can hold points outside the rectangle.
void ClipToRect(PointList &points, bool closed, const QRectF &rect, CrossingList &crossings)
{
    const double w = rect.width();
    const double h = rect.height();
    const double left = RectLeft(rect), right = RectRight(rect);
    const double bottom = RectBottom(rect), top = RectTop(rect);
    CutByHalfPlane(points, QPointF(left, bottom), QPointF(0, h), closed, crossings);
    CutByHalfPlane(points, QPointF(left, top), QPointF(w, 0), closed, crossings);
    CutByHalfPlane(points, QPointF(right, top), QPointF(0, -h), closed, crossings);
    CutByHalfPlane(points, QPointF(right, bottom), QPointF(-w, 0), closed, crossings);
}

// The tolerance is relative to b: for b = 1000 it is 1e-7. Zero allows no ratio and gets an
// absolute limit.
bool NearlyEqual(double a, double b)
{
    if (b == 0)
        return std::fabs(a) < 1e-10;
    return std::fabs(1 - a / b) < 1e-10;
}

// Moves the point straight onto the closest edge, changing one coordinate only. In a square from 0
// to 10, (3, 9) becomes (3, 10). Ties go to top, left, bottom, then right.
QPointF NearestEdgePoint(const QPointF &p, const QRectF &rect)
{
    const double top = std::fabs(p.y() - RectTop(rect));
    const double left = std::fabs(p.x() - RectLeft(rect));
    const double bottom = std::fabs(RectBottom(rect) - p.y());
    const double right = std::fabs(RectRight(rect) - p.x());
    const double nearest = std::min({top, left, bottom, right});
    if (top == nearest)
        return QPointF(p.x(), RectTop(rect));
    if (left == nearest)
        return QPointF(RectLeft(rect), p.y());
    if (bottom == nearest)
        return QPointF(p.x(), RectBottom(rect));
    return QPointF(RectRight(rect), p.y());
}

// The point must lie on the border. A point already at a corner gives the following corner, so
// that repeated calls go round. What matches none of the other three edges is treated as lying on
// the right one.
QPointF NextCorner(const QPointF &p, bool clockwise, const QRectF &rect)
{
    const double left = RectLeft(rect), right = RectRight(rect);
    const double bottom = RectBottom(rect), top = RectTop(rect);
    if (NearlyEqual(p.y(), top)) {
        if (NearlyEqual(p.x(), right))
            return clockwise ? QPointF(right, bottom) : QPointF(left, top);
        if (NearlyEqual(p.x(), left))
            return clockwise ? QPointF(right, top) : QPointF(left, bottom);
        return clockwise ? QPointF(right, top) : QPointF(left, top);
    }
    if (NearlyEqual(p.y(), bottom)) {
        if (NearlyEqual(p.x(), left))
            return clockwise ? QPointF(left, top) : QPointF(right, bottom);
        if (NearlyEqual(p.x(), right))
            return clockwise ? QPointF(left, bottom) : QPointF(right, top);
        return clockwise ? QPointF(left, bottom) : QPointF(right, bottom);
    }
    if (NearlyEqual(p.x(), left))
        return clockwise ? QPointF(left, top) : QPointF(left, bottom);
    return clockwise ? QPointF(right, bottom) : QPointF(right, top);
}

// Appends the corners passed on the way from the last point to the first. In a square from 0 to
// 10, going clockwise from (10, 5) to (0, 5) adds (10, 0) and (0, 0).
void WalkBoundary(PointList &points, bool clockwise, const QRectF &rect)
{
    if (points.empty())
        return;
    const QPointF first = points.front();
    const QPointF last = points.back();
    const QPointF c1 = NextCorner(last, clockwise, rect);
    // The corner just after the first point: reaching it means that the walk has passed the
    // curve's start.
    const QPointF c2 = NextCorner(first, clockwise, rect);
    QPointF current = c1;
    if (c1 == c2 && SquaredDistance(last, c1) < SquaredDistance(first, c1)) {
        // Both ends lie before the same corner, the last one nearer to it:
        // the walk goes all the way round.
        points.push_back(c1);
        current = NextCorner(c1, clockwise, rect);
    }
    for (int i = 0; i < kMaxCorners && current != c2; ++i) {
        // When the curve starts at a corner the walk meets that point itself, and adding it would
        // only duplicate it.
        if (current == first)
            break;
        points.push_back(current);
        current = NextCorner(current, clockwise, rect);
    }
}

// Tells whether c lies right of the direction from f to l, by the sign of the cross product. From
// (0, 0) to (0, 1), the point (1, 0) gives 1 and is right.
bool IsRightOfChord(const QPointF &f, const QPointF &l, const QPointF &c, const QRectF &rect)
{
    // With all three on one vertical the cross product is 0, so the edge decides: going up the
    // right edge, or down the left one, the outside is on the right. Horizontal edges follow the
    // same rule.
    if (f.x() == c.x() && c.x() == l.x()) {
        if (l.y() > f.y())
            return f.x() == RectRight(rect);
        if (l.y() < f.y())
            return f.x() == RectLeft(rect);
        return false;
    }
    if (f.y() == c.y() && c.y() == l.y()) {
        if (l.x() > f.x())
            return f.y() == RectBottom(rect);
        if (l.x() < f.x())
            return f.y() == RectTop(rect);
        return false;
    }
    return (l.y() - f.y()) * (c.x() - f.x()) - (l.x() - f.x()) * (c.y() - f.y()) > 0;
}

// Turns an open curve into a polygon by adding border points and corners. Returns true when the
// polygon covers the opposite of the wanted side and the caller must take the complement.
bool CloseAlongBoundary(const CrossingList &crossings, PointList &points, bool greaterSide,
                        const QRectF &view)
{
    if (points.empty())
        return false;
    // A crossing where the curve left the sampling rectangle, or one within
    // the view, tells on which side of the chord the outside lies.
    const QPointF *c = nullptr;
    // This search has to come before the border points are added, because it compares crossings
    // with the curve's own ends.
    for (const QPointF &crossing : crossings) {
        if (crossing == points.front() || crossing == points.back() || InsideOrOn(crossing, view)) {
            c = &crossing;
            break;
        }
    }
    // The ends may lie off the view's border, where NextCorner could not place them. The projected
    // point is added only if it differs.
    const QPointF p = NearestEdgePoint(points.front(), view);
    if (p != points.front())
        points.push_front(p);
    const QPointF q = NearestEdgePoint(points.back(), view);
    if (q != points.back())
        points.push_back(q);
    if (!c) {
        // Counter-clockwise from the curve's end encloses the area left of
        // the sampling direction, which is the greater side.
        WalkBoundary(points, !greaterSide, view);
        return false;
    }
    const bool s = IsRightOfChord(points.front(), points.back(), *c, view);
    WalkBoundary(points, s, view);
    // A clockwise walk encloses the lesser side, a counter-clockwise one the greater. With s and
    // greaterSide both true the polygon holds the lesser side, so the complement is needed; both
    // false is the mirrored case.
    return greaterSide == s;
}
