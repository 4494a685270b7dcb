// The graphable model's roots: range helpers, region flags set by the function, combining areas.
#include "graph/GFNormalLine.h"
#include "graph/GraphRange.h"
#include "graph/GraphableFunction.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Checks the numeric helpers that choose steps and widen view ranges, then the double nature of a
// line object that is both a function and a region. The helper tests are table driven: a _data
// slot fills rows and Qt Test runs the slot of the matching name once per row. The region tests
// build a GFNormalLine, call BuildRegions and look into the returned list, so the source object
// can be changed afterwards to show that the list holds its own copies. The tests share no state
// and may run in any order.
class GraphableModelTest : public QObject
{
    Q_OBJECT

private slots:
    void graphRangeStep_data();
    void graphRangeStep();
    void rangeStepCount_data();
    void rangeStepCount();
    void extendRange_data();
    void extendRange();
    void padRange_data();
    void padRange();
    void functionFlagsDecideTheRegionFlags_data();
    void functionFlagsDecideTheRegionFlags();
    void singleRegionIsACopy();
    void combineRegionsUnitesAreas();
    void baseDefaultRangeIsTheStandardView();
};

void GraphableModelTest::graphRangeStep_data()
{
    // clang-format off
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("step");
    QTest::newRow("0") << 0.0 << 1.0;
    QTest::newRow("1") << 1.0 << 1.0;
    // The limits belong to the smaller step: 1 still gives 1 while the next value above it gives
    // 3, just as 1000 gives 100 and 1001 gives 500.
    QTest::newRow("just above 1") << 1.0000001 << 3.0;
    QTest::newRow("-7 by its size") << -7.0 << 3.0;
    QTest::newRow("10") << 10.0 << 3.0;
    QTest::newRow("50") << 50.0 << 10.0;
    QTest::newRow("100") << 100.0 << 20.0;
    QTest::newRow("-500") << -500.0 << 50.0;
    QTest::newRow("1000") << 1000.0 << 100.0;
    QTest::newRow("1001") << 1001.0 << 500.0;
    // Non-finite input must still yield a usable step. NaN compares false with every number, so it
    // is pinned here to the same 500 that infinity gets.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 500.0;
    QTest::newRow("NaN") << std::nan("") << 500.0;
    // clang-format on
}

void GraphableModelTest::graphRangeStep()
{
    QFETCH(double, v);
    QFETCH(double, step);
    QCOMPARE(GraphRangeStep(v), step);
}

void GraphableModelTest::rangeStepCount_data()
{
    // clang-format off
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("count");
    // The counts fit units of five cut toward zero, but at least one in size for a nonzero value:
    // 12.5 / 5 = 2.5 gives 2, 4.9 is raised to 1 and -0.1 becomes -1. They are not v divided by
    // GraphRangeStep(v), which for 100 would be 100 / 20 = 5 instead of 20.
    QTest::newRow("4.9") << 4.9 << 1;
    QTest::newRow("5") << 5.0 << 1;
    QTest::newRow("12.5") << 12.5 << 2;
    QTest::newRow("-0.1") << -0.1 << -1;
    QTest::newRow("-12.5") << -12.5 << -2;
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("100") << 100.0 << 20;
    // clang-format on
}

void GraphableModelTest::rangeStepCount()
{
    QFETCH(double, v);
    QFETCH(int, count);
    QCOMPARE(RangeStepCount(v), count);
}

void GraphableModelTest::extendRange_data()
{
    // clang-format off
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QRectF>("bounds"); // xMin, yMin, xMax - xMin, yMax - yMin
    QTest::newRow("inside changes nothing") << 1.0 << 2.0 << QRectF(-5, -5, 10, 10);
    // From the start range -5..5, x = -8 moves xMin and y = 7 moves yMax, so the width is 5 + 8 =
    // 13 and the height 7 + 5 = 12.
    QTest::newRow("left and above") << -8.0 << 7.0 << QRectF(-8, -5, 13, 12);
    QTest::newRow("right and below") << 9.0 << -6.0 << QRectF(-5, -6, 14, 11);
    // Each axis is judged by itself: the infinite x is ignored while y = 7 still raises yMax,
    // giving height 12 and an unchanged width of 10.
    QTest::newRow("infinite x widens only y") << inf << 7.0 << QRectF(-5, -5, 10, 12);
    QTest::newRow("NaN y widens only x") << -6.0 << std::nan("") << QRectF(-6, -5, 11, 10);
    // clang-format on
}

void GraphableModelTest::extendRange()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QRectF, bounds);
    double xMin = -5, xMax = 5, yMin = -5, yMax = 5;
    ExtendRange(xMin, xMax, yMin, yMax, x, y);
    QCOMPARE(QRectF(xMin, yMin, xMax - xMin, yMax - yMin), bounds);
}

