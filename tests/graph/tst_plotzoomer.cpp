// Zooming the plot: square limited views, the zoom stack behind Zoom In and Zoom Out, dragging a
// square.
#include "graph/Plot.h"
#include "graph/PlotZoomer.h"
#include "graph/ZoomRects.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Exercises zooming at three levels: the functions LimitZoomRect and SquareZoomRect on plain
// rectangles and points, the Plot calls that move through the zoom stack, and mouse gestures sent
// to the canvas. The helper calls ApplyBounds before handing out a plot, so that the stack already
// has the view -5..5 as its base. The gesture tests show the plot first, then press, move and
// release in that order, and judge the outcome by the plot's bounds or by grabbed images.
std::unique_ptr<Plot> NewPlot()
{
    auto plot = std::make_unique<Plot>(QStringLiteral("y"), QStringLiteral("x"), nullptr, 450, 450);
    plot->ApplyBounds();
    return plot;
}

// A move with the left button held (QTest's own move only moves the cursor).
void DragTo(QWidget *widget, const QPoint &pos)
{
    // A move is not caused by a button, so the button argument is NoButton and the held left
    // button goes into the button state. sendEvent delivers before it returns, which keeps
    // successive moves in order.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QRectF BoundsOf(const Plot &plot)
{
    return QRectF(plot.xMin, plot.yMin, plot.xMax - plot.xMin, plot.yMax - plot.yMin);
}

} // namespace

class PlotZoomerTest : public QObject
{
    Q_OBJECT

private slots:
    void limitZoomRect_data();
    void limitZoomRect();
    void squareZoomRect_data();
    void squareZoomRect();
    void zoomInOutAndBack();
    void zoomInAtTheTopShrinksTheView();
    void resetReturnsToTheFirstBase();
    void zoomInStopsAtTheSmallestView();
    void numberLineStaysOnTheMiddleRow();
    void dragZoomsToTheSquare();
    void clickDoesNotZoom();
    void rubberBandShowsTheSquare();
};

void PlotZoomerTest::limitZoomRect_data()
{
    // clang-format off
    QTest::addColumn<QRectF>("given");
    QTest::addColumn<QRectF>("limited");
    // The longer side wins: 10 by 2 about the centre (4, 0) becomes 10 by 10, so y runs from -5 to
    // 5.
    QTest::newRow("wide becomes square about its centre")
        << QRectF(-1, -1, 10, 2) << QRectF(-1, -5, 10, 10);
    QTest::newRow("square stays") << QRectF(-5, -5, 10, 10) << QRectF(-5, -5, 10, 10);
    QTest::newRow("cut to the limiting box")
        << QRectF(-1e6, -1e6, 2e6, 2e6) << QRectF(-250000, -250000, 500000, 500000);
    QTest::newRow("widened to the smallest view")
        << QRectF(1, 1, 1e-9, 1e-9) << QRectF(1 - 2.5e-8, 1 - 2.5e-8, 5e-8, 5e-8);
    // Squaring gives a side of 20000 about y = 0. The box ends at x = 250000, which leaves a width
    // of 10000, and the height then shrinks to match: -5000..5000.
    QTest::newRow("half outside the box: square again with the smaller side")
        << QRectF(240000, -10, 20000, 20) << QRectF(240000, -5000, 10000, 10000);
    // clang-format on
}

void PlotZoomerTest::limitZoomRect()
{
    QFETCH(QRectF, given);
    QFETCH(QRectF, limited);
    const QRectF r = LimitZoomRect(given);
    // qFuzzyCompare is relative and fails for values near 0. Adding 1e9 to both positions turns it
    // into an absolute tolerance of about 0.001, while the sizes, never 0 in these rows, are
    // compared relatively.
    QVERIFY2(qFuzzyCompare(r.x() + 1e9, limited.x() + 1e9) &&
                 qFuzzyCompare(r.y() + 1e9, limited.y() + 1e9) &&
                 qFuzzyCompare(r.width(), limited.width()) &&
                 qFuzzyCompare(r.height(), limited.height()),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(r.x(), 0, 'g', 12)
                            .arg(r.y(), 0, 'g', 12)
                            .arg(r.width(), 0, 'g', 12)
                            .arg(r.height(), 0, 'g', 12)));
}

