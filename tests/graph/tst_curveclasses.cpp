// The fixed curve kinds: which side is inside, the default view each opens, sampling and regions.
#include "graph/GFEllipse.h"
#include "graph/GFHorizontalArea.h"
#include "graph/GFHorizontalHyperbola.h"
#include "graph/GFHorizontalParabola.h"
#include "graph/GFNormalLine.h"
#include "graph/GFVerticalArea.h"
#include "graph/GFVerticalHyperbola.h"
#include "graph/GFVerticalLine.h"
#include "graph/GFVerticalParabola.h"
#include "graph/GR1HorizontalHyperbola.h"
#include "graph/GR1VerticalHyperbola.h"
#include "graph/GR2HorizontalHyperbola.h"
#include "graph/GR2VerticalHyperbola.h"

#include <QtTest>

#include <memory>

namespace {

// The curves of the tables by name, each with the given greater side.
std::unique_ptr<GraphableRegion> Region(const QString &name, bool greaterSide)
{
    // The pointer starts out null and stays null for a name outside the table, so a mistyped row
    // fails at the caller's QVERIFY instead of testing a wrong curve.
    std::unique_ptr<GraphableRegion> region;
    if (name == QLatin1String("y = 2x + 1"))
        region = std::make_unique<GFNormalLine>(2, 1, false);
    else if (name == QLatin1String("x = 3"))
        region = std::make_unique<GFVerticalLine>(3, false);
    else if (name == QLatin1String("y = x^2"))
        region = std::make_unique<GFVerticalParabola>(1, 0, 0);
    else if (name == QLatin1String("x = y^2 + 1"))
        region = std::make_unique<GFHorizontalParabola>(1, 0, 1);
    else if (name == QLatin1String("circle r 2"))
        region = std::make_unique<GFEllipse>(1, 1, 0, 0, 2);
    else if (name == QLatin1String("upper branch"))
        region = std::make_unique<GR1HorizontalHyperbola>(false, true, 1, 1, 0, 0, 1);
    else if (name == QLatin1String("lower branch"))
        region = std::make_unique<GR2HorizontalHyperbola>(false, true, 1, 1, 0, 0, 1);
    else if (name == QLatin1String("right branch"))
        region = std::make_unique<GR1VerticalHyperbola>(false, true, 1, 1, 0, 0, 1);
    else if (name == QLatin1String("left branch"))
        region = std::make_unique<GR2VerticalHyperbola>(false, true, 1, 1, 0, 0, 1);
    // The guard keeps an unknown name from calling through a null pointer. The side is set last
    // because the constructors above do not take it.
    if (region)
        region->SetGreaterSide(greaterSide);
    return region;
}

// Builds the curves for the default range table. An unknown name gives nullptr, which defaultRange
// checks before it uses the result.
std::unique_ptr<GraphableFunction> Function(const QString &name)
{
    if (name == QLatin1String("y = 2x + 8"))
        return std::make_unique<GFNormalLine>(2, 8, false);
    if (name == QLatin1String("x = 7"))
        return std::make_unique<GFVerticalLine>(7, false);
    if (name == QLatin1String("y = x^2 - 9"))
        return std::make_unique<GFVerticalParabola>(1, 0, -9);
    if (name == QLatin1String("y = x^2 + 1"))
        return std::make_unique<GFVerticalParabola>(1, 0, 1);
    if (name == QLatin1String("x = y^2 - 16"))
        return std::make_unique<GFHorizontalParabola>(1, 0, -16);
    // The last argument scales both half axes, so 1, 1 and 20 give a circle of radius 20 about the
    // origin.
    if (name == QLatin1String("x^2 + y^2 = 400"))
        return std::make_unique<GFEllipse>(1, 1, 0, 0, 20);
    if (name == QLatin1String("ellipse 2 by 3 at (1, 0)"))
        return std::make_unique<GFEllipse>(2, 3, 1, 0, 1);
    if (name == QLatin1String("y^2 - (x - 3)^2 = 1"))
        return std::make_unique<GFHorizontalHyperbola>(1, 1, 3, 0, 1);
    if (name == QLatin1String("((y - 4)/2)^2 - x^2 = 1"))
        return std::make_unique<GFHorizontalHyperbola>(1, 2, 0, 4, 1);
    // For the vertical hyperbola the centre is passed with the axes exchanged: the 3 is in third
    // place, as for the horizontal one with centre x = 3, but here it moves the curve along y.
    if (name == QLatin1String("x^2 - (y - 3)^2 = 1"))
        return std::make_unique<GFVerticalHyperbola>(1, 1, 3, 0, 1);
    if (name == QLatin1String("y^2 - x^2 = 1"))
        return std::make_unique<GFHorizontalHyperbola>(1, 1, 0, 0, 1);
    if (name == QLatin1String("2 <= y < 8"))
        return std::make_unique<GFHorizontalArea>(2, 8);
    if (name == QLatin1String("-9 <= x < 1"))
        return std::make_unique<GFVerticalArea>(-9, 1);
    return nullptr;
}

QRectF Bounds(double xMin, double xMax, double yMin, double yMax)
{
    return QRectF(xMin, yMin, xMax - xMin, yMax - yMin);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name without it. The class has no fields: each test builds its own curves, so none
// depends on what another left behind.
class CurveClassesTest : public QObject
{
    Q_OBJECT

private slots:
    void isInside_data();
    void isInside();
    void defaultRange_data();
    void defaultRange();
    void defaultRangesAccumulate();
    void lineSamplesItsTwoEnds();
    void parabolaSamplesWithinTheBounds();
    void ellipseSamplesTheClosedCurve();
    void ellipseWiderStepStillCloses();
    void hyperbolaRegions_data();
    void hyperbolaRegions();
    void bandsGiveEachBoundaryItsPen_data();
    void bandsGiveEachBoundaryItsPen();
    void clonesKeepTheirClass();
};

// Fixes which side counts as greater and who owns the points on the curve. For curves solved for y
// the greater side is above; for curves solved for x it is the left. A point on the curve belongs
// to exactly one of the two sides, and which one depends on the kind of curve.
void CurveClassesTest::isInside_data()
{
    // clang-format off
    QTest::addColumn<QString>("curve");
    QTest::addColumn<bool>("greaterSide");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");
    QTest::newRow("line: above") << "y = 2x + 1" << true << QPointF(0, 2) << true;
    // At x = 0 the line has y = 1, so the point (0, 1) lies on it. The greater side takes it, as y
    // >= 2x + 1, and the less side must then refuse it.
    QTest::newRow("line: on it counts as greater") << "y = 2x + 1" << true << QPointF(0, 1) << true;
    QTest::newRow("line: below") << "y = 2x + 1" << true << QPointF(0, 0) << false;
    QTest::newRow("line: less side below") << "y = 2x + 1" << false << QPointF(0, 0) << true;
    QTest::newRow("line: less side not on it") << "y = 2x + 1" << false << QPointF(0, 1) << false;
    QTest::newRow("vertical line: left") << "x = 3" << true << QPointF(2, 0) << true;
    // The greater side of a vertical line is x < 3, a strict test, so x = 3 falls to the less
    // side. This is the opposite of the sloped line above.
    QTest::newRow("vertical line: on it is not left") << "x = 3" << true << QPointF(3, 0) << false;
    QTest::newRow("vertical line: right") << "x = 3" << true << QPointF(4, 0) << false;
    QTest::newRow("vertical line: less side on it") << "x = 3" << false << QPointF(3, 0) << true;
    QTest::newRow("parabola: above") << "y = x^2" << true << QPointF(0, 1) << true;
    // At x = 1 the parabola has y = 1. The greater side asks for y > 1 and refuses the point, so
    // the less side takes it.
    QTest::newRow("parabola: on it is strict") << "y = x^2" << true << QPointF(1, 1) << false;
    QTest::newRow("parabola: below") << "y = x^2" << true << QPointF(2, 1) << false;
    QTest::newRow("parabola: less side on it") << "y = x^2" << false << QPointF(1, 1) << true;
    QTest::newRow("sideways parabola: left") << "x = y^2 + 1" << true << QPointF(0, 0) << true;
    QTest::newRow("sideways parabola: on it") << "x = y^2 + 1" << true << QPointF(1, 0) << false;
    QTest::newRow("sideways parabola: right") << "x = y^2 + 1" << true << QPointF(5, 0) << false;
    // The ellipse answers false for the centre with the greater side and for a far point with the
    // less side, so IsInside cannot be used to tell its interior from its exterior.
    QTest::newRow("ellipse: never by the test") << "circle r 2" << true << QPointF(0, 0) << false;
    QTest::newRow("ellipse: never outside") << "circle r 2" << false << QPointF(9, 9) << false;
    // With unit axes the branches cross the y axis at 1 and -1. The origin is therefore below the
    // upper branch but above the lower one, which is what tells the two classes apart in these
    // rows.
    QTest::newRow("upper branch: above") << "upper branch" << true << QPointF(0, 2) << true;
    QTest::newRow("upper branch: below") << "upper branch" << true << QPointF(0, 0) << false;
    QTest::newRow("lower branch: above") << "lower branch" << true << QPointF(0, 0) << true;
    QTest::newRow("lower branch: below") << "lower branch" << true << QPointF(0, -2) << false;
    // The sideways branches cross the x axis at 1 and -1, and greater again means left: 0 < 1 is
    // inside for the right branch, while 0 < -1 fails for the left one.
    QTest::newRow("right branch: left of it") << "right branch" << true << QPointF(0, 0) << true;
    QTest::newRow("right branch: right of it") << "right branch" << true << QPointF(2, 0) << false;
    QTest::newRow("left branch: left of it") << "left branch" << true << QPointF(-2, 0) << true;
    QTest::newRow("left branch: right of it") << "left branch" << true << QPointF(0, 0) << false;
    QTest::newRow("left branch: less side") << "left branch" << false << QPointF(0, 0) << true;
    // clang-format on
}

void CurveClassesTest::isInside()
{
    QFETCH(QString, curve);
    QFETCH(bool, greaterSide);
    QFETCH(QPointF, point);
    QFETCH(bool, inside);
    const auto region = Region(curve, greaterSide);
    QVERIFY(region);
    QCOMPARE(region->IsInside(point.x(), point.y()), inside);
}

// Each expected view starts from -5 .. 5 on both axes. Lines, parabolas, ellipses and bands first
// widen it to take in their key points and then pad all four sides by a tenth of a span.
// Hyperbolas mirror a bound about their centre instead and add no padding.
void CurveClassesTest::defaultRange_data()
{
    // clang-format off
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QRectF>("bounds");
    QTest::newRow("line: intercept, padded") << "y = 2x + 8" << Bounds(-6, 6, -6, 9);
    // Taking in x = 7 makes the horizontal span -5 .. 7, or 12, and a tenth of it, 1.2, is added
    // on both axes: x becomes -6.2 .. 8.2 and y becomes -6.2 .. 6.2.
    QTest::newRow("vertical line") << "x = 7" << Bounds(-6.2, 8.2, -6.2, 6.2);
    // The vertex at y = -9 stretches the view to -9 .. 5, but the pad is a tenth of the horizontal
    // span of 10, so y ends at -10 .. 6.
    QTest::newRow("parabola: axis crossings and vertex") << "y = x^2 - 9" << Bounds(-6, 6, -10, 6);
    // The vertex (0, 1) is already in view, so the padding of 1 is the whole change.
    QTest::newRow("parabola: vertex only") << "y = x^2 + 1" << Bounds(-6, 6, -6, 6);
    // The vertex at x = -16 widens x to -16 .. 5. A tenth of that span would be 2.1, but the pad
    // of 1 comes from the vertical span of 10.
    QTest::newRow("sideways parabola pads by the vertical span")
        << "x = y^2 - 16" << Bounds(-17, 6, -6, 6);
    QTest::newRow("circle of radius 20 opens whole")
        << "x^2 + y^2 = 400" << Bounds(-24, 24, -24, 24);
    QTest::newRow("ellipse") << "ellipse 2 by 3 at (1, 0)" << Bounds(-6, 6, -6, 6);
    // The right bound is 2 * 3 - (-5) = 11, while the left one stays at -5. In the next row the
    // top is 2 * 4 - (-5) = 13 in the same way.
    QTest::newRow("hyperbola: right bound mirrors the left about h")
        << "y^2 - (x - 3)^2 = 1" << Bounds(-5, 11, -5, 5);
    QTest::newRow("hyperbola: top mirrors the bottom about k")
        << "((y - 4)/2)^2 - x^2 = 1" << Bounds(-5, 5, -5, 13);
    QTest::newRow("vertical hyperbola: axes exchanged")
        << "x^2 - (y - 3)^2 = 1" << Bounds(-5, 5, -5, 11);
    QTest::newRow("hyperbola at the origin keeps the view")
        << "y^2 - x^2 = 1" << Bounds(-5, 5, -5, 5);
    QTest::newRow("horizontal band") << "2 <= y < 8" << Bounds(-6, 6, -6, 9);
    // The lower limit -9 gives a horizontal span of 14, hence a pad of 1.4 on every side.
    QTest::newRow("vertical band") << "-9 <= x < 1" << Bounds(-10.4, 6.4, -6.4, 6.4);
    // clang-format on
}

void CurveClassesTest::defaultRange()
{
    QFETCH(QString, curve);
    QFETCH(QRectF, bounds);
    const auto function = Function(curve);
    QVERIFY(function);
    // DefaultRange takes these by reference and changes them in place, so the view must hold its
    // starting limits before the call.
    double xMin = -5, xMax = 5, yMin = -5, yMax = 5;
    function->DefaultRange(xMin, xMax, yMin, yMax);
    QCOMPARE(Bounds(xMin, xMax, yMin, yMax), bounds);
}

void CurveClassesTest::defaultRangesAccumulate()
{
    // Two lines in turn: the second pads the already padded bounds again.
    double xMin = -5, xMax = 5, yMin = -5, yMax = 5;
    // The first line widens y to 8 and pads by 1, giving x -6 .. 6 and y -6 .. 9. The second adds
    // no new extent but pads by a tenth of the new span of 12, so each side moves out by 1.2.
    GFNormalLine(0, 8, false).DefaultRange(xMin, xMax, yMin, yMax);
    GFNormalLine(0, 0, false).DefaultRange(xMin, xMax, yMin, yMax);
    QCOMPARE(Bounds(xMin, xMax, yMin, yMax), Bounds(-7.2, 7.2, -7.2, 10.2));
}

void CurveClassesTest::lineSamplesItsTwoEnds()
{
    PointList points;
    // A straight line needs no samples between its ends, so the small step of 0.01 must not add
    // points. The ends are the x limits put through the line: 2 * -3 + 1 = -5 and 2 * 4 + 1 = 9.
    GFNormalLine(2, 1, false).AddPoints(-3, 4, -100, 100, points, 0.01);
    QCOMPARE(points, PointList({QPointF(-3, -5), QPointF(4, 9)}));
    points.clear();
    // A vertical line takes its ends from the y limits, and the x limits play no part in the
    // result.
    GFVerticalLine(2, false).AddPoints(-3, 4, -1, 6, points, 0.01);
    QCOMPARE(points, PointList({QPointF(2, -1), QPointF(2, 6)}));
}

void CurveClassesTest::parabolaSamplesWithinTheBounds()
{
    PointList points;
    GFVerticalParabola(1, 0, 0).AddPoints(-1, 1, -5, 5, points, 0.25);
    // From -1 to 1 in steps of 0.25 there are 8 intervals and so 9 points. The step is exact in
    // binary, so repeated addition cannot lose the last point.
    QCOMPARE(points.size(), size_t(9));
    QCOMPARE(points.front(), QPointF(-1, 1));
    QCOMPARE(points.back(), QPointF(1, 1));
    points.clear();
    // The sideways parabola steps through y instead, from -1 to 1 by 0.5, and computes x as y
    // squared.
    GFHorizontalParabola(1, 0, 0).AddPoints(-5, 5, -1, 1, points, 0.5);
    QCOMPARE(points, PointList({QPointF(1, -1), QPointF(0.25, -0.5), QPointF(0, 0),
                                QPointF(0.25, 0.5), QPointF(1, 1)}));
}

void CurveClassesTest::ellipseSamplesTheClosedCurve()
{
    PointList points;
    GFEllipse circle(1, 1, 0, 0, 5);
    QVERIFY(circle.IsClosed());
    QVERIFY(!circle.IsInsideShaded());
    // The bounds lie far from the circle on purpose: the whole closed curve is sampled whatever
    // the view is.
    circle.AddPoints(100, 200, 100, 200, points, 1);
    const std::vector<QPointF> p(points.begin(), points.end());
    // Going right along the top from x = -5 to 5 in steps of 1 gives 11 points, and coming back
    // along the bottom adds 10. Index 1 is x = -4 with y = sqrt(25 - 16) = 3, and index 11 is x =
    // 4 with y = -3.
    QCOMPARE(p.size(), size_t(21));
    QCOMPARE(p[0], QPointF(-5, 0));
    QCOMPARE(p[1], QPointF(-4, 3));
    QCOMPARE(p[5], QPointF(0, 5));
    QCOMPARE(p[10], QPointF(5, 0));
    QCOMPARE(p[11], QPointF(4, -3));
    QCOMPARE(p[15], QPointF(0, -5));
    QCOMPARE(p[20], p[0]);
}

void CurveClassesTest::ellipseWiderStepStillCloses()
{
    PointList points;
    // The ellipse reaches from x = -1 to 3, so a step of 10 passes its whole width. The far end
    // must still be put in, and the start repeated to close the curve.
    GFEllipse(2, 1, 1, 1, 1).AddPoints(-5, 5, -5, 5, points, 10);
    QCOMPARE(points, PointList({QPointF(-1, 1), QPointF(3, 1), QPointF(-1, 1)}));
}

// The front region belongs to the upper or right branch and the back one to the lower or left.
// Beyond the horizontal branches means above the first or below the last, hence true and false;
// between them turns both sides round. The vertical rows are swapped because greater means left
// there.
void CurveClassesTest::hyperbolaRegions_data()
{
    // clang-format off
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("between");
    QTest::addColumn<bool>("firstGreater");
    QTest::addColumn<bool>("lastGreater");
    QTest::newRow("horizontal, beyond the branches") << false << false << true << false;
    QTest::newRow("horizontal, between the branches") << false << true << false << true;
    QTest::newRow("vertical, beyond the branches") << true << false << false << true;
    QTest::newRow("vertical, between the branches") << true << true << true << false;
    // clang-format on
}

void CurveClassesTest::hyperbolaRegions()
{
    QFETCH(bool, vertical);
    QFETCH(bool, between);
    QFETCH(bool, firstGreater);
    QFETCH(bool, lastGreater);
    // The vertical hyperbola converts to a pointer to the horizontal one, so both kinds go through
    // the same calls below.
    std::unique_ptr<GFHorizontalHyperbola> hyperbola;
    if (vertical)
        hyperbola = std::make_unique<GFVerticalHyperbola>(1, 1, 0, 0, 1);
    else
        hyperbola = std::make_unique<GFHorizontalHyperbola>(1, 1, 0, 0, 1);
    // The combination and the shading are set before BuildRegions, since the sides of the regions
    // depend on the combination.
    hyperbola->SetBranchCombination(between);
    hyperbola->regionShaded = true;
    hyperbola->SetShaded(true);
    const RegionList regions = hyperbola->BuildRegions(-5, 5, -5, 5, 0.5);
    QCOMPARE(regions.size(), size_t(2));
    QCOMPARE(regions.front()->IsGreaterSide(), firstGreater);
    QCOMPARE(regions.back()->IsGreaterSide(), lastGreater);

    // A point beyond the branches and one between them, tested on the
    // combined inside of both regions.
    const QPointF beyond = vertical ? QPointF(3, 0) : QPointF(0, 3);
    const QPointF centre(0, 0);
    auto combined = [&](const QPointF &p) {
        const bool a = regions.front()->IsInside(p.x(), p.y());
        const bool b = regions.back()->IsInside(p.x(), p.y());
        // Between the branches a point must satisfy both regions, but beyond them one is enough,
        // as no point is above the upper branch and below the lower one at once.
        return between ? a && b : a || b;
    };
    QCOMPARE(combined(beyond), !between);
    QCOMPARE(combined(centre), between);

    // The rectangles overlap in half their height, so the intersection is 10 by 5 and the union 10
    // by 15. A wrong choice of operation therefore shows.
    const QRegion top(0, 0, 10, 10), bottom(0, 5, 10, 10);
    const QRegion expected = between ? top.intersected(bottom) : top.united(bottom);
    QCOMPARE(hyperbola->CombineRegions({top, bottom}), expected);
}

void CurveClassesTest::bandsGiveEachBoundaryItsPen_data()
{
    // clang-format off
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("loIncluded");
    QTest::addColumn<bool>("hiIncluded");
    QTest::newRow("1 <= x < 3") << true << true << false;
    QTest::newRow("1 < x <= 3") << true << false << true;
    QTest::newRow("1 <= y < 3") << false << true << false;
    QTest::newRow("1 < y < 3") << false << false << false;
    // clang-format on
}

void CurveClassesTest::bandsGiveEachBoundaryItsPen()
{
    QFETCH(bool, vertical);
    QFETCH(bool, loIncluded);
    QFETCH(bool, hiIncluded);
    std::unique_ptr<GraphableFunction> band;
    if (vertical)
        band = std::make_unique<GFVerticalArea>(1, 3, loIncluded, hiIncluded);
    else
        band = std::make_unique<GFHorizontalArea>(1, 3, loIncluded, hiIncluded);
    // Bands are shaded from construction; nothing here called SetShaded.
    QVERIFY(band->IsShaded());
    const RegionList regions = band->BuildRegions(-5, 5, -5, 5, 0.5);
    QCOMPARE(regions.size(), size_t(2));
    // The front region carries the flag of the lower limit and the back one that of the upper. The
    // band itself reports the upper limit's flag.
    QCOMPARE(regions.front()->IsBoundaryIncluded(), loIncluded);
    QCOMPARE(regions.back()->IsBoundaryIncluded(), hiIncluded);
    QCOMPARE(band->IsBoundaryIncluded(), hiIncluded);
    // Inside both regions: from lo (included) up to hi (excluded).
    auto inBand = [&](double v) {
        const double x = vertical ? v : 0, y = vertical ? 0 : v;
        return regions.front()->IsInside(x, y) && regions.back()->IsInside(x, y);
    };
    // These expectations are the same for every row: the flags decide what IsBoundaryIncluded
    // reports, while membership stays half-open, with 1 inside and 3 outside.
    QVERIFY(!inBand(0.5));
    QVERIFY(inBand(1));
    QVERIFY(inBand(2));
    QVERIFY(!inBand(3));
    QVERIFY(!inBand(4));
    const QRegion a(0, 0, 10, 10), b(5, 0, 10, 10);
    QCOMPARE(band->CombineRegions({a, b}), a.intersected(b));
}

void CurveClassesTest::clonesKeepTheirClass()
{
    GFHorizontalParabola parabola(2, 1, -3);
    // The flags are set before cloning so that the copy has something other than its constructor
    // arguments to carry over. The qualified call picks the GraphableFunction version of
    // SetShaded, and the check below reads through the same class.
    parabola.SetClosed(true);
    parabola.GraphableFunction::SetShaded(true);
    std::unique_ptr<SingleGraphableFunction> copy(parabola.Clone());
    // A clone made as some base class would give null here, and the QVERIFY stops the test before
    // the pointer is used.
    auto *same = dynamic_cast<GFHorizontalParabola *>(copy.get());
    QVERIFY(same);
    QCOMPARE(same->a, 2.0);
    QCOMPARE(same->k, -3.0);
    QVERIFY(same->IsClosed());
    QVERIFY(same->GraphableFunction::IsShaded());
    // The circle is a temporary that is gone after this statement, so the clone has to stand on
    // its own.
    std::unique_ptr<SingleGraphableFunction> circle(GFEllipse(1, 1, 0, 0, 3).Clone());
    QVERIFY(dynamic_cast<GFEllipse *>(circle.get()));
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(CurveClassesTest)
#include "tst_curveclasses.moc"
