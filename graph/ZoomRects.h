// The rectangles of zooming: the square views the zoom stack takes and the square rubber band.
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

// Views are kept square, inside the box -250000 .. 250000 and at least
// this wide and high.
constexpr double kMinZoomSize = 5e-08;
constexpr double kZoomLimit = 250000;

// Square with the larger side, cut to the limiting box, widened to the
// minimum size, then square with the smaller side; the centre is kept at
// every stage.
QRectF LimitZoomRect(const QRectF &r);
// The rectangle about the same centre with the given size.
QRectF ResizedAboutCentre(const QRectF &r, double width, double height);
// The square of a drag in pixels: grown from the press point towards the
// drag by the larger of its two extents, then kept in the canvas.
QRect SquareZoomRect(const QPoint &start, const QPoint &end, const QSize &bound);
// No larger than bound (centre kept), then moved so that it lies within
// 5 .. bound + 5 on both axes.
QRect KeepRectInCanvas(const QRect &rect, const QSize &bound);
