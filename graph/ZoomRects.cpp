// The rectangles of zooming: the square views the zoom stack takes and the square rubber band.
#include "graph/ZoomRects.h"

#include <algorithm>
#include <cstdlib>

// Two separate paths: a requested view is resized about its centre until it is a bounded square,
// and a pixel drag becomes a square that is shrunk and shifted into the canvas.
QRectF ResizedAboutCentre(const QRectF &r, double width, double height)
{
    const QPointF centre = r.center();
    return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

QRectF LimitZoomRect(const QRectF &r)
{
    const double larger = std::max(r.width(), r.height());
    QRectF limited = ResizedAboutCentre(r, larger, larger);
    // Cutting an overhanging square moves its centre: x from 200000 to 300000 becomes 200000 to
    // 250000, centred on 225000.
    limited = limited.intersected(QRectF(-kZoomLimit, -kZoomLimit, 2 * kZoomLimit, 2 * kZoomLimit));
    limited = ResizedAboutCentre(limited, std::max(limited.width(), kMinZoomSize),
                                 std::max(limited.height(), kMinZoomSize));
    // The cut may shorten one side only; squaring with the larger could reach outside the box
    // again.
    const double smaller = std::min(limited.width(), limited.height());
    return ResizedAboutCentre(limited, smaller, smaller);
}

QRect KeepRectInCanvas(const QRect &rect, const QSize &bound)
{
    QRect kept = rect;
    if (kept.width() > bound.width() || kept.height() > bound.height()) {
        const QPoint centre = kept.center();
        kept.setSize(kept.size().boundedTo(bound));
        kept.moveCenter(centre);
    }
    // At full width, left 5 gives right() = bound.width() + 4, so neither test moves it.
    if (kept.left() < 5)
        kept.moveLeft(5);
    else if (kept.right() > bound.width() + 5)
        kept.moveRight(bound.width() + 5);
    if (kept.top() < 5)
        kept.moveTop(5);
    else if (kept.bottom() > bound.height() + 5)
        kept.moveBottom(bound.height() + 5);
    return kept;
}

QRect SquareZoomRect(const QPoint &start, const QPoint &end, const QSize &bound)
{
    const int dx = end.x() - start.x();
    const int dy = end.y() - start.y();
    const int side = std::max(std::abs(dx), std::abs(dy));
    // Each axis keeps its own direction: a drag of (30, -50) puts the corner at (+50, -50) from
    // start.
    const QPoint corner(start.x() + (dx < 0 ? -side : side), start.y() + (dy < 0 ? -side : side));
    return KeepRectInCanvas(QRect(start, corner).normalized(), bound);
}
