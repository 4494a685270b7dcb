// The plot's view bounds: square and symmetric views, fitted segments, widening, pixel-aligned
// scales.
#include "graph/GFNormalLine.h"
#include "graph/Plot.h"
#include "graph/PlotZoomer.h"

#include <qwt_scale_div.h>

#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Checks how a Plot's xMin, xMax, yMin and yMax respond to the calls that set, fit or widen the
// view, and how the axis scales and axis visibility follow them. A test builds fresh plots, sets
// the four fields directly or leaves their defaults, makes the call under test and reads the
// fields back as one QRectF. The table-driven tests take their input and expected rectangle from
// the matching _data slot. Writing the fields changes neither scales nor zoom stack by itself, so
// tests of those go on to call UpdateAxes or ApplyBounds.
std::unique_ptr<Plot> NewPlot(int side = 450)
{
    return std::make_unique<Plot>(QStringLiteral("y"), QStringLiteral("x"), nullptr, side, side);
}

// xMin, xMax, yMin, yMax as a plot rectangle.
QRectF Bounds(double xMin, double xMax, double yMin, double yMax)
{
    // QRectF holds a corner and a size, so Bounds(-2, 8, 1, 3) becomes QRectF(-2, 1, 10, 2).
    // Because yMin goes in as y, top() is the smallest y and bottom() the largest.
    return QRectF(xMin, yMin, xMax - xMin, yMax - yMin);
}

QRectF BoundsOf(const Plot &plot)
{
    return Bounds(plot.xMin, plot.xMax, plot.yMin, plot.yMax);
}

// Assigns the four fields and nothing else. The maxima are rebuilt as corner plus size, which may
// differ from the original number in the last digit; QRectF's own comparison is tolerant enough
// for that.
void SetBounds(Plot &plot, const QRectF &bounds)
{
    plot.xMin = bounds.x();
    plot.xMax = bounds.x() + bounds.width();
    plot.yMin = bounds.y();
    plot.yMax = bounds.y() + bounds.height();
}

} // namespace

class PlotBoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void normalizeBounds_data();
    void normalizeBounds();
    void fitBounds_data();
    void fitBounds();
    void includePoint_data();
    void includePoint();
    void asymptotesWidenTheView();
    void bandRangesFollowTheirFiniteEnds_data();
    void bandRangesFollowTheirFiniteEnds();
    void applyBoundsMakesTheZoomBase();
    void freshPlotShowsFiveEachWay();
    void majorTicksFallOnWholePixels_data();
    void majorTicksFallOnWholePixels();
    void axisScaleWithStepsUnderAPixelFallsBackUnaligned();
    void narrowPlotGetsThreeTicks();
    void axesOutOfViewAreHidden();
};

void PlotBoundsTest::normalizeBounds_data()
{
    // clang-format off
    QTest::addColumn<QRectF>("given");
    QTest::addColumn<QRectF>("normalized");
    // The end farthest from 0 sets half the side for both axes: of -2, 8, 1 and 3 that is 8,
    // giving -8..8 each way.
    QTest::newRow("wide and low") << Bounds(-2, 8, 1, 3) << Bounds(-8, 8, -8, 8);
    QTest::newRow("all zero") << Bounds(0, 0, 0, 0) << Bounds(-5, 5, -5, 5);
    QTest::newRow("zero ends become 5") << Bounds(0, 3, -7, 0) << Bounds(-7, 7, -7, 7);
    QTest::newRow("already square") << Bounds(-4, 4, -4, 4) << Bounds(-4, 4, -4, 4);
    // clang-format on
}

void PlotBoundsTest::normalizeBounds()
{
    QFETCH(QRectF, given);
    QFETCH(QRectF, normalized);
    auto plot = NewPlot();
    SetBounds(*plot, given);
    plot->NormalizeBounds();
    QCOMPARE(BoundsOf(*plot), normalized);
}

void PlotBoundsTest::fitBounds_data()
{
    // clang-format off
    QTest::addColumn<QRectF>("points"); // x1, x2, y1, y2 as the bounds of a rectangle
    QTest::addColumn<QRectF>("fitted");
    // The origin is taken into the view as well: x from 2 to 8 becomes 0..8, a margin of 1 makes
    // it -1..9, and y gets the same range. The single point at 20 spans 0..20 and gets a margin of
    // 4 instead.
    QTest::newRow("both right of the origin") << Bounds(2, 8, 1, 3) << Bounds(-1, 9, -1, 9);
    QTest::newRow("on both sides") << Bounds(-3, 7, -1, 2) << Bounds(-4, 8, -4, 8);
    QTest::newRow("both left and below") << Bounds(-8, -2, -3, -1) << Bounds(-9, 1, -9, 1);
    QTest::newRow("a single point") << Bounds(20, 20, 20, 20) << Bounds(-4, 24, -4, 24);
    // clang-format on
}