void GraphableModelTest::padRange_data()
{
    // clang-format off
    QTest::addColumn<QRectF>("given");
    QTest::addColumn<QRectF>("padded");
    // The margin is a tenth of the width and goes on all four sides: width 10 gives 1, so 10 by 25
    // becomes 12 by 27.
    QTest::newRow("taller than wide pads by the width")
        << QRectF(-5, -5, 10, 25) << QRectF(-6, -6, 12, 27);
    QTest::newRow("square") << QRectF(-5, -5, 10, 10) << QRectF(-6, -6, 12, 12);
    // Here the margin is 20 / 10 = 2 on the y axis as well, which turns the height of 1 into 5.
    QTest::newRow("wide") << QRectF(0, 0, 20, 1) << QRectF(-2, -2, 24, 5);
    // clang-format on
}

void GraphableModelTest::padRange()
{
    QFETCH(QRectF, given);
    QFETCH(QRectF, padded);
    double xMin = given.x(), xMax = given.x() + given.width();
    double yMin = given.y(), yMax = given.y() + given.height();
    PadRange(xMin, xMax, yMin, yMax);
    QCOMPARE(QRectF(xMin, yMin, xMax - xMin, yMax - yMin), padded);
}

void GraphableModelTest::functionFlagsDecideTheRegionFlags_data()
{
    // clang-format off
    QTest::addColumn<bool>("shaded");
    QTest::addColumn<bool>("included");
    QTest::newRow("plain curve") << false << true;
    QTest::newRow("strict inequality") << true << false;
    QTest::newRow("inequality with its boundary") << true << true;
    // clang-format on
}

void GraphableModelTest::functionFlagsDecideTheRegionFlags()
{
    QFETCH(bool, shaded);
    QFETCH(bool, included);
    GFNormalLine line(2, 1, false);
    // The region side of the object disagrees on purpose.
    line.GraphableRegion::SetShaded(!shaded);
    line.GraphableRegion::SetBoundaryIncluded(!included);
    line.GraphableFunction::SetShaded(shaded);
    line.GraphableFunction::SetBoundaryIncluded(included);
    const RegionList regions = line.BuildRegions(-5, 5, -5, 5, 0.1);
    QCOMPARE(regions.size(), size_t(1));
    QCOMPARE(regions.front()->IsShaded(), shaded);
    QCOMPARE(regions.front()->IsBoundaryIncluded(), included);
    // The finished list belongs to the caller; the line must not hold on to regions of its own
    // after the build.
    QVERIFY(!line.regions);
}

void GraphableModelTest::singleRegionIsACopy()
{
    GFNormalLine line(1, 0, false);
    RegionList regions = line.BuildRegions(-5, 5, -5, 5, 0.1);
    // Changed only after the build, so a region that shared data with the line would show slope 5
    // and the lesser side below.
    line.m = 5;
    line.SetGreaterSide(false);
    // The list hands out base pointers, and the cast yields null if the region is of another type.
    // The pointer is borrowed and lasts no longer than the list.
    auto *copy = dynamic_cast<GFNormalLine *>(regions.front().get());
    QVERIFY(copy);
    QVERIFY(copy != &line);
    QCOMPARE(copy->m, 1.0);
    QVERIFY(copy->IsGreaterSide());
    // The function side answers with the region side's inside test.
    const GraphableFunction &asFunction = line;
    // At x = 0 the changed slope plays no part; the side switched off above decides, so -3 is
    // inside and 3 is not.
    QVERIFY(asFunction.IsInside(0, -3));
    QVERIFY(!asFunction.IsInside(0, 3));
}

void GraphableModelTest::combineRegionsUnitesAreas()
{
    GFNormalLine line(1, 0, false);
    const GraphableFunction &function = line;
    QVERIFY(function.CombineRegions({}).isEmpty());
    const QRegion one(0, 0, 10, 10);
    QCOMPARE(function.CombineRegions({one}), one);
    // Starts at x = 20, past the end of the other area at 10, so the union keeps two separate
    // rectangles and losing either one shows.
    const QRegion other(20, 0, 5, 5);
    QCOMPARE(function.CombineRegions({one, other}), one.united(other));
}

void GraphableModelTest::baseDefaultRangeIsTheStandardView()
{
    // Overrides nothing but CreateRegions, so DefaultRange and IsInside run below as
    // GraphableFunction provides them.
    struct Plain : GraphableFunction
    {
        Plain() : GraphableFunction(false) {}
        void CreateRegions(double, double, double, double, double) override {}
    } plain;
    // None of these start values equals its expected result, so all four limits must be written.
    double xMin = 1, xMax = 2, yMin = 3, yMax = 4;
    plain.DefaultRange(xMin, xMax, yMin, yMax);
    QCOMPARE(QRectF(xMin, yMin, xMax - xMin, yMax - yMin), QRectF(-5, -5, 10, 10));
    QVERIFY(!plain.IsInside(0, 0));
}

// Creates no application object; a test added here that needs one calls for QTEST_MAIN instead.
QTEST_APPLESS_MAIN(GraphableModelTest)
#include "tst_graphablemodel.moc"