void PlotZoomerTest::squareZoomRect_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<QRect>("square");
    // The longer of the two distances, 60 across against 20 down, sets the side. A QRect built
    // from two points includes both corners, so expected squares are written as corner points and
    // not as sizes.
    QTest::newRow("down and right")
        << QPoint(100, 100) << QPoint(160, 120) << QRect(QPoint(100, 100), QPoint(160, 160));
    // Dragging backwards keeps the press point as the bottom right corner: the longer distance is
    // 50, so the square runs from (50, 50) to (100, 100).
    QTest::newRow("up and left") << QPoint(100, 100) << QPoint(80, 50)
                                 << QRect(QPoint(50, 50), QPoint(100, 100));
    // The side of 10 is kept and the square moves: columns 2..12 shift right by 3 to start at 5.
    QTest::newRow("kept off the left edge")
        << QPoint(2, 40) << QPoint(12, 45) << QRect(QPoint(5, 40), QPoint(15, 50));
    QTest::newRow("kept off the bottom edge")
        << QPoint(300, 440) << QPoint(320, 450) << QRect(QPoint(300, 435), QPoint(320, 455));
    // clang-format on
}

void PlotZoomerTest::squareZoomRect()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(QRect, square);
    QCOMPARE(SquareZoomRect(start, end, QSize(450, 450)), square);
}

void PlotZoomerTest::zoomInOutAndBack()
{
    auto plot = NewPlot();
    // The spy is attached after NewPlot has applied the first bounds, so the counts below cover
    // only the zoom calls made here.
    QSignalSpy zoomed(plot.get(), &Plot::zoomed);
    plot->zoomOut();
    QCOMPARE(BoundsOf(*plot), QRectF(-7, -7, 14, 14));
    QCOMPARE(zoomed.count(), 1);
    // Zoom In steps forward to the view zoomed out of.
    plot->zoomIn();
    QCOMPARE(BoundsOf(*plot), QRectF(-5, -5, 10, 10));
    // Stepping forward adds no entry: the stack holds the widened view -7..7 and the view -5..5
    // above it.
    QCOMPARE(plot->Zoomer()->zoomStack().count(), 2);
    plot->zoomIn();
    // Nothing lies above -5..5 any more, so this call makes a new view, with the side cut from 10
    // to 6 about the same centre.
    QCOMPARE(BoundsOf(*plot), QRectF(-3, -3, 6, 6));
    plot->zoomOut();
    // Two steps back pass through -5..5 and end at -7..7. With one signal for each call that makes
    // five in total.
    plot->zoomOut();
    QCOMPARE(BoundsOf(*plot), QRectF(-7, -7, 14, 14));
    QCOMPARE(zoomed.count(), 5);
}

void PlotZoomerTest::zoomInAtTheTopShrinksTheView()
{
    auto plot = NewPlot();
    plot->zoomIn();
    QCOMPARE(BoundsOf(*plot), QRectF(-3, -3, 6, 6));
    const QRectF view = plot->ViewRect();
    QVERIFY(view.left() <= -3 && view.right() >= 3 && view.width() < 6.5);
}

void PlotZoomerTest::resetReturnsToTheFirstBase()
{
    auto plot = NewPlot();
    plot->xMin = plot->yMin = -20;
    plot->xMax = plot->yMax = 20;
    plot->ApplyBounds();
    plot->zoomIn();
    plot->zoomIn();
    // Both the zoomed-in views and the later base of -20..20 are dropped. The plot returns to the
    // base set when NewPlot first applied its bounds.
    plot->ResetZoomBase();
    QCOMPARE(BoundsOf(*plot), QRectF(-5, -5, 10, 10));
    QCOMPARE(plot->Zoomer()->zoomStack().count(), 1);
}

void PlotZoomerTest::zoomInStopsAtTheSmallestView()
{
    auto plot = NewPlot();
    plot->xMin = plot->yMin = 1;
    // A side of 4e-8 is already below the smallest view of 5e-8 that the limitZoomRect rows
    // expect, so there is no room left to zoom in.
    plot->xMax = plot->yMax = 1 + 4e-8;
    plot->ApplyBounds();
    QVERIFY(!plot->Zoomer()->CanZoomIn());
    // Taken after ApplyBounds, since that call may itself adjust so small a view; the test is only
    // about zoomIn changing nothing.
    const QRectF before = BoundsOf(*plot);
    plot->zoomIn();
    QCOMPARE(BoundsOf(*plot), before);
    QVERIFY(plot->Zoomer()->CanZoomOut());
}