void PlotBoundsTest::fitBounds()
{
    QFETCH(QRectF, points);
    QFETCH(QRectF, fitted);
    auto plot = NewPlot();
    plot->FitBounds(points.x(), points.x() + points.width(), points.y(),
                    points.y() + points.height());
    QCOMPARE(BoundsOf(*plot), fitted);
}

void PlotBoundsTest::includePoint_data()
{
    // clang-format off
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QRectF>("bounds");
    QTest::newRow("inside changes nothing") << QPointF(1, -2) << Bounds(-5, 5, -5, 5);
    // The larger of |x| and |y| plus the margin becomes half the side of a view centred on the
    // origin: 12 + 10 = 22 here, and 7 + 3 = 10 in the next row.
    QTest::newRow("far right, with a margin of 10") << QPointF(12, -3) << Bounds(-22, 22, -22, 22);
    QTest::newRow("below, with a margin of 3") << QPointF(0, -7) << Bounds(-10, 10, -10, 10);
    // clang-format on
}

void PlotBoundsTest::includePoint()
{
    QFETCH(QPointF, point);
    QFETCH(QRectF, bounds);
    auto plot = NewPlot();
    plot->IncludePoint(point.x(), point.y());
    QCOMPARE(BoundsOf(*plot), bounds);
}

void PlotBoundsTest::asymptotesWidenTheView()
{
    auto plot = NewPlot();
    // The list ends at kNoAsymptote even though the count passed is 3. If the 40 behind it were
    // taken in, xMax would have to go beyond 12.
    const double xs[] = {2, Plot::kNoAsymptote, 40};
    plot->IncludeAsymptoteRange(xs, 3, Plot::kNoAsymptote);
    // Ten either side of x = 2; without a horizontal asymptote y copies x.
    QCOMPARE(BoundsOf(*plot), Bounds(-8, 12, -8, 12));
    auto none = NewPlot();
    // No vertical asymptote counts here, as the list ends at once. Only y = 1 widens the view, to
    // -9..11, and x grows from -5..5 to the same side of 20 about its centre 0.
    const double empty[] = {Plot::kNoAsymptote, 3};
    none->IncludeAsymptoteRange(empty, 2, 1);
    // Ten either side of y = 1, and the view made square about its centre.
    QCOMPARE(BoundsOf(*none), Bounds(-10, 10, -9, 11));
}

void PlotBoundsTest::bandRangesFollowTheirFiniteEnds_data()
{
    // clang-format off
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<double>("lineAt"); // NaN: the view stays
    QTest::newRow("minus infinity to 3 widens like y = 3") << -inf << 3.0 << 3.0;
    QTest::newRow("8 to plus infinity widens like y = 8") << 8.0 << inf << 8.0;
    QTest::newRow("everything changes nothing") << -inf << inf << std::nan("");
    // clang-format on
}

void PlotBoundsTest::bandRangesFollowTheirFiniteEnds()
{
    // The expected bounds are not written out as numbers. A second plot gets the equivalent line
    // instead, so the test holds whatever margin lines are given, as long as bands use the same
    // one.
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(double, lineAt);
    auto band = NewPlot();
    band->IncludeHorizontalBandRange(lo, hi);
    auto line = NewPlot();
    // With NaN the reference plot is left as built, so the band must leave the default bounds
    // alone. NaN never equals itself, hence isnan rather than a comparison.
    if (!std::isnan(lineAt))
        line->IncludeLineRange(0, lineAt);
    QCOMPARE(BoundsOf(*band), BoundsOf(*line));
    auto vertical = NewPlot();
    vertical->IncludeVerticalBandRange(lo, hi);
    auto verticalLine = NewPlot();
    if (!std::isnan(lineAt))
        verticalLine->IncludeVerticalLineRange(lineAt);
    QCOMPARE(BoundsOf(*vertical), BoundsOf(*verticalLine));
}

void PlotBoundsTest::applyBoundsMakesTheZoomBase()
{
    auto plot = NewPlot();
    // The view is 10 wide and 2 high, so y is the axis that must grow: about its centre -1 it
    // becomes -6..4.
    SetBounds(*plot, Bounds(-1, 9, -2, 0));
    plot->ApplyBounds();
    // The view is the square base itself, so that a circle stays round;
    // Zoom Out widens it by 7/5 about its centre.
    QCOMPARE(BoundsOf(*plot), Bounds(-1, 9, -6, 4));
    const QStack<QRectF> stack = plot->Zoomer()->zoomStack();
    // A count of 1 shows that ApplyBounds sets the bottom of the stack and does not push a view on
    // top of an older base.
    QCOMPARE(stack.count(), 1);
    QCOMPARE(stack.first(), Bounds(-1, 9, -6, 4));
    // The side goes from 10 to 10 * 7/5 = 14 about the centre (4, -1), which gives -3..11 and
    // -8..6.
    plot->zoomOut();
    QCOMPARE(BoundsOf(*plot), Bounds(-3, 11, -8, 6));
}

