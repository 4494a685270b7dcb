// The plot's per-function repaint pass: curves from the regions and the shaded area on their side.
#include "graph/Plot.h"

#include "graph/GraphableFunction.h"
#include "graph/ShadePattern.h"

#include <qwt_plot_curve.h>

#include <QPainter>
#include <QPolygon>

#include <cmath>

// The result keeps its fraction; code that needs whole pixels, such as ScreenPolygon, rounds it
// itself.
double Plot::PixelX(double v) const
{
    return transform(QwtPlot::xBottom, v);
}

double Plot::PixelY(double v) const
{
    return transform(QwtPlot::yLeft, v);
}

// The view widened by 5 pixels on each side, in axis units, so that cuts made at its border fall
// outside the visible area. At 0.05 units a pixel, a view from -10 to 10 is sampled from -10.25 to
// 10.25.
QRectF Plot::SamplingRect() const
{
    const QRectF view = ViewRect();
    const double dx =
        std::fabs(invTransform(QwtPlot::xBottom, 5) - invTransform(QwtPlot::xBottom, 0));
    const double dy = std::fabs(invTransform(QwtPlot::yLeft, 5) - invTransform(QwtPlot::yLeft, 0));
    return view.adjusted(-dx, -dy, dx, dy);
}

// A boundary that belongs to the solution is solid and thicker, an excluded one dashed. The curve
// is not attached here, so the caller must attach or delete it.
QwtPlotCurve *Plot::MakeCurve(const GraphableRegion *r, const QColor &colour) const
{
    auto *curve = new QwtPlotCurve;
    curve->setStyle(QwtPlotCurve::Lines);
    const bool included = r->IsBoundaryIncluded();
    curve->setPen(QPen(QBrush(colour), included ? 3.0 : 2.0,
                       included ? Qt::SolidLine : Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    return curve;
}

// QRegion takes whole-pixel polygons, so each point is rounded to the nearest pixel. The last
// point need not repeat the first.
QPolygon Plot::ScreenPolygon(const PointList &points) const
{
    QPolygon polygon;
    polygon.reserve(int(points.size()));
    for (const QPointF &p : points)
        polygon.append(QPoint(qRound(PixelX(p.x())), qRound(PixelY(p.y()))));
    return polygon;
}

// Samples each region, clips it, attaches its curve and collects the areas of the shaded ones into
// a single shadings entry. The attached curves are also reported through made, which may be null.
void Plot::ShadeAndDrawFunction(GraphableFunction *f, const QColor &colour,
                                std::vector<QwtPlotCurve *> *made)
{
    const QRectF r = SamplingRect();
    // The width of one pixel in axis units, used as the sampling step.
    const double step =
        std::fabs(invTransform(QwtPlot::xBottom, 1) - invTransform(QwtPlot::xBottom, 0));
    const RegionList regions =
        f->BuildRegions(RectLeft(r), RectRight(r), RectBottom(r), RectTop(r), step);
    std::vector<QRegion> areas;
    bool anyShaded = false;
    for (const auto &region : regions) {
        QwtPlotCurve *curve = MakeCurve(region.get(), colour);
        PointList points;
        region->AddPoints(RectLeft(r), RectRight(r), RectBottom(r), RectTop(r), points, step);
        // The span has to be read before ClipToRect, which may remove the first and last points.
        const double firstX = points.empty() ? RectLeft(r) : points.front().x();
        const double lastX = points.empty() ? RectRight(r) : points.back().x();
        CrossingList crossings;
        if (region->ClipToView())
            ClipToRect(points, region->IsClosed(), r, crossings);
        curve->setSamples(QVector<QPointF>(points.begin(), points.end()));
        curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        curve->attach(this);
        if (made)
            made->push_back(curve);
        // An unshaded region still shows its curve but adds no area for CombineRegions.
        if (!region->IsShaded())
            continue;
        anyShaded = true;
        QRegion area;
        if (region->IsClosed()) {
            area = ClosedCurveRegion(points, region->IsInsideShaded());
        } else {
            // A region with a limited span is shaded only between its first and last sampled x,
            // others across the full width.
            const bool limited = region->IsSpanLimited();
            area = OpenCurveRegion(points, crossings, region->IsGreaterSide(),
                                   limited ? firstX : RectLeft(r), limited ? lastX : RectRight(r));
            // Nothing of the curve is left: the whole plot or nothing.
            if (area.isEmpty() && region->IsInside(RectLeft(r), RectBottom(r)))
                area = QRegion(rect());
        }
        areas.push_back(area);
    }
    if (!anyShaded)
        return;
    // The function decides how its regions' areas combine. If nothing remains, the corner test
    // below chooses between the whole plot and no shading.
    const QRegion combined = f->CombineRegions(areas);
    if (!combined.isEmpty())
        shadings.push_back({combined, std::make_unique<ShadePattern>(colour)});
    else if (f->IsInside(RectLeft(r), RectBottom(r)))
        shadings.push_back({QRegion(rect()), std::make_unique<ShadePattern>(colour)});
}

// Empty means only that there were no points. A curve that encloses no visible pixel gives the
// 1-pixel placeholder, so the caller does not take it for a missing curve.
QRegion Plot::ClosedCurveRegion(const PointList &points, bool inside) const
{
    if (points.empty())
        return QRegion();
    const QRegion whole(rect());
    const QRegion polygon(ScreenPolygon(points), Qt::OddEvenFill);
    if (!inside)
        return whole.subtracted(polygon);
    const QRegion area = whole.intersected(polygon);
    // Off-canvas placeholder: empty on screen, but not "no curve".
    return area.isEmpty() ? QRegion(-1, -1, 1, 1) : area;
}

// Takes the points by value because closing the curve along the border adds to them.
QRegion Plot::OpenCurveRegion(PointList points, const CrossingList &crossings, bool greaterSide,
                              double a, double b) const
{
    const QRectF view = ViewRect();
    // The shaded span is cut to the view, and the curve is closed along this narrower rectangle,
    // not along the sampling one.
    const double left = std::max(a, RectLeft(view));
    const double right = std::min(b, RectRight(view));
    const QRectF narrowed(left, view.y(), right - left, view.height());
    if (points.empty())
        return QRegion();
    // True means that the polygon encloses the side that is not wanted, so the rest of the strip
    // is taken.
    const bool complement = CloseAlongBoundary(crossings, points, greaterSide, narrowed);
    const int screenLeft = qRound(PixelX(left));
    const int screenRight = qRound(PixelX(right));
    // A QRect built from two points includes both: columns 100 to 200 are 101 pixels wide.
    const QRegion strip(QRect(QPoint(screenLeft, 0), QPoint(screenRight, height())));
    const QRegion polygon(ScreenPolygon(points), Qt::OddEvenFill);
    if (complement)
        return strip.subtracted(polygon);
    const QRegion area = strip.intersected(polygon);
    return area.isEmpty() ? QRegion(-1, -1, 1, 1) : area;
}

// Each area becomes the clip in turn, replacing the one before, and is filled with tiles. Tiles
// start at (0, 0) for each entry, so a pattern does not depend on its area's position. The tile
// must have a size above zero or the loops would not advance.
void Plot::DrawShadings(QPainter *painter, const QRectF &canvasRect) const
{
    painter->save();
    for (const ShadingEntry &entry : shadings) {
        painter->setClipRegion(entry.area);
        const QPixmap &tile = entry.pattern->tile;
        for (int y = 0; y < canvasRect.height(); y += tile.height()) {
            for (int x = 0; x < canvasRect.width(); x += tile.width())
                painter->drawPixmap(x, y, tile);
        }
    }
    painter->restore();
}
