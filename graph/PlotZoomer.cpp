// Zooming the plot by dragging a square, with a stack of views for Zoom In and Zoom Out.
#include "graph/PlotZoomer.h"

#include "graph/ZoomRects.h"

#include <qwt_painter.h>
#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include <QPainter>

PlotZoomer::PlotZoomer(QWidget *canvas) : QwtPlotZoomer(canvas, false)
{
    // Only the plot's zoom slots step through the stack, not the mouse.
    setMousePattern(QwtEventPattern::MouseSelect2, Qt::NoButton);
    setMousePattern(QwtEventPattern::MouseSelect3, Qt::NoButton);
}

PlotZoomer::~PlotZoomer() = default;

QSizeF PlotZoomer::minZoomSize() const
{
    return QSizeF(kMinZoomSize, kMinZoomSize);
}

void PlotZoomer::rescale() {}

bool PlotZoomer::CanZoomIn() const
{
    const QRectF r = zoomRect();
    return 0.9999 * r.width() >= kMinZoomSize && 0.9999 * r.height() >= kMinZoomSize;
}

bool PlotZoomer::CanZoomOut() const
{
    const QRectF r = zoomRect();
    return r.width() < 2 * kZoomLimit || r.height() < 2 * kZoomLimit;
}

void PlotZoomer::begin()
{
    if (CanZoomIn())
        QwtPlotZoomer::begin();
}

void PlotZoomer::InstallStack(const QStack<QRectF> &stack, int index)
{
    const int depth = maxStackDepth();
    const bool raise = depth >= 0 && stack.count() > depth;
    if (raise)
        setMaxStackDepth(stack.count());
    setZoomStack(stack, index);
    if (raise)
        setMaxStackDepth(depth);
}

void PlotZoomer::zoom(const QRectF &rect)
{
    QStack<QRectF> stack = zoomStack();
    while (stack.count() > int(zoomRectIndex()) + 1)
        stack.pop();
    stack.push(LimitZoomRect(rect));
    InstallStack(stack, -1);
}

void PlotZoomer::setZoomBase(const QRectF &rect)
{
    // The zoomer makes the view it shows of the plot's scales at the call:
    // they stand at the square base meanwhile, so that the square, not the
    // rectangle asked for, becomes the first view.
    const QRectF base = LimitZoomRect(rect);
    QwtPlot *target = plot();
    if (target) {
        const QwtScaleDiv xDiv = target->axisScaleDiv(xAxis());
        const QwtScaleDiv yDiv = target->axisScaleDiv(yAxis());
        QwtScaleDiv xBase = xDiv, yBase = yDiv;
        xBase.setInterval(base.x(), base.x() + base.width());
        yBase.setInterval(base.y(), base.y() + base.height());
        target->setAxisScaleDiv(xAxis(), xBase);
        target->setAxisScaleDiv(yAxis(), yBase);
        QwtPlotZoomer::setZoomBase(base);
        target->setAxisScaleDiv(xAxis(), xDiv);
        target->setAxisScaleDiv(yAxis(), yDiv);
    } else {
        QwtPlotZoomer::setZoomBase(base);
    }
    if (!savedBase)
        savedBase = rect;
}

QRect PlotZoomer::DragSquare() const
{
    const QPolygon points = selection();
    if (points.count() < 2)
        return QRect();
    const QSize bound = transform(zoomRect()).normalized().size();
    return SquareZoomRect(points.first(), points.last(), bound);
}

void PlotZoomer::drawRubberBand(QPainter *painter) const
{
    const QRect rect = DragSquare();
    if (rect.isNull())
        return;
    if (rect.height() <= 1)
        QwtPainter::drawLine(painter, rect.left(), rect.top(), rect.right(), rect.top());
    else if (rect.width() <= 1)
        QwtPainter::drawLine(painter, rect.left(), rect.top(), rect.left(), rect.bottom());
    else
        QwtPainter::drawRect(painter, rect);
}

QRegion PlotZoomer::rubberBandMask() const
{
    // The band is drawn on an overlay that shows only this mask.
    const QRect rect = DragSquare();
    if (rect.isNull())
        return QRegion();
    const int pen = std::max(1, rubberBandPen().width());
    return QRegion(rect.adjusted(-pen, -pen, pen, pen))
        .subtracted(QRegion(rect.adjusted(pen, pen, -pen, -pen)));
}

bool PlotZoomer::end(bool ok)
{
    if (!QwtPlotPicker::end(ok) || !plot())
        return false;
    const QRect rect = DragSquare();
    if (rect.isNull() || rect.width() <= 1 || rect.height() <= 1)
        return false;
    QRectF z = invTransform(rect).normalized();
    z = ResizedAboutCentre(z, std::max(z.width(), kMinZoomSize),
                           std::max(z.height(), kMinZoomSize));
    zoom(z);
    return true;
}
