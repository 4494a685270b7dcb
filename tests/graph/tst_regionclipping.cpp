// Cutting sampled curves to the view and closing them along its border into shading polygons.
#include "graph/GFNormalLine.h"
#include "graph/GFVerticalParabola.h"
#include "graph/RegionClipping.h"

#include <QPolygonF>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// Follows a sampled curve through the two stages that make it a shading polygon. ClipToRect cuts
// the points to the sampling rectangle and records where the curve crosses its border;
// CloseAlongBoundary then moves the ends onto the view's edge and closes the polygon along it. The
// closing call returns whether the polygon stands for its outside, so a point has to be judged by
// polygon and flag together. The helpers that find corners, nearest edge points and sides of a
// chord are tested on their own with tables of points.
const QRectF kView(-10, -10, 20, 20);
// Half a unit larger than the view on each side, so cut ends lie just beyond the visible edge and
// still have to be brought back onto it.
const QRectF kSampling(-10.5, -10.5, 21, 21);

// The curve sampled over the sampling rectangle and cut to it.
PointList Clipped(const GraphableRegion &curve, CrossingList &crossings)
{
    PointList points;
    curve.AddPoints(RectLeft(kSampling), RectRight(kSampling), RectBottom(kSampling),
                    RectTop(kSampling), points, 0.25);
    ClipToRect(points, false, kSampling, crossings);
    return points;
}

bool InPolygon(const PointList &points, const QPointF &p)
{
    // containsPoint joins the last point to the first by itself, so the lists need not repeat
    // their starting point.
    const QPolygonF polygon(QVector<QPointF>(points.begin(), points.end()));
    return polygon.containsPoint(p, Qt::OddEvenFill);
}

// Whether p lies on the side that the closed polygon stands for.
bool OnShadedSide(const PointList &points, bool complement, const QPointF &p)
{
    // Works as an exclusive or: without the complement the inside is shaded, with it the outside.
    return InPolygon(points, p) != complement;
}

} // namespace

class RegionClippingTest : public QObject
{
    Q_OBJECT

private slots:
    void parabolaLeavingThroughTheBottomIsCut();
    void parabolaLeavingThroughTheBottomClosesAlongTheBottom_data();
    void parabolaLeavingThroughTheBottomClosesAlongTheBottom();
    void parabolaLeavingThroughTheTopEnclosesItsCup();
    void lineWithoutCrossingsWalksTheCorners_data();
    void lineWithoutCrossingsWalksTheCorners();
    void walkGoesAllTheWayRound();
    void closedPolygonIsClosedBeforeCutting();
    void curveOutsideLeavesNothing();
    void nextCorner_data();
    void nextCorner();
    void nearestEdgePoint_data();
    void nearestEdgePoint();
    void isRightOfChord_data();
    void isRightOfChord();
    void nearlyEqual_data();
    void nearlyEqual();
};

void RegionClippingTest::parabolaLeavingThroughTheBottomIsCut()
{
    CrossingList crossings;
    const PointList points = Clipped(GFVerticalParabola(-1, 0, 5), crossings);
    // Only the exits through the bottom: one where the curve comes in, one
    // where it leaves.
    QCOMPARE(crossings.size(), size_t(2));
    // The curve is y = 5 - x^2, so it reaches y = -10.5 where x^2 = 15.5, at about x = 3.94 on
    // either side.
    const double foot = std::sqrt(15.5);
    QCOMPARE(crossings[0].y(), -10.5);
    QCOMPARE(crossings[1].y(), -10.5);
    // The crossing is found on a straight piece between two samples, not on the curve itself,
    // hence the tolerance. On this arch such a piece runs below the curve and meets the bottom
    // slightly nearer the middle, so the limit of foot in the loop below still holds.
    QVERIFY(std::fabs(crossings[0].x() + foot) < 0.01);
    QVERIFY(std::fabs(crossings[1].x() - foot) < 0.01);
    // The cut list begins and ends with the crossings themselves, in the order the curve passes
    // them.
    QCOMPARE(points.front(), crossings[0]);
    QCOMPARE(points.back(), crossings[1]);
    for (const QPointF &p : points)
        QVERIFY(p.y() >= -10.5 && std::fabs(p.x()) <= foot);
}

void RegionClippingTest::parabolaLeavingThroughTheBottomClosesAlongTheBottom_data()
{
    // clang-format off
    QTest::addColumn<bool>("greaterSide");
    QTest::newRow("above the curve") << true;
    QTest::newRow("below the curve") << false;
    // clang-format on
}

