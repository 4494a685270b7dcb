// The plot widget drawn offscreen: curves, shaded solution areas, axes, number line, repaints,
// printing.
#include "expr/Node_Object.h"
#include "graph/GFEllipse.h"
#include "graph/GFNormalLine.h"
#include "graph/GFVerticalParabola.h"
#include "graph/Plot.h"
#include "support/ScratchTree.h"

#include <qwt_plot_curve.h>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Full red and full blue put the curve colours at the channel limits, so shading, curve, axis and
// canvas differ by wide margins in the pixel checks.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// Red at alpha 25 over the white canvas.
const QColor kRedShade(255, 230, 230);

// The plot gets no parent, so the returned pointer is its only owner. The fixed 450 by 450 size is
// what the pixel offsets and tolerances in the tests are tuned to.
std::unique_ptr<Plot> NewPlot()
{
    return std::make_unique<Plot>(QStringLiteral("y"), QStringLiteral("x"), nullptr, 450, 450);
}

// The plot as it shows on screen, after a repaint.
QImage Grab(Plot &plot)
{
    // The explicit replot brings the scales up to date before the picture is taken, so positions
    // from Pixel afterwards match what was drawn.
    plot.replot();
    // RGB32 has no alpha channel, which lets the exact comparisons against an opaque QColor hold.
    return plot.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Keeps the picture for a look when QUELVAR_GRAB_DIR names a folder.
void Keep(const QImage &image, const QString &name)
{
    // An unset variable reads as an empty string and saves nothing. The result of the save is
    // ignored, so a folder that does not exist cannot fail a test.
    const QString folder = qEnvironmentVariable("QUELVAR_GRAB_DIR");
    if (!folder.isEmpty())
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Turns plot coordinates into a position in the grabbed image. transform gives canvas pixels, so
// this works only while the canvas fills the whole widget, which freshPlotShowsTheStandardPlane
// checks, and while one widget pixel is one image pixel. Call it after Grab, since a repaint may
// change the scales.
QPoint Pixel(const Plot &plot, double x, double y)
{
    return QPoint(qRound(plot.transform(QwtPlot::xBottom, x)),
                  qRound(plot.transform(QwtPlot::yLeft, y)));
}

QColor At(const QImage &image, const QPoint &p)
{
    return image.pixelColor(p);
}

// Compares channel by channel. The default of 6 still tells shading from canvas, as kRedShade and
// white differ by 25 in green and blue. Checks against full colours can afford 40 or 60 to allow
// for blended edge pixels.
bool Near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The share of the pixels right under the parabola y = x^2 between two x
// that show the curve's red, walking the curve pixel by pixel.
double CurveCoverage(const QImage &image, const Plot &plot, double from, double to)
{
    // At roughly 45 pixels per unit, a step of 0.001 moves x by about 0.05 pixel and, at x = 1.8
    // where the slope is 3.6, y by under 0.2, so no pixel along the curve is jumped over.
    int red = 0, seen = 0;
    QPoint last(-1, -1);
    for (double x = from; x <= to; x += 0.001) {
        const QPoint p(qRound(plot.transform(QwtPlot::xBottom, x)),
                       qRound(plot.transform(QwtPlot::yLeft, x * x)));
        // Many steps round to the same pixel. Counting it once keeps slow stretches from weighing
        // more than steep ones.
        if (p == last)
            continue;
        last = p;
        const QColor c = image.pixelColor(p);
        ++seen;
        // Adds 1 for a curve pixel and 0 otherwise. Shading is (255, 230, 230) and fails the green
        // and blue limits, so a gap between dashes counts as a gap even over a shaded area.
        red += c.red() > 200 && c.green() < 100 && c.blue() < 100;
    }
    // An empty range, with from greater than to, gives 0 instead of dividing by zero.
    return seen ? double(red) / seen : 0;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data only supplies the
// rows for the slot of the same name, so such a pair must be renamed together. Every test builds
// its own plot, so none depends on the order. The usual path is to add functions, call Grab, then
// check pixels or count the attached items.
class PlotTest : public QObject
{
    Q_OBJECT

private slots:
    void freshPlotShowsTheStandardPlane();
    void greaterThanParabolaShadesAboveADashedCurve();
    void includedBoundaryIsSolid();
    void reciprocalShadesEachPieceWithinItsSpan();
    void bandShadesTheStripBetweenItsLines();
    void ellipseShadesItsInside_data();
    void ellipseShadesItsInside();
    void horizontalLineOutsideTheView_data();
    void horizontalLineOutsideTheView();
    void numberLineForAtMostTwo();
    void numberLinePointsKeepTheirOrder();
    void repaintsDoNotPileUpCurves();
    void segmentViewDrawsTheLineThroughBothPoints();
    void segmentOfOnePointIsADot();
    void rationalFunctionWithoutHorizontalAsymptote();
    void curvesDrawnOutsideARepaintStayUntilCleared();
    void functionsAddedAfterTheFirstRepaintKeepTheView();
    void widgetStaysSquare();
    void printingDrawsThePlotInAFrame();
};

void PlotTest::freshPlotShowsTheStandardPlane()
{
    auto plot = NewPlot();
    const QImage image = Grab(*plot);
    Keep(image, QStringLiteral("fresh"));
    QCOMPARE(plot->size(), QSize(450, 450));
    // The other tests lean on this: with the canvas covering the widget, canvas pixels from
    // transform need no offset.
    QCOMPARE(plot->canvas()->geometry(), plot->rect());
    const QRectF view = plot->ViewRect();
    QVERIFY(view.left() <= -5 && view.right() >= 5);
    // The view may reach past -5 and 5 by a small margin, but by less than half a unit.
    QVERIFY(view.left() > -5.5 && view.right() < 5.5);
    QVERIFY(plot->xAxisVisible && plot->yAxisVisible);
    // Both axes are black lines through the origin.
    QCOMPARE(At(image, Pixel(*plot, 2.5, 0)), QColor(Qt::black));
    QCOMPARE(At(image, Pixel(*plot, 0, 2.5)), QColor(Qt::black));
}

void PlotTest::greaterThanParabolaShadesAboveADashedCurve()
{
    auto plot = NewPlot();
    ScratchTree relation(QStringLiteral("+GreaterThan(+Literal y, +Power(+Literal x, +Value 2))"));
    auto *parabola = new GFVerticalParabola(1, 0, 0);
    // The qualified name calls the GraphableFunction version directly, whatever the derived class
    // declares under the same name.
    parabola->GraphableFunction::SetShaded(true);
    parabola->GraphableFunction::SetBoundaryIncluded(false);
    plot->AddFunction(parabola, kRed);
    const QImage image = Grab(*plot);
    Keep(image, QStringLiteral("y-greater-than-x-squared"));
    QCOMPARE(plot->ShadingCount(), 1);
    // Above the curve: translucent red over white; below it: white.
    QVERIFY2(Near(At(image, Pixel(*plot, -0.7, 3.3)), kRedShade),
             qPrintable(At(image, Pixel(*plot, -0.7, 3.3)).name()));
    // At x = 3.3 the curve is at 10.89, so y = 1.3 lies below it; at x = -0.7 it is at 0.49, well
    // under the shaded sample at 3.3.
    QVERIFY(Near(At(image, Pixel(*plot, 3.3, 1.3)), Qt::white));
    QVERIFY(Near(At(image, Pixel(*plot, -3.3, -1.3)), Qt::white));
    // Dashed: gaps all along the curve.
    const double coverage = CurveCoverage(image, *plot, 0.5, 1.8);
    // The lower limit proves that a curve was drawn at all, the upper one that it has gaps. A
    // solid curve scores above 0.95 in includedBoundaryIsSolid, so the two styles cannot be
    // confused.
    QVERIFY2(coverage > 0.4 && coverage < 0.85, qPrintable(QString::number(coverage)));

    // The same relation through the general-function path shades the same side.
    auto general = NewPlot();
    general->AddGenericFunction(relation.node, kRed);
    const QImage again = Grab(*general);
    Keep(again, QStringLiteral("y-greater-than-x-squared-general"));
    QVERIFY(Near(At(again, Pixel(*general, -0.7, 3.3)), kRedShade));
    QVERIFY(Near(At(again, Pixel(*general, 3.3, 1.3)), Qt::white));
}

// The counterpart of the dashed case: with neither setter called, the function has no shading and
// its curve is unbroken.
void PlotTest::includedBoundaryIsSolid()
{
    auto plot = NewPlot();
    auto *parabola = new GFVerticalParabola(1, 0, 0);
    plot->AddFunction(parabola, kRed);
    const QImage image = Grab(*plot);
    QCOMPARE(plot->ShadingCount(), 0);
    const double coverage = CurveCoverage(image, *plot, 0.5, 1.8);
    QVERIFY2(coverage > 0.95, qPrintable(QString::number(coverage)));
}

void PlotTest::reciprocalShadesEachPieceWithinItsSpan()
{
    auto plot = NewPlot();
    // Set before the function is added, so that adding it leaves the standard view alone.
    plot->boundsEstablished = true;
    ScratchTree relation(QStringLiteral("+GreaterThan(+Literal y, +Dive(+Value 1, +Literal x))"));
    plot->AddGenericFunction(relation.node, kRed);
    const QImage image = Grab(*plot);
    Keep(image, QStringLiteral("y-greater-than-reciprocal"));
    QCOMPARE(plot->ShadingCount(), 1);
    // The curve breaks at x = 0 into one item per branch, while the shading of both pieces counts
    // as one.
    QCOMPARE(plot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 2);
    // Above the right branch and above the left one, not below either.
    QVERIFY(Near(At(image, Pixel(*plot, 2.7, 3.3)), kRedShade));
    QVERIFY(Near(At(image, Pixel(*plot, -2.7, 1.3)), kRedShade));
    // At x = 2.7 the curve is at about 0.37 and at x = -2.7 at about -0.37, so -1.3 and -3.3 are
    // below their branches.
    QVERIFY(Near(At(image, Pixel(*plot, 2.7, -1.3)), Qt::white));
    QVERIFY(Near(At(image, Pixel(*plot, -2.7, -3.3)), Qt::white));
}

void PlotTest::bandShadesTheStripBetweenItsLines()
{
    auto plot = NewPlot();
    // The tree nests the two comparisons, 1 <= (x < 3), so each side of the band carries its own
    // kind of boundary.
    ScratchTree relation(
        QStringLiteral("+LessThanOrEqual(+Value 1, +LessThan(+Literal x, +Value 3))"));
    plot->AddVerticalArea(relation.node, 1, 3, kBlue);
    const QImage image = Grab(*plot);
    Keep(image, QStringLiteral("band-1-to-3"));
    // The blue twin of kRedShade: alpha 25 over white takes the red and green channels from 255
    // down to 230.
    const QColor blueShade(230, 230, 255);
    QVERIFY(Near(At(image, Pixel(*plot, 2.1, 3.3)), blueShade));
    QVERIFY(Near(At(image, Pixel(*plot, 0.4, 3.3)), Qt::white));
    QVERIFY(Near(At(image, Pixel(*plot, 3.6, 3.3)), Qt::white));
    // x = 1 is included (solid), x = 3 is not (dashed).
    const QList<QwtPlotItem *> curves = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
    // itemList keeps items of equal z in the order they were attached, so the line at 1 comes
    // first.
    QCOMPARE(curves.size(), 2);
    QCOMPARE(static_cast<QwtPlotCurve *>(curves[0])->pen().style(), Qt::SolidLine);
    QCOMPARE(static_cast<QwtPlotCurve *>(curves[1])->pen().style(), Qt::DashLine);
}

void PlotTest::ellipseShadesItsInside_data()
{
    // clang-format off
    QTest::addColumn<bool>("inside");
    QTest::newRow("inside shaded") << true;
    QTest::newRow("outside shaded") << false;
    // clang-format on
}

// The two samples lie about 1.14 and 4.53 from the origin, on either side of the circle. Each row
// expects exactly one of them to be shaded, so filling both sides or neither fails too.
void PlotTest::ellipseShadesItsInside()
{
    QFETCH(bool, inside);
    auto plot = NewPlot();
    auto *circle = new GFEllipse(1, 1, 0, 0, 2);
    circle->GraphableFunction::SetShaded(true);
    circle->SetInsideShaded(inside);
    plot->AddFunction(circle, kBlue);
    const QImage image = Grab(*plot);
    const QColor blueShade(230, 230, 255);
    QCOMPARE(Near(At(image, Pixel(*plot, 0.7, 0.9)), blueShade), inside);
    QCOMPARE(Near(At(image, Pixel(*plot, 3.3, 3.1)), blueShade), !inside);
}

void PlotTest::horizontalLineOutsideTheView_data()
{
    // clang-format off
    QTest::addColumn<bool>("greaterSide");
    QTest::addColumn<bool>("shaded");
    QTest::newRow("y < 20 shades everything") << false << true;
    QTest::newRow("y > 20 shades nothing") << true << false;
    // clang-format on
}

void PlotTest::horizontalLineOutsideTheView()
{
    QFETCH(bool, greaterSide);
    QFETCH(bool, shaded);
    auto plot = NewPlot();
    plot->boundsEstablished = true; // the view stays -5..5
    // The line y = 20 lies far above the view, so no boundary is visible and the whole view falls
    // on one side of it. The third argument is true for the row y < 20.
    auto *line = new GFNormalLine(0, 20, !greaterSide);
    line->GraphableFunction::SetShaded(true);
    plot->AddFunction(line, kRed);
    const QImage image = Grab(*plot);
    // When no visible point satisfies the relation, no shading item is expected at all, not merely
    // an invisible one.
    QCOMPARE(plot->ShadingCount(), shaded ? 1 : 0);
    QCOMPARE(Near(At(image, Pixel(*plot, 3.3, 3.3)), kRedShade), shaded);
    // With the sample before it, this checks opposite corners of the view, so shading only part of
    // it would fail.
    QCOMPARE(Near(At(image, Pixel(*plot, -3.3, -3.3)), kRedShade), shaded);
}

void PlotTest::numberLineForAtMostTwo()
{
    auto plot = NewPlot();
    // The mode is set before ApplyBounds so that the bounds are applied with it already on.
    plot->numberLineMode = true;
    plot->ApplyBounds();
    ScratchTree relation(QStringLiteral("+LessThanOrEqual(+Literal x, +Value 2)"));
    plot->AddNumberLinePoint(relation.node, 2, kRed);
    const QImage image = Grab(*plot);
    Keep(image, QStringLiteral("number-line-at-most-2"));
    QVERIFY(!plot->yAxisVisible);
    // The 3-pixel line reaches only one pixel above and below its centre, so red at 3 pixels off
    // can come only from the disc. The ray is sampled every 10 columns and stops 7 pixels short of
    // the centre, to keep the disc from standing in for it.
    const QPoint disc = Pixel(*plot, 2, 0);
    // A filled disc at 2 (above and below the 3-pixel line too) ...
    QVERIFY(Near(At(image, disc), kRed, 40));
    QVERIFY(Near(At(image, disc + QPoint(0, -3)), kRed, 60));
    QVERIFY(Near(At(image, disc + QPoint(0, 3)), kRed, 60));
    // ... a ray from the left end up to it ...
    for (int column = 14; column < disc.x() - 7; column += 10)
        QVERIFY2(Near(At(image, QPoint(column, disc.y())), kRed, 40),
                 qPrintable(QString::number(column)));
    // ... and only the black axis to the right of it.
    QCOMPARE(At(image, disc + QPoint(30, 0)), QColor(Qt::black));
    // No vertical axis in number-line mode.
    QVERIFY(!Near(At(image, Pixel(*plot, 0, 2.5)), Qt::black, 40));
}

void PlotTest::numberLinePointsKeepTheirOrder()
{
    auto plot = NewPlot();
    plot->numberLineMode = true;
    ScratchTree less(QStringLiteral("+LessThan(+Literal x, +Value 3)"));
    ScratchTree equal(QStringLiteral("+Equal(+Literal x, +Value 1)"));
    plot->AddNumberLinePoint(less.node, 3, kRed);
    plot->AddNumberLinePoint(equal.node, 1, kBlue);
    // Added after the disc at 1, this ray runs left from 2 and passes over that disc, so the check
    // at x = 1 looks 3 pixels above the middle.
    plot->AddNumberLinePoint(less.node, 2, kRed);
    plot->AddNumberLinePoint(equal.node, 2, kBlue);
    const QImage image = Grab(*plot);
    Keep(image, QStringLiteral("number-line-points"));
    // x = 1 is a blue disc (the red rays of the later points cross its
    // middle); x < 3 an open circle, white inside, and nothing right of it.
    QVERIFY(Near(At(image, Pixel(*plot, 1, 0) + QPoint(0, -3)), kBlue, 60));
    QCOMPARE(At(image, Pixel(*plot, 3, 0)), QColor(Qt::white));
    QCOMPARE(At(image, Pixel(*plot, 3, 0) + QPoint(20, 0)), QColor(Qt::black));
}

void PlotTest::repaintsDoNotPileUpCurves()
{
    auto plot = NewPlot();
    auto *parabola = new GFVerticalParabola(1, 0, 0);
    parabola->GraphableFunction::SetShaded(true);
    plot->AddFunction(parabola, kRed);
    plot->AddFunction(new GFNormalLine(1, 1, false), kBlue);
    Grab(*plot);
    // The baseline is taken after a first repaint, because the function curves are attached while
    // repainting.
    const int items = plot->itemList().size();
    QCOMPARE(plot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 2);
    // Each grab paints the widget again. If a repaint left its previous curves attached, the item
    // count would grow with every pass.
    for (int i = 0; i < 1000; ++i)
        plot->grab();
    QCOMPARE(plot->itemList().size(), items);
    QCOMPARE(plot->ShadingCount(), 1);
}

namespace {

// Lists the titles of the attached curves in drawing order, which tells the tests both how many
// there are and of which kind. A curve without a title gives an empty string, not a missing entry.
QStringList CurveTitles(const Plot &plot)
{
    QStringList titles;
    for (QwtPlotItem *item : plot.itemList(QwtPlotItem::Rtti_PlotCurve))
        titles << item->title().text();
    return titles;
}

} // namespace

void PlotTest::segmentViewDrawsTheLineThroughBothPoints()
{
    auto plot = NewPlot();
    // The arguments go x, x, y, y, then the midpoint: the ends are (-2, -1) and (4, 3), halfway
    // between them (1, 1).
    plot->ShowSegmentWithMidpoint(-2, 4, -1, 3, 1, 1, kBlue);
    QVERIFY(plot->boundsEstablished);
    // The view gets one unit of room on each side of the segment: -2 - 1 = -3 and 4 + 1 = 5.
    QCOMPARE(plot->xMin, -3.0);
    QCOMPARE(plot->xMax, 5.0);
    const QImage image = Grab(*plot);
    Keep(image, QStringLiteral("segment"));
    // The list holds one empty title, so exactly one untitled curve is attached; the dots are not
    // curves.
    QCOMPARE(CurveTitles(*plot), QStringList{QString()});
    // The line runs on beyond both points; each point has its black dot.
    QVERIFY(Near(At(image, Pixel(*plot, -2.75, -1.5)), kBlue, 60));
    for (const QPointF &p : {QPointF(-2, -1), QPointF(4, 3), QPointF(1, 1)})
        QCOMPARE(At(image, Pixel(*plot, p.x(), p.y())), QColor(Qt::black));
}

void PlotTest::segmentOfOnePointIsADot()
{
    auto plot = NewPlot();
    // Both x are 2 and both y are 3, so the ends coincide and give no direction for a line.
    plot->ShowSegment(2, 2, 3, 3, kRed);
    QCOMPARE(CurveTitles(*plot), QStringList{QStringLiteral("Curve")});
    Grab(*plot);
    // The repaint neither drops the dot's curve nor adds a second one.
    QCOMPARE(CurveTitles(*plot), QStringList{QStringLiteral("Curve")});
}

void PlotTest::rationalFunctionWithoutHorizontalAsymptote()
{
    auto plot = NewPlot();
    // This is y = x^2 / (x - 1), with a vertical asymptote at 1. The numerator has the higher
    // degree, so there is no horizontal one.
    ScratchTree relation(QStringLiteral(
        "+Equal(+Literal y, +Dive(+Power(+Literal x, +Value 2), +Plus(+Literal x, -Value 1)))"));
    const double asymptotes[] = {1, Plot::kNoAsymptote};
    plot->AddRationalFunction(relation.node, asymptotes, 2, Plot::kNoAsymptote, kBlue);
    // The asymptote is attached at once, while the pieces of the curve appear only with the
    // repaint in Grab.
    QCOMPARE(CurveTitles(*plot), QStringList{QStringLiteral("VLine")});
    const QImage image = Grab(*plot);
    Keep(image, QStringLiteral("rational"));
    // The asymptote, the two pieces of the curve.
    QCOMPARE(CurveTitles(*plot).size(), 3);
    // A value after kNoAsymptote draws nothing, so the count stays at 3 although 4 would be a
    // valid position.
    const double none[] = {Plot::kNoAsymptote, 4};
    plot->DrawAsymptotes(none, 2, Plot::kNoAsymptote, kBlue);
    QCOMPARE(CurveTitles(*plot).size(), 3);
}

void PlotTest::curvesDrawnOutsideARepaintStayUntilCleared()
{
    auto plot = NewPlot();
    plot->AddFunction(new GFNormalLine(1, 1, false), kBlue);
    plot->DrawLine(-1, 2, kRed);
    const double asymptotes[] = {2, Plot::kNoAsymptote};
    plot->DrawAsymptotes(asymptotes, 2, 1, kRed);
    Grab(*plot);
    Grab(*plot);
    // The kept line, two asymptotes, and the one curve of the latest repaint.
    QCOMPARE(plot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 4);
    plot->Clear();
    QCOMPARE(plot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 0);
    Grab(*plot);
    // Clear also forgets the function itself, otherwise this repaint would bring its curve back.
    QCOMPARE(plot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 0);
}

void PlotTest::functionsAddedAfterTheFirstRepaintKeepTheView()
{
    auto plot = NewPlot();
    plot->AddFunction(new GFNormalLine(0, 8, false), kRed);
    // Before the first repaint, adding a function still stretches the view: the line at 8 needs
    // one unit of room above it.
    QCOMPARE(plot->yMax, 9.0);
    Grab(*plot);
    QVERIFY(plot->boundsEstablished);
    plot->AddFunction(new GFNormalLine(0, 40, false), kBlue);
    // Grab has fixed the bounds, so the line at 40 stays out of view instead of squeezing what is
    // already shown.
    QCOMPARE(plot->yMax, 9.0);
}

void PlotTest::widgetStaysSquare()
{
    Plot plot(QStringLiteral("y"), QStringLiteral("x"), nullptr, 200, 200);
    plot.show();
    plot.resize(600, 400);
    // Lets pending resize events be handled before the size is read; the smaller side, 400, wins.
    QCoreApplication::processEvents();
    QCOMPARE(plot.size(), QSize(400, 400));
    QCOMPARE(plot.heightForWidth(350), 350);
    QCOMPARE(plot.sizeHint().width(), plot.sizeHint().height());
}

void PlotTest::printingDrawsThePlotInAFrame()
{
    auto plot = NewPlot();
    auto *parabola = new GFVerticalParabola(1, 0, 0);
    parabola->GraphableFunction::SetShaded(true);
    plot->AddFunction(parabola, kRed);
    const QImage screen = Grab(*plot);
    QImage page(600, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the page is saved and read.
        QPainter painter(&page);
        plot->printLeft = 20;
        plot->printTop = 30;
        plot->PrintTo(&painter);
    }
    Keep(page, QStringLiteral("printed"));
    // PrintTo resets both margins to 0, so they have to be set again before each printing.
    QCOMPARE(plot->printTop, 0);
    QCOMPARE(plot->printLeft, 0);
    // The picture starts 10 pixels below printTop, at 40 and not 30, and directly at printLeft.
    const QPoint offset(20, 40);
    // The frame's corner, and the picture at the offset as on screen.
    QCOMPARE(page.pixelColor(offset), QColor(Qt::black));
    for (const QPointF &p : {QPointF(-0.7, 3.3), QPointF(3.3, 1.3), QPointF(2.5, 0)}) {
        // Printing keeps the screen's scale, so one canvas pixel serves both images once the
        // offset is added. The three points cover shading, plain canvas and the axis.
        const QPoint at = Pixel(*plot, p.x(), p.y());
        QVERIFY2(Near(page.pixelColor(at + offset), screen.pixelColor(at), 12),
                 qPrintable(page.pixelColor(at + offset).name() + screen.pixelColor(at).name()));
    }
}

// Creates the application object that widgets need and runs the slots. The moc include that
// follows is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(PlotTest)
#include "tst_plot.moc"
