// The plot's view bounds: default ranges, square views, the zoom base and pixel-aligned axis
// scales.
#include "graph/Plot.h"

#include "graph/GFHorizontalArea.h"
#include "graph/GFNormalLine.h"
#include "graph/GFVerticalArea.h"
#include "graph/GFVerticalLine.h"
#include "graph/GraphRange.h"
#include "graph/PlotZoomer.h"

#include <qwt_interval.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_div.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>

namespace {

// The interval I widened to n pixels of s each and shifted so that ref lies
// a whole number of pixels from its start; invalid when it no longer holds I.
QwtInterval AlignedInterval(const QwtInterval &interval, double ref, double s, int n)
{
    const double half = (n * s - interval.width()) / 2;
    const double lo = interval.minValue() - half;
    const double q = (ref - lo) / s;
    const double shift = (q - std::floor(q)) * s;
    const QwtInterval aligned(lo + shift, interval.maxValue() + half + shift);
    if (!aligned.contains(interval.minValue()) || !aligned.contains(interval.maxValue()))
        return QwtInterval();
    return aligned;
}

} // namespace

QRectF Plot::ViewRect() const
{
    const double x = invTransform(QwtPlot::xBottom, 0);
    const double y = invTransform(QwtPlot::yLeft, height());
    return QRectF(x, y, invTransform(QwtPlot::xBottom, width()) - x,
                  invTransform(QwtPlot::yLeft, 0) - y);
}

void Plot::UpdateAxes()
{
    enableAxis(QwtPlot::xBottom, false);
    enableAxis(QwtPlot::yLeft, false);
    if (width() < 200) {
        setAxisMaxMajor(QwtPlot::xBottom, 3);
        setAxisMaxMajor(QwtPlot::yLeft, 3);
    }
    UpdateAxisScale(QwtPlot::xBottom, xMin, xMax);
    UpdateAxisScale(QwtPlot::yLeft, yMin, yMax);
}

void Plot::UpdateAxisScale(int axis, double min, double max)
{
    const int n = int(canvasMap(axis).pDist());
    QwtLinearScaleEngine engine;
    QwtScaleDiv division = engine.divideScale(min, max, axisMaxMajor(axis), 0, 0.0);
    const QList<double> ticks = division.ticks(QwtScaleDiv::MajorTick);
    if (!ticks.isEmpty() && n > 0) {
        const double ref = ticks.first();
        const double step =
            ticks.size() > 1 ? (ticks.last() - ticks.first()) / (ticks.size() - 1) : max - min;
        const QwtInterval interval = division.interval().normalized();
        // The whole number of pixels that one step spans.
        const double pixels = std::floor(step / (interval.width() / n));
        // A step under one pixel (a tiny plot with many ticks) cannot be
        // aligned; the division then stays as it is.
        if (std::isfinite(pixels) && pixels >= 1) {
            int k = int(std::min(pixels, double(n)));
            QwtInterval aligned = AlignedInterval(interval, ref, step / k, n);
            while (!aligned.isValid() && k > 1) {
                --k;
                aligned = AlignedInterval(interval, ref, step / k, n);
            }
            if (aligned.isValid())
                division.setInterval(aligned);
        }
    }
    setAxisScaleDiv(axis, division);
    // The grid is drawn by hand and reads its divisions from here.
    if (grid && axis == QwtPlot::xBottom)
        grid->setXDiv(division);
    if (grid && axis == QwtPlot::yLeft)
        grid->setYDiv(division);
}

void Plot::NormalizeBounds()
{
    if (xMin == 0)
        xMin = -5;
    if (xMax == 0)
        xMax = 5;
    if (yMin == 0)
        yMin = -5;
    if (yMax == 0)
        yMax = 5;
    xMin = yMin = std::min(xMin, yMin);
    xMax = yMax = std::max(xMax, yMax);
    const double m = std::max(-xMin, xMax);
    xMin = yMin = -m;
    xMax = yMax = m;
    UpdateAxes();
}

void Plot::ApplyBounds()
{
    UpdateAxes();
    if (zoomer) {
        zoomer->setZoomBase(QRectF(xMin, yMin, xMax - xMin, yMax - yMin));
        const QRectF r = zoomer->zoomRect();
        xMin = r.x();
        xMax = r.x() + r.width();
        yMin = r.y();
        yMax = r.y() + r.height();
        // The zoomer squares the view: the axes show the square it keeps,
        // not the bounds as they were before.
        UpdateAxes();
    }
    updateLayout();
}