void RegionClippingTest::parabolaLeavingThroughTheBottomClosesAlongTheBottom()
{
    QFETCH(bool, greaterSide);
    CrossingList crossings;
    PointList points = Clipped(GFVerticalParabola(-1, 0, 5), crossings);
    // Taken before closing, because CloseAlongBoundary adds its points to this same list.
    const size_t cut = points.size();
    const bool complement = CloseAlongBoundary(crossings, points, greaterSide, kView);
    // The ends move onto the bottom edge and the polygon closes along it,
    // with no corner: the cap under the arch.
    QCOMPARE(points.size(), cut + 2);
    QCOMPARE(points.front().y(), -10.0);
    QCOMPARE(points.back().y(), -10.0);
    QVERIFY(points.front().x() < -3.9 && points.back().x() > 3.9);
    QVERIFY(InPolygon(points, QPointF(0, 0)));
    QVERIFY(!InPolygon(points, QPointF(0, 8)));
    // The greater side comes out through the complement.
    QCOMPARE(complement, greaterSide);
    // The arch peaks at y = 5, so (0, 8) is on the greater side. So is (8, -5), where the curve is
    // at -59, while (0, -8) is below the curve.
    QCOMPARE(OnShadedSide(points, complement, QPointF(0, 8)), greaterSide);
    QCOMPARE(OnShadedSide(points, complement, QPointF(8, -5)), greaterSide);
    QCOMPARE(OnShadedSide(points, complement, QPointF(0, -8)), !greaterSide);
}

void RegionClippingTest::parabolaLeavingThroughTheTopEnclosesItsCup()
{
    CrossingList crossings;
    PointList points = Clipped(GFVerticalParabola(1, 0, -5), crossings);
    const bool complement = CloseAlongBoundary(crossings, points, true, kView);
    // The cup of y = x^2 - 5 is itself the greater side, so the polygon can be used directly. At
    // (8, 0) the curve is at 59, which puts that point outside the cup.
    QVERIFY(!complement);
    QCOMPARE(points.front().y(), 10.0);
    QCOMPARE(points.back().y(), 10.0);
    QVERIFY(OnShadedSide(points, complement, QPointF(0, 0)));
    QVERIFY(!OnShadedSide(points, complement, QPointF(8, 0)));
}

void RegionClippingTest::lineWithoutCrossingsWalksTheCorners_data()
{
    // clang-format off
    QTest::addColumn<bool>("greaterSide");
    QTest::addColumn<QPointF>("corner1");
    QTest::addColumn<QPointF>("corner2");
    QTest::newRow("greater side: the top corners") << true << QPointF(10, 10) << QPointF(-10, 10);
    QTest::newRow("less side: the bottom corners")
        << false << QPointF(10, -10) << QPointF(-10, -10);
    // clang-format on
}

void RegionClippingTest::lineWithoutCrossingsWalksTheCorners()
{
    QFETCH(bool, greaterSide);
    QFETCH(QPointF, corner1);
    QFETCH(QPointF, corner2);
    CrossingList crossings;
    PointList points = Clipped(GFNormalLine(0.5, 2, false), crossings);
    // The line y = 0.5x + 2 runs from -3.25 at x = -10.5 to 7.25 at x = 10.5. It ends exactly on
    // the side edges and never reaches the top or bottom, so nothing is cut.
    QVERIFY(crossings.empty());
    const bool complement = CloseAlongBoundary(crossings, points, greaterSide, kView);
    QVERIFY(!complement);
    const std::vector<QPointF> p(points.begin(), points.end());
    // The two outer points are the samples, with their nearest view edge points placed before and
    // after them. From (10, 7.25) the walk goes over the top for the greater side and under the
    // bottom for the other, until it is back on the left edge.
    QCOMPARE(p, std::vector<QPointF>({QPointF(-10, -3.25), QPointF(-10.5, -3.25),
                                      QPointF(10.5, 7.25), QPointF(10, 7.25), corner1, corner2}));
    QCOMPARE(OnShadedSide(points, complement, QPointF(0, 6)), greaterSide);
    QCOMPARE(OnShadedSide(points, complement, QPointF(0, -6)), !greaterSide);
}