void PlotBoundsTest::freshPlotShowsFiveEachWay()
{
    auto plot = NewPlot();
    QCOMPARE(BoundsOf(*plot), Bounds(-5, 5, -5, 5));
    const QRectF view = plot->ViewRect();
    // The scales may reach a little past the bounds, so the visible rectangle has to contain -5..5
    // but need not equal it. The next check keeps the excess below 1 unit in 10.
    QVERIFY(view.left() <= -5 && view.right() >= 5 && view.bottom() >= 5 && view.top() <= -5);
    QVERIFY(view.width() < 11 && view.height() < 11);
}

void PlotBoundsTest::majorTicksFallOnWholePixels_data()
{
    // clang-format off
    QTest::addColumn<QRectF>("bounds");
    QTest::newRow("-5..5") << Bounds(-5, 5, -5, 5);
    QTest::newRow("-1..9") << Bounds(-1, 9, -1, 9);
    // Spans of 1.18 and, in the next row, 9800 put the alignment to the test at very different
    // magnitudes, with ends that are no round tick values.
    QTest::newRow("-0.37..0.81") << Bounds(-0.37, 0.81, -0.37, 0.81);
    QTest::newRow("-2500..7300") << Bounds(-2500, 7300, -2500, 7300);
    // clang-format on
}

void PlotBoundsTest::majorTicksFallOnWholePixels()
{
    QFETCH(QRectF, bounds);
    auto plot = NewPlot();
    SetBounds(*plot, bounds);
    plot->UpdateAxes();
    for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
        const QwtScaleDiv &division = plot->axisScaleDiv(axis);
        // The limits are read back from the plot after UpdateAxes, so the division is compared
        // with the bounds the plot holds now.
        const double lo = axis == QwtPlot::xBottom ? plot->xMin : plot->yMin;
        const double hi = axis == QwtPlot::xBottom ? plot->xMax : plot->yMax;
        QVERIFY(division.lowerBound() <= lo && division.upperBound() >= hi);
        const QList<double> ticks = division.ticks(QwtScaleDiv::MajorTick);
        // Without this an empty tick list would skip the loop below and pass unnoticed.
        QVERIFY(ticks.size() >= 2);
        for (double tick : ticks) {
            // transform returns a fractional pixel position, so a misaligned tick shows up here.
            // The 1e-6 only absorbs rounding in the arithmetic.
            const double pixel = plot->transform(axis, tick);
            QVERIFY2(std::fabs(pixel - std::round(pixel)) < 1e-6,
                     qPrintable(QString::number(pixel)));
        }
    }
}

void PlotBoundsTest::axisScaleWithStepsUnderAPixelFallsBackUnaligned()
{
    auto plot = NewPlot(150);
    // 1000 steps across a plot 150 pixels wide leave at most 0.15 pixel a step, so no step can be
    // a whole number of pixels. The division must still be finite and cover -5..5.
    plot->setAxisMaxMajor(QwtPlot::xBottom, 1000);
    plot->UpdateAxisScale(QwtPlot::xBottom, -5, 5);
    const QwtScaleDiv &division = plot->axisScaleDiv(QwtPlot::xBottom);
    QVERIFY(division.lowerBound() <= -5 && division.upperBound() >= 5);
    QVERIFY(std::isfinite(division.lowerBound()) && std::isfinite(division.upperBound()));
    // A range of nothing at all still gets a division.
    plot->UpdateAxisScale(QwtPlot::yLeft, 2, 2);
    QVERIFY(std::isfinite(plot->axisScaleDiv(QwtPlot::yLeft).lowerBound()));
}

void PlotBoundsTest::narrowPlotGetsThreeTicks()
{
    // 199 and 200 are the two sides of the threshold: below 200 pixels both axes are held to 3
    // major steps.
    auto plot = NewPlot(199);
    QCOMPARE(plot->axisMaxMajor(QwtPlot::xBottom), 3);
    QCOMPARE(plot->axisMaxMajor(QwtPlot::yLeft), 3);
    auto wide = NewPlot(200);
    QVERIFY(wide->axisMaxMajor(QwtPlot::xBottom) > 3);
}

void PlotBoundsTest::axesOutOfViewAreHidden()
{
    auto plot = NewPlot();
    // The view covers x from 100 to 110 and y from -5 to 5. The line y = 0 crosses it but x = 0
    // does not, so only the x axis stays visible.
    plot->PlotZoomed(QRectF(100, -5, 10, 10));
    plot->UpdateXAxisVisible();
    plot->UpdateYAxisVisible();
    QVERIFY(plot->xAxisVisible);
    QVERIFY(!plot->yAxisVisible);
    plot->numberLineMode = true;
    // Now x = 0 lies inside the view, so it is number line mode alone that keeps the y axis
    // hidden.
    plot->PlotZoomed(QRectF(-5, -5, 10, 10));
    plot->UpdateYAxisVisible();
    QVERIFY(!plot->yAxisVisible);
}

QTEST_MAIN(PlotBoundsTest)
#include "tst_plotbounds.moc"