void Plot::IncludeFunctionRange(GraphableFunction *f)
{
    f->DefaultRange(xMin, xMax, yMin, yMax);
    ApplyBounds();
}

void Plot::IncludeLineRange(double m, double b)
{
    GFNormalLine line(m, b, false);
    IncludeFunctionRange(&line);
}

void Plot::IncludeVerticalLineRange(double c)
{
    GFVerticalLine line(c, false);
    IncludeFunctionRange(&line);
}

void Plot::IncludeHorizontalBandRange(double lo, double hi)
{
    const bool loFinite = std::isfinite(lo), hiFinite = std::isfinite(hi);
    if (loFinite && hiFinite) {
        GFHorizontalArea band(lo, hi);
        IncludeFunctionRange(&band);
    } else if (hiFinite) {
        IncludeLineRange(0, hi);
    } else if (loFinite) {
        IncludeLineRange(0, lo);
    }
}

void Plot::IncludeVerticalBandRange(double lo, double hi)
{
    const bool loFinite = std::isfinite(lo), hiFinite = std::isfinite(hi);
    if (loFinite && hiFinite) {
        GFVerticalArea band(lo, hi);
        IncludeFunctionRange(&band);
    } else if (hiFinite) {
        IncludeVerticalLineRange(hi);
    } else if (loFinite) {
        IncludeVerticalLineRange(lo);
    }
}

void Plot::IncludeAsymptoteRange(const double *xs, int count, double y)
{
    for (int i = 0; xs && i < count && xs[i] != kNoAsymptote; ++i) {
        xMin = std::min(xMin, xs[i] - 10);
        xMax = std::max(xMax, xs[i] + 10);
    }
    if (y == kNoAsymptote) {
        yMin = xMin;
        yMax = xMax;
    } else {
        yMin = std::min(yMin, y - 10);
        yMax = std::max(yMax, y + 10);
    }
    ApplyBounds();
}

namespace {

// A fifth of the extreme value beyond each side, the origin kept inside.
void FitPair(double v1, double v2, double &lo, double &hi)
{
    if (v1 >= 0 && v2 >= 0) {
        const double h = std::max(v1, v2);
        lo = -RangeStepCount(h);
        hi = h + RangeStepCount(h);
    } else if (v1 < 0 && v2 < 0) {
        const double l = std::min(v1, v2);
        lo = l + RangeStepCount(l);
        hi = -RangeStepCount(l);
    } else {
        const double neg = std::min(v1, v2), pos = std::max(v1, v2);
        lo = neg + RangeStepCount(neg);
        hi = pos + RangeStepCount(pos);
    }
}

// The bound moved out past v by a round margin when v lies beyond it.
void WidenLow(double &bound, double v)
{
    if (v < bound)
        bound = v - GraphRangeStep(v);
}

void WidenHigh(double &bound, double v)
{
    if (v > bound)
        bound = v + GraphRangeStep(v);
}

} // namespace

void Plot::FitBounds(double x1, double x2, double y1, double y2)
{
    FitPair(x1, x2, xMin, xMax);
    FitPair(y1, y2, yMin, yMax);
    xMin = yMin = std::min(xMin, yMin);
    xMax = yMax = std::max(xMax, yMax);
    ApplyBounds();
}

void Plot::IncludePoint(double x, double y)
{
    if (x < 0)
        WidenLow(xMin, x);
    else
        WidenHigh(xMax, x);
    if (y < 0)
        WidenLow(yMin, y);
    else
        WidenHigh(yMax, y);
    NormalizeBounds();
    ApplyBounds();
}

void Plot::ExtendToPoint(double x, double y)
{
    if (x < xMin)
        WidenLow(xMin, x);
    else
        WidenHigh(xMax, x);
    if (y < yMin)
        WidenLow(yMin, y);
    else
        WidenHigh(yMax, y);
    NormalizeBounds();
}

void Plot::ExtendToThreePoints(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double minX = std::min({x1, x2, x3}), maxX = std::max({x1, x2, x3});
    const double minY = std::min({y1, y2, y3}), maxY = std::max({y1, y2, y3});
    WidenLow(xMin, minX);
    WidenHigh(xMax, maxX);
    WidenLow(yMin, minY);
    WidenHigh(yMax, maxY);
    NormalizeBounds();
}