void RegionClippingTest::walkGoesAllTheWayRound()
{
    const QRectF square(0, 0, 10, 10);
    // The list ends at (8, 10) and starts at (2, 10), both on the top edge. Going clockwise the
    // start lies behind the end, so the walk cannot stop on that edge and has to collect all four
    // corners before it gets there.
    PointList points{QPointF(2, 10), QPointF(5, 4), QPointF(8, 10)};
    WalkBoundary(points, true, square);
    const std::vector<QPointF> p(points.begin(), points.end());
    QCOMPARE(p,
             std::vector<QPointF>({QPointF(2, 10), QPointF(5, 4), QPointF(8, 10), QPointF(10, 10),
                                   QPointF(10, 0), QPointF(0, 0), QPointF(0, 10)}));
}

void RegionClippingTest::closedPolygonIsClosedBeforeCutting()
{
    // A triangle poking out of the left edge: the part outside is replaced
    // by the two crossings.
    PointList points{QPointF(-2, 0), QPointF(4, -3), QPointF(4, 3)};
    CrossingList crossings;
    // The cutting line is x = 0 and the side with x > 0 is kept. The edge from (-2, 0) to (4, -3)
    // meets it a third of the way along, at y = -1. The crossing at y = 1 lies on the edge from
    // the last point back to the first, so it is found only if the polygon is closed first.
    CutByHalfPlane(points, QPointF(0, -5), QPointF(0, 10), true, crossings);
    const std::vector<QPointF> p(points.begin(), points.end());
    QCOMPARE(p,
             std::vector<QPointF>({QPointF(0, -1), QPointF(4, -3), QPointF(4, 3), QPointF(0, 1)}));
    QCOMPARE(crossings, CrossingList({QPointF(0, -1), QPointF(0, 1)}));
}

void RegionClippingTest::curveOutsideLeavesNothing()
{
    CrossingList crossings;
    // The line y = 20 lies wholly above the sampling rectangle, which ends at 10.5.
    PointList points = Clipped(GFNormalLine(0, 20, false), crossings);
    QVERIFY(points.empty());
    // Closing has to accept an empty list: there is no first or last point to move, so it returns
    // false and adds nothing.
    QVERIFY(!CloseAlongBoundary(crossings, points, true, kView));
    QVERIFY(points.empty());
}

void RegionClippingTest::nextCorner_data()
{
    // clang-format off
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QPointF>("corner");
    // A point already on a corner moves on to the following one; returning the same corner would
    // keep a walk from ever advancing. Clockwise is meant with y pointing up: top, right, bottom,
    // left.
    QTest::newRow("top right corner, cw") << QPointF(10, 10) << true << QPointF(10, -10);
    QTest::newRow("top right corner, ccw") << QPointF(10, 10) << false << QPointF(-10, 10);
    QTest::newRow("top left corner, cw") << QPointF(-10, 10) << true << QPointF(10, 10);
    QTest::newRow("top left corner, ccw") << QPointF(-10, 10) << false << QPointF(-10, -10);
    QTest::newRow("top edge, cw") << QPointF(3, 10) << true << QPointF(10, 10);
    QTest::newRow("top edge, ccw") << QPointF(3, 10) << false << QPointF(-10, 10);
    QTest::newRow("bottom left corner, cw") << QPointF(-10, -10) << true << QPointF(-10, 10);
    QTest::newRow("bottom left corner, ccw") << QPointF(-10, -10) << false << QPointF(10, -10);
    QTest::newRow("bottom right corner, cw") << QPointF(10, -10) << true << QPointF(-10, -10);
    QTest::newRow("bottom right corner, ccw") << QPointF(10, -10) << false << QPointF(10, 10);
    QTest::newRow("bottom edge, cw") << QPointF(3, -10) << true << QPointF(-10, -10);
    QTest::newRow("bottom edge, ccw") << QPointF(3, -10) << false << QPointF(10, -10);
    QTest::newRow("left side, cw") << QPointF(-10, 2) << true << QPointF(-10, 10);
    QTest::newRow("left side, ccw") << QPointF(-10, 2) << false << QPointF(-10, -10);
    QTest::newRow("right side, cw") << QPointF(10, 2) << true << QPointF(10, -10);
    QTest::newRow("right side, ccw") << QPointF(10, 2) << false << QPointF(10, 10);
    // The point misses the edge by 1e-12, as rounding can leave it. An exact comparison would
    // place it on no edge at all.
    QTest::newRow("nearly on the top edge") << QPointF(3, 10 + 1e-12) << true << QPointF(10, 10);
    // clang-format on
}

void RegionClippingTest::nextCorner()
{
    QFETCH(QPointF, point);
    QFETCH(bool, clockwise);
    QFETCH(QPointF, corner);
    QCOMPARE(NextCorner(point, clockwise, kView), corner);
}

