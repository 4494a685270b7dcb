// The square, zoomable plot of the graph window: construction, content, repaint order, printing.
#include "graph/Plot.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "graph/GFGenericFunction.h"
#include "graph/GFHorizontalArea.h"
#include "graph/GFNormalLine.h"
#include "graph/GFVerticalArea.h"
#include "graph/GFVerticalLine.h"
#include "graph/NodeEvaluator.h"
#include "graph/PlotZoomer.h"
#include "graph/ShadePattern.h"
#include "graph/ZoomRects.h"

#include <qwt_painter.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
// The layout header's default argument is written the way Qt 5.15 deprecates.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <qwt_plot_layout.h>
#pragma GCC diagnostic pop
#include <qwt_plot_renderer.h>
#include <qwt_scale_map.h>

#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QTransform>

#include <algorithm>
#include <cmath>

// Keeps functions and asymptotes as lasting content and derives from them, at every canvas paint,
// the shadings and curves for the current view. AddFunction and DrawAsymptotes fill the lists,
// RebuildShapes turns them into shapes, and drawItems paints in layers: background, shadings,
// grid, axes, curves, ticks, marked points. Since drawItems is const, RebuildShapes has to run
// before it, in drawCanvas for the screen and in PrintTo for printing. A zoom changes the ranges,
// and the replot after it rebuilds the shapes to match.
Plot::Plot(const QString &verticalName, const QString &horizontalName, QWidget *parent, int width,
           int height)
    : QwtPlot(parent), verticalName(verticalName), horizontalName(horizontalName)
{
    // The canvas fills the widget: no frame, no margins, no axis widgets.
    setContentsMargins(0, 0, 0, 0);
    plotLayout()->setCanvasMargin(0);
    plotLayout()->setAlignCanvasToScales(true);
    auto *plotCanvas = qobject_cast<QwtPlotCanvas *>(canvas());
    if (plotCanvas) {
        plotCanvas->setFrameStyle(QFrame::NoFrame);
        plotCanvas->setLineWidth(0);
        // Every paint runs the repaint pass; nothing is served from a cache.
        plotCanvas->setPaintAttribute(QwtPlotCanvas::BackingStore, false);
    }

    // Split polylines restart their dash pattern every few points, which
    // draws the dashed boundaries of strict inequalities as solid lines
    // where the curve is flat.
    QwtPainter::setPolylineSplitting(false);

    grid = new QwtPlotGrid;
    grid->setPen(QPen(QBrush(Qt::black), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    grid->enableXMin(false);
    grid->enableYMin(false);
    grid->setAxes(QwtPlot::xBottom, QwtPlot::yLeft);
    grid->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    grid->attach(this);

    zoomer = new PlotZoomer(canvas());
    // PlotZoomed copies the reported view into the plot's own ranges.
    connect(zoomer, &QwtPlotZoomer::zoomed, this, &Plot::PlotZoomed);

    const int table[kColourCount][3] = {
        {255, 0, 0},     {0, 200, 0},   {0, 0, 255},  {255, 0, 255}, {160, 160, 164},
        {0, 255, 255},   {128, 0, 0},   {0, 128, 0},  {0, 0, 128},   {128, 0, 128},
        {128, 128, 128}, {0, 128, 128}, {128, 128, 0}};
    for (int i = 0; i < kColourCount; ++i)
        colours[i] = QColor(table[i][0], table[i][1], table[i][2]);

    setMinimumSize(width, height);
    resize(width, height);
    // Gives the canvas its size now, before UpdateAxes below fits the ticks to its pixels.
    updateLayout();

    setCanvasBackground(QColor(255, 255, 255, 255));
    // setPen above set major and minor lines alike; with the minor ones off, this solid grey is
    // what shows.
    grid->setMajorPen(QPen(QColor(150, 150, 150), 0, Qt::SolidLine));
    canvas()->setFocusPolicy(Qt::NoFocus);

    Clear();
    grid->enableX(true);
    grid->enableY(true);
    UpdateXAxisVisible();
    UpdateYAxisVisible();
    UpdateAxes();
    replot();
}

Plot::~Plot()
{
    // The attached items (grid, curves) go with the plot; the shadings and
    // functions with their lists.
    shadings.clear();
    functions.clear();
}

void Plot::AddFunction(GraphableFunction *f, const QColor &colour)
{
    if (!f)
        return;
    // The new function takes part in the range only until boundsEstablished is set, by the first
    // repaint or by a segment view. Later additions leave the view as it is.
    if (!boundsEstablished)
        IncludeFunctionRange(f);
    // The entry owns f from here on, so callers pass a heap object and must not delete it.
    functions.push_back({std::unique_ptr<GraphableFunction>(f), colour});
}

void Plot::AddGenericFunction(const Node_Object *relation, const QColor &colour)
{
    if (!relation)
        return;
    // The evaluator works on a clone, so the relation may change or go away after this call.
    auto *f = new GFGenericFunction(new NodeEvaluator(relation->CloneSubtree(), horizontalName));
    const int type = relation->type;
    // An equation stays a bare curve, while the other relation types shade one side. So y < 2x
    // comes out shaded on the lesser side without its boundary, and y = 2x unshaded with the
    // boundary included.
    f->SetShaded(relation->Category() == NodeCategory::Relation && type != NodeType::Equal);
    f->SetRegionGreaterSide(type != NodeType::LessThan && type != NodeType::LessThanOrEqual);
    f->SetBoundaryIncluded(type == NodeType::Equal || type == NodeType::LessThanOrEqual ||
                           type == NodeType::GreaterThanOrEqual);
    AddFunction(f, colour);
}

namespace {

// A double inequality is nested: in 1 ≤ x < 4 the outer node is the ≤ and decides about the lower
// bound, which is included here. A null relation counts as strict.
bool LowerBoundIncluded(const Node_Object *relation)
{
    return relation && relation->type == NodeType::LessThanOrEqual;
}

// The upper bound hangs on the last child, the inner relation: for 1 ≤ x < 4 that is the <, so the
// bound 4 is left out. A missing child counts as strict.
bool UpperBoundIncluded(const Node_Object *relation)
{
    return relation && relation->lastChild &&
           relation->lastChild->type == NodeType::LessThanOrEqual;
}

} // namespace

void Plot::AddHorizontalArea(const Node_Object *relation, double lo, double hi,
                             const QColor &colour)
{
    AddFunction(
        new GFHorizontalArea(lo, hi, LowerBoundIncluded(relation), UpperBoundIncluded(relation)),
        colour);
}

void Plot::AddVerticalArea(const Node_Object *relation, double lo, double hi, const QColor &colour)
{
    AddFunction(
        new GFVerticalArea(lo, hi, LowerBoundIncluded(relation), UpperBoundIncluded(relation)),
        colour);
}

void Plot::AddRationalFunction(const Node_Object *relation, const double *verticalAsymptotes,
                               int count, double horizontalAsymptote, const QColor &colour)
{
    // Curve and asymptotes go into separate lists, both redrawn by RebuildShapes and both emptied
    // by Clear.
    AddGenericFunction(relation, colour);
    DrawAsymptotes(verticalAsymptotes, count, horizontalAsymptote, colour);
}

void Plot::DrawLine(double m, double b, const QColor &colour)
{
    GFNormalLine line(m, b, false);
    // No list is passed here, whereas RebuildShapes passes repaintCurves to collect the curves it
    // must replace on its next pass.
    ShadeAndDrawFunction(&line, colour, nullptr);
}

void Plot::DrawVerticalLine(double c, const QColor &colour)
{
    GFVerticalLine line(c, false);
    ShadeAndDrawFunction(&line, colour, nullptr);
}

// The plot owns the returned curve once it is attached. A caller that keeps the pointer must drop
// it before Clear, which deletes the attached curves.
QwtPlotCurve *Plot::AttachClippedCurve(const QString &title, const PointList &ends, const QPen &pen)
{
    PointList points = ends;
    CrossingList crossings;
    ClipToRect(points, false, SamplingRect(), crossings);
    auto *curve = new QwtPlotCurve(title);
    curve->setStyle(QwtPlotCurve::Lines);
    curve->setPen(pen);
    curve->setSamples(QVector<QPointF>(points.begin(), points.end()));
    curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    curve->attach(this);
    return curve;
}

void Plot::DrawAsymptotes(const double *xs, int count, double y, const QColor &colour)
{
    // Kept until Clear and drawn again by every repaint across the view of
    // that moment: lines cut to the view of this call alone would end short
    // once the window is laid out, resized or zoomed.
    AsymptoteEntry entry;
    entry.horizontal = y;
    entry.colour = colour;
    // The list ends at count or at the first kNoAsymptote, whichever comes first; a null xs gives
    // no vertical lines.
    for (int i = 0; xs && i < count && xs[i] != kNoAsymptote; ++i)
        entry.verticals.push_back(xs[i]);
    // These curves land in repaintCurves, so the next RebuildShapes replaces them instead of
    // drawing a second set on top.
    AttachAsymptoteCurves(entry);
    asymptotes.push_back(std::move(entry));
}

void Plot::AttachAsymptoteCurves(const AsymptoteEntry &entry)
{
    const QRectF r = SamplingRect();
    const QPen pen(QBrush(entry.colour), 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    if (entry.horizontal != kNoAsymptote)
        repaintCurves.push_back(AttachClippedCurve(
            QStringLiteral("HLine"),
            {QPointF(r.left(), entry.horizontal), QPointF(r.right(), entry.horizontal)}, pen));
    for (double x : entry.verticals)
        repaintCurves.push_back(AttachClippedCurve(
            QStringLiteral("VLine"), {QPointF(x, r.top()), QPointF(x, r.bottom())}, pen));
}

void Plot::ShowSegmentView(double x1, double x2, double y1, double y2, const QColor &colour)
{
    Clear();
    DetachMarkers();
    ClearPoints();
    UpdateXAxisVisible();
    UpdateYAxisVisible();
    // Bounds that are already established stay, so a later segment appears in the range at hand.
    if (!boundsEstablished) {
        FitBounds(x1, x2, y1, y2);
        boundsEstablished = true;
    }
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // Level and upright segments are split off because dy / dx needs a nonzero dx, and two equal
    // points draw no line at all. From (1, 2) to (3, 6) the slope is 4 / 2 = 2 and the intercept 2
    // - 2 * 1 = 0.
    if (dy == 0 && dx != 0)
        DrawLine(0, (y1 + y2) / 2, colour);
    else if (dx == 0 && dy != 0)
        DrawVerticalLine((x1 + x2) / 2, colour);
    else if (dx != 0 && dy != 0)
        DrawLine(dy / dx, y1 - (dy / dx) * x1, colour);
    AddMarkPoint(x1, y1);
    AddMarkPoint(x2, y2);
}

void Plot::ShowSegment(double x1, double x2, double y1, double y2, const QColor &colour)
{
    // NaN in both coordinates means that no midpoint is marked.
    ShowSegmentWithMidpoint(x1, x2, y1, y2, std::nan(""), std::nan(""), colour);
}

void Plot::ShowSegmentWithMidpoint(double x1, double x2, double y1, double y2, double mx, double my,
                                   const QColor &colour)
{
    ShowSegmentView(x1, x2, y1, y2, colour);
    if (!std::isnan(mx) || !std::isnan(my))
        AddMarkPoint(mx, my);
    if (x1 == x2 && y1 == y2) {
        // Both points at one place: a dot instead of a line.
        AttachClippedCurve(QStringLiteral("Curve"), {QPointF(x1, y1), QPointF(x2, y2)},
                           QPen(QBrush(colour), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        canvas()->update();
    }
    replot();
}

// Empties the content but leaves markers, ranges and boundsEstablished alone, so what is added
// next keeps the current view.
void Plot::Clear()
{
    shadings.clear();
    functions.clear();
    asymptotes.clear();
    // These are plain pointers to attached curves, which the next line deletes. Left in the list,
    // they would be deleted a second time by RebuildShapes.
    repaintCurves.clear();
    detachItems(QwtPlotItem::Rtti_PlotCurve, true);
}

void Plot::DetachMarkers()
{
    // The second argument has the plot delete the markers as well as detach them.
    detachItems(QwtPlotItem::Rtti_PlotMarker, true);
}

void Plot::SetLabelColours(const QColor &box, const QColor &shadow)
{
    labelBox = box;
    labelShadow = shadow;
}

QSize Plot::sizeHint() const
{
    const QSize hint = QwtPlot::sizeHint();
    // The smaller side wins: a hint of 400 by 300 becomes 300 by 300.
    const int side = std::min(hint.width(), hint.height());
    return QSize(side, side);
}

QSize Plot::minimumSizeHint() const
{
    const QSize hint = QwtPlot::minimumSizeHint();
    const int side = std::min(hint.width(), hint.height());
    return QSize(side, side);
}

int Plot::heightForWidth(int w) const
{
    return w;
}

void Plot::resizeEvent(QResizeEvent *e)
{
    const QSize size = e->size();
    if (size.width() == size.height()) {
        QwtPlot::resizeEvent(e);
        // The ticks fall on whole pixels of the new size.
        UpdateAxes();
    }
    // A size of 500 by 300 is answered with a resize to 300 by 300, whose own event has equal
    // sides and takes the branch above. The base class and UpdateAxes thus see square sizes alone.
    const int side = std::min(size.width(), size.height());
    resize(side, side);
}

void Plot::drawCanvas(QPainter *painter)
{
    // The drawing below is const: everything it shows is built here first.
    RebuildShapes();
    QwtPlot::drawCanvas(painter);
}

// Runs within every canvas paint, so a replot from in here would bring on paint after paint.
void Plot::RebuildShapes()
{
    shadings.clear();
    // Curves of the previous pass would otherwise pile up under the new ones.
    for (QwtPlotCurve *curve : repaintCurves)
        delete curve;
    // Deleting a curve also detaches it from the plot, so just the stale pointers are left to drop
    // before the loops below refill the list.
    repaintCurves.clear();
    UpdateXAxisVisible();
    UpdateYAxisVisible();
    for (const FunctionEntry &entry : functions)
        ShadeAndDrawFunction(entry.function.get(), entry.colour, &repaintCurves);
    for (const AsymptoteEntry &entry : asymptotes)
        AttachAsymptoteCurves(entry);
    // From now on AddFunction no longer lets a new function change the range.
    boundsEstablished = true;
}

namespace {

// The affine map from the pixels of one scale map to those of another over
// the same scale interval.
void PixelMapping(const QwtScaleMap &from, const QwtScaleMap &to, double &scale, double &offset)
{
    // Two points fix the map: if the interval's ends lie at pixels 10 and 210 in one map and at 50
    // and 450 in the other, scale is 400 / 200 = 2 and offset 50 - 2 * 10 = 30.
    const double a1 = from.transform(from.s1()), a2 = from.transform(from.s2());
    const double b1 = to.transform(from.s1()), b2 = to.transform(from.s2());
    // An interval of no pixel width would divide by zero; scale 1 leaves a plain shift.
    scale = a2 != a1 ? (b2 - b1) / (a2 - a1) : 1;
    offset = b1 - scale * a1;
}

} // namespace

void Plot::drawItems(QPainter *painter, const QRectF &canvasRect,
                     const QwtScaleMap maps[axisCnt]) const
{
    // Shadings, axes, ticks and annotations are laid out in the widget's own
    // pixels; a renderer that draws the plot into another rectangle gets
    // them mapped onto its maps, so that they stay on the curves.
    double sx = 1, dx = 0, sy = 1, dy = 0;
    // For an ordinary screen paint both maps agree, which gives scale 1 and offset 0.
    PixelMapping(canvasMap(QwtPlot::xBottom), maps[QwtPlot::xBottom], sx, dx);
    PixelMapping(canvasMap(QwtPlot::yLeft), maps[QwtPlot::yLeft], sy, dy);
    const QTransform widgetPixels(sx, 0, 0, sy, dx, dy);

    painter->save();
    // The half pixel shift centres thin lines on pixels, so that antialiasing does not smear them
    // over two rows. The background fill below takes the shift back to cover whole pixels.
    painter->translate(0.5, 0.5);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillRect(canvasRect.translated(-0.5, -0.5).toAlignedRect(), canvasBackground());

    painter->save();
    // The flag combines this with the transform already set, which keeps the half pixel shift and
    // whatever a renderer has applied.
    painter->setTransform(widgetPixels, true);
    DrawShadings(painter, canvasRect);
    painter->restore();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing,
                           grid->testRenderHint(QwtPlotItem::RenderAntialiased));
    // Drawn here and not in the item loop, so that it lies above the shadings and below the axes.
    grid->draw(painter, maps[grid->xAxis()], maps[grid->yAxis()], canvasRect);
    painter->restore();

    painter->save();
    painter->setTransform(widgetPixels, true);
    if (xAxisVisible)
        DrawXAxis(painter);
    if (!numberLineMode && yAxisVisible)
        DrawYAxis(painter);
    painter->restore();

    // The attached curves and markers; the grid is drawn above already.
    for (QwtPlotItem *item : itemList()) {
        // itemList() is ordered by z, so the curves and markers keep their stacking.
        if (!item || item == grid || !item->isVisible())
            continue;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing,
                               item->testRenderHint(QwtPlotItem::RenderAntialiased));
        item->draw(painter, maps[item->xAxis()], maps[item->yAxis()], canvasRect);
        painter->restore();
    }

    painter->save();
    painter->setTransform(widgetPixels, true);
    DrawXTicks(painter);
    if (!numberLineMode) {
        DrawYTicks(painter);
        // One mark at plus infinity is enough to draw the all reals line; finite marks and minus
        // infinity do not count.
        const bool allReals = std::any_of(
            numberLinePoints.begin(), numberLinePoints.end(),
            [](const NumberLineMark &mark) { return std::isinf(mark.value) && mark.value > 0; });
        if (allReals)
            DrawAllRealsLine(painter);
    } else {
        DrawNumberLine(painter);
    }
    DrawMarkedPoints(painter);
    painter->restore();
    painter->restore();
}

void Plot::PrintTo(QPainter *painter)
{
    painter->save();
    // printLeft and printTop place the picture and go back to 0 at the end, so an offset holds for
    // one print: a printTop of 30 puts the picture at 40.
    printTop += 10;
    const QRect frame(printLeft, printTop, width(), height() - 2);
    QPixmap picture(size());
    picture.fill(Qt::white);
    {
        // The renderer calls drawItems without passing through drawCanvas, so the shapes have to
        // be built here.
        RebuildShapes();
        // The inner block ends this painter before the pixmap is drawn onto the page.
        QPainter onPicture(&picture);
        QwtPlotRenderer renderer;
        renderer.render(this, &onPicture, QRectF(QPointF(0, 0), QSizeF(size())));
    }
    painter->drawPixmap(printLeft, printTop, picture);
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    painter->restore();
    printTop = printLeft = 0;
}

void Plot::zoomIn()
{
    if (!zoomer->CanZoomIn())
        return;
    // After a zoom out, the stack still holds the closer view: at index 0 of three views this
    // steps to index 1 instead of making a new one.
    if (int(zoomer->zoomRectIndex()) < zoomer->zoomStack().count() - 1) {
        zoomer->QwtPlotZoomer::zoom(1);
        return;
    }
    const QRectF r = zoomer->zoomRect();
    // A view 10 wide becomes 6 wide.
    zoomer->zoom(ResizedAboutCentre(r, r.width() * 3 / 5, r.height() * 3 / 5));
}

void Plot::zoomOut()
{
    if (!zoomer->CanZoomOut())
        return;
    if (zoomer->zoomRectIndex() == 0) {
        // At the bottom the stack grows downwards, so that Zoom In steps
        // back to the view zoomed out of.
        const QRectF r = zoomer->zoomRect();
        QStack<QRectF> stack = zoomer->zoomStack();
        // A view 10 wide gets one 14 wide beneath it. A fresh zoom in from there would give 14 * 3
        // / 5 = 8.4, while the stack leads back to exactly 10.
        stack.insert(0, ResizedAboutCentre(r, r.width() * 7 / 5, r.height() * 7 / 5));
        // The insertion moved the current view to index 1, so the step of -1 below lands on the
        // new wide view at index 0.
        zoomer->InstallStack(stack, 1);
    }
    zoomer->QwtPlotZoomer::zoom(-1);
}

void Plot::PlotZoomed(const QRectF &rect)
{
    xMin = rect.x();
    xMax = rect.x() + rect.width();
    if (numberLineMode) {
        // A number line stays centred on 0 whatever the rectangle's y: a height of 4 gives -2 to
        // 2.
        yMin = -rect.height() / 2;
        yMax = rect.height() / 2;
    } else {
        yMin = rect.y();
        yMax = rect.y() + rect.height();
    }
    // Ranges and axes are brought up to date before the signal goes out, so receivers find the new
    // view in place.
    UpdateAxes();
    emit zoomed(rect);
    replot();
}

void Plot::ResetZoomBase()
{
    if (zoomer->zoomStack().isEmpty())
        return;
    QStack<QRectF> stack;
    // The stack shrinks to the saved base alone, dropping all zoom steps; without a saved base, an
    // empty rectangle at the origin takes its place.
    stack.push(zoomer->savedBase.value_or(QRectF(0, 0, 0, 0)));
    zoomer->InstallStack(stack, 0);
}