void PlotZoomerTest::numberLineStaysOnTheMiddleRow()
{
    auto plot = NewPlot();
    plot->numberLineMode = true;
    // The height of 4 is kept but centred on y = 0, so 6..10 becomes -2..2, while x keeps its
    // 2..6.
    plot->PlotZoomed(QRectF(2, 6, 4, 4));
    QCOMPARE(BoundsOf(*plot), QRectF(2, -2, 4, 4));
}

void PlotZoomerTest::dragZoomsToTheSquare()
{
    auto plot = NewPlot();
    plot->show();
    QWidget *canvas = plot->canvas();
    // The pixel positions are converted before the drag, because zooming replaces the scales they
    // refer to. Row 100 is the upper edge of the square and so gives the expected yMax.
    const double left = plot->invTransform(QwtPlot::xBottom, 100);
    const double right = plot->invTransform(QwtPlot::xBottom, 160);
    const double top = plot->invTransform(QwtPlot::yLeft, 100);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    DragTo(canvas, QPoint(130, 110));
    DragTo(canvas, QPoint(160, 120));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(160, 120));
    // The square from the press point: 60 pixels each way.
    QVERIFY2(std::fabs(plot->xMin - left) < 1e-9 && std::fabs(plot->xMax - right) < 1e-9,
             qPrintable(QStringLiteral("%1 %2").arg(plot->xMin).arg(plot->xMax)));
    QVERIFY(std::fabs(plot->yMax - top) < 1e-9);
    QVERIFY(std::fabs((plot->yMax - plot->yMin) - (plot->xMax - plot->xMin)) < 1e-9);
}

void PlotZoomerTest::clickDoesNotZoom()
{
    auto plot = NewPlot();
    plot->show();
    // Press and release at one point span no square. The other two buttons are tried as well,
    // since none of the three may change the view.
    QTest::mouseClick(plot->canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseClick(plot->canvas(), Qt::RightButton, Qt::NoModifier, QPoint(200, 200));
    QTest::mouseClick(plot->canvas(), Qt::MiddleButton, Qt::NoModifier, QPoint(200, 200));
    QCOMPARE(BoundsOf(*plot), QRectF(-5, -5, 10, 10));
}

void PlotZoomerTest::rubberBandShowsTheSquare()
{
    auto plot = NewPlot();
    plot->show();
    QWidget *canvas = plot->canvas();
    // The reference image has to be taken before the press, while no band is drawn; the two grabs
    // are then compared pixel by pixel.
    const QImage before = plot->grab().toImage();
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    DragTo(canvas, QPoint(160, 120));
    QCoreApplication::processEvents();
    const QImage during = plot->grab().toImage();
    const QString folder = qEnvironmentVariable("QUELVAR_GRAB_DIR");
    // Saving the image is optional and its result is not checked, so the environment variable has
    // no effect on whether the test passes.
    if (!folder.isEmpty())
        during.save(folder + QStringLiteral("/rubber-band.png"));
    // The band runs down to row 160, below the pointer: a square, not the
    // dragged rectangle.
    int changed = 0;
    // Samples the ten columns 105, 110 up to 150, clear of the band's corners. A column counts
    // once if any pixel in rows 158 to 163 changed, which leaves room for the line's exact row and
    // width.
    for (int x = 105; x < 155; x += 5) {
        bool edge = false;
        for (int y = 158; y <= 163; ++y)
            edge = edge || during.pixel(x, y) != before.pixel(x, y);
        changed += edge;
    }
    // Two of the ten columns may miss the band, so a line with gaps still passes.
    QVERIFY2(changed >= 8, qPrintable(QString::number(changed)));
    // Ends the gesture before the plot is destroyed.
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(160, 120));
}

QTEST_MAIN(PlotZoomerTest)
#include "tst_plotzoomer.moc"