void RegionClippingTest::nearestEdgePoint_data()
{
    // clang-format off
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPointF>("nearest");
    QTest::newRow("below the bottom") << QPointF(3, -10.5) << QPointF(3, -10);
    QTest::newRow("beyond the right") << QPointF(10.4, 2) << QPointF(10, 2);
    // A point inside is moved outwards to the closest edge: the left is 1 away, the top 9, the
    // bottom 11 and the right 19.
    QTest::newRow("inside near the left") << QPointF(-9, 1) << QPointF(-10, 1);
    QTest::newRow("on the top") << QPointF(1, 10) << QPointF(1, 10);
    // Both edges are exactly 1 away, so the result depends on the order in which they are
    // considered.
    QTest::newRow("a tie goes to the top before the left") << QPointF(-9, 9) << QPointF(-9, 10);
    // clang-format on
}

void RegionClippingTest::nearestEdgePoint()
{
    QFETCH(QPointF, point);
    QFETCH(QPointF, nearest);
    QCOMPARE(NearestEdgePoint(point, kView), nearest);
}

void RegionClippingTest::isRightOfChord_data()
{
    // clang-format off
    QTest::addColumn<QPointF>("f");
    QTest::addColumn<QPointF>("l");
    QTest::addColumn<QPointF>("c");
    QTest::addColumn<bool>("right");
    // Going from (0, 0) to (4, 4), the cross product with (3, 0) is 4 * 0 - 4 * 3 = -12, and
    // negative means right. For (0, 3) in the next row it is 12, which is left.
    QTest::newRow("below a rising chord")
        << QPointF(0, 0) << QPointF(4, 4) << QPointF(3, 0) << true;
    QTest::newRow("above a rising chord")
        << QPointF(0, 0) << QPointF(4, 4) << QPointF(0, 3) << false;
    // All three points are in line, so the chord alone cannot decide. The view's border does:
    // going up the right edge, the outside of the view is on the right.
    QTest::newRow("up the right edge")
        << QPointF(10, -2) << QPointF(10, 3) << QPointF(10, 0) << true;
    // The same upward direction away from the border is no longer counted as right.
    QTest::newRow("up inside") << QPointF(4, -2) << QPointF(4, 3) << QPointF(4, 0) << false;
    QTest::newRow("down the left edge")
        << QPointF(-10, 3) << QPointF(-10, -2) << QPointF(-10, 0) << true;
    QTest::newRow("along the bottom to the right")
        << QPointF(-3, -10) << QPointF(3, -10) << QPointF(0, -10) << true;
    QTest::newRow("along the top to the left")
        << QPointF(3, 10) << QPointF(-3, 10) << QPointF(0, 10) << true;
    // Going right along the top edge has the view's inside on its right, so the answer is the
    // opposite of the row before.
    QTest::newRow("along the top to the right")
        << QPointF(-3, 10) << QPointF(3, 10) << QPointF(0, 10) << false;
    // A chord of length zero has no direction and must give false.
    QTest::newRow("a single point") << QPointF(1, 1) << QPointF(1, 1) << QPointF(1, 1) << false;
    // clang-format on
}

void RegionClippingTest::isRightOfChord()
{
    QFETCH(QPointF, f);
    QFETCH(QPointF, l);
    QFETCH(QPointF, c);
    QFETCH(bool, right);
    QCOMPARE(IsRightOfChord(f, l, c, kView), right);
}

void RegionClippingTest::nearlyEqual_data()
{
    // clang-format off
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("equal") << 3.0 << 3.0 << true;
    // The two values differ by 1e-6, far more than the 1e-11 accepted next to 0 below: the
    // tolerance grows with the size of the numbers.
    QTest::newRow("relative 1e-12") << 1e6 * (1 + 1e-12) << 1e6 << true;
    QTest::newRow("relative 1e-8") << 1 + 1e-8 << 1.0 << false;
    // Against 0 a purely relative test would accept nothing but 0, so a small absolute allowance
    // is needed. It lies between this 1e-11 and the 1e-9 of the next row.
    QTest::newRow("tiny against 0") << 1e-11 << 0.0 << true;
    QTest::newRow("small against 0") << 1e-9 << 0.0 << false;
    // clang-format on
}

void RegionClippingTest::nearlyEqual()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, equal);
    QCOMPARE(NearlyEqual(a, b), equal);
}

// These tests work on points and rectangles alone, so they run without an application object.
QTEST_APPLESS_MAIN(RegionClippingTest)
#include "tst_regionclipping.moc"
