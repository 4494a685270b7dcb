// Zooming the plot by dragging a square, with a stack of views for Zoom In and Zoom Out.
#pragma once

#include <qwt_plot_zoomer.h>

#include <QRectF>

#include <optional>

// It never rescales the plot itself: the plot takes every new view from
// the zoomed signal. Every view it pushes is square and limited
// (LimitZoomRect); the first base it is ever given is kept for a reset.
class PlotZoomer : public QwtPlotZoomer
{
    Q_OBJECT

public:
    explicit PlotZoomer(QWidget *canvas);
    ~PlotZoomer() override;

    using QwtPlotZoomer::setZoomBase;
    using QwtPlotZoomer::zoom;
    // The stack starts again at the limited rect, the axes taken as the rect
    // itself so that the base is not widened to the current scales.
    void setZoomBase(const QRectF &rect) override;
    QSizeF minZoomSize() const override;

    bool CanZoomIn() const;
    bool CanZoomOut() const;
    // Installs the stack with the view at index current (the top for -1),
    // whatever the maximum depth.
    void InstallStack(const QStack<QRectF> &stack, int index);

    // The first base ever given, as given.
    std::optional<QRectF> savedBase;

public slots:
    // Drops the views above the current one and pushes the limited rect.
    void zoom(const QRectF &rect) override;

protected:
    void rescale() override;
    void begin() override;
    bool end(bool ok = true) override;
    void drawRubberBand(QPainter *painter) const override;
    QRegion rubberBandMask() const override;

private:
    // The square of the drag so far, in canvas pixels; null with fewer
    // than two points.
    QRect DragSquare() const;
};
