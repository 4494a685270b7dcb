// The square, zoomable plot of the graph window: curves, shaded solution areas, axes, number line.
#pragma once

#include <qwt_plot.h>

#include <QColor>
#include <QPointF>
#include <QRegion>
#include <QString>

#include <memory>
#include <vector>

#include "graph/GraphableRegion.h"
#include "graph/RegionClipping.h"

class GraphableFunction;
class Node_Object;
class PlotZoomer;
class QwtPlotCurve;
class QwtPlotGrid;
class ShadePattern;

// The plot owns the functions it is given and rebuilds their curves and
// shaded areas on every repaint of its canvas, at the current view and
// pixel size. The canvas fills the whole widget, so widget and canvas
// pixels are the same. Plot rectangles have (x, y) at their lower left.
class Plot : public QwtPlot
{
    Q_OBJECT

public:
    Plot(const QString &verticalName, const QString &horizontalName, QWidget *parent, int width,
         int height);
    ~Plot() override;

    // --- Content ----------------------------------------------------------
    // Takes f; while the bounds are not yet established the view widens to
    // its default range.
    void AddFunction(GraphableFunction *f, const QColor &colour);
    // y = f(x) evaluated from a copy of the relation's right side; the
    // relation's sign decides shading, side and boundary.
    void AddGenericFunction(const Node_Object *relation, const QColor &colour);
    // Bands lo..hi of y or of x; a bound is included when its sign is
    // less-than-or-equal (the relation's own for lo, its last child's for hi).
    void AddHorizontalArea(const Node_Object *relation, double lo, double hi, const QColor &colour);
    void AddVerticalArea(const Node_Object *relation, double lo, double hi, const QColor &colour);
    void AddRationalFunction(const Node_Object *relation, const double *verticalAsymptotes,
                             int count, double horizontalAsymptote, const QColor &colour);
    // Lines drawn once, not kept as functions; their curves stay until Clear.
    void DrawLine(double m, double b, const QColor &colour);
    void DrawVerticalLine(double c, const QColor &colour);
    // Dashed asymptotes across the view of every repaint until Clear;
    // kNoAsymptote ends the list.
    void DrawAsymptotes(const double *xs, int count, double y, const QColor &colour);
    // The segment views of the wizard pages: the line through both points
    // across the view, with the points (and a midpoint) marked.
    void ShowSegment(double x1, double x2, double y1, double y2, const QColor &colour);
    void ShowSegmentWithMidpoint(double x1, double x2, double y1, double y2, double mx, double my,
                                 const QColor &colour);
    // Shadings, functions and every curve go.
    void Clear();
    void DetachMarkers();

    // --- Number line and marked points -------------------------------------
    // Kept in ascending order of value; an equal value goes before.
    void AddNumberLinePoint(const Node_Object *relation, double value, const QColor &colour);
    void AddNumberLineInterval(const Node_Object *relation, double lo, double hi,
                               const QColor &colour);
    void ClearNumberLine();
    // A point already marked is not marked again: the vertex that a wizard
    // marks and the parabola's curve marks too gets one dot and one label.
    void AddMarkPoint(double x, double y);
    void ClearPoints();

    // --- View bounds and axis scales ---------------------------------------
    // The plot rectangle the widget shows.
    QRectF ViewRect() const;
    void UpdateAxes();
    // A division of [min, max] whose major ticks fall on whole pixels.
    void UpdateAxisScale(int axis, double min, double max);
    // Zero bounds replaced by 5 in size, then square and symmetric.
    void NormalizeBounds();
    // The bounds become the zoom base and are read back from the zoomer.
    void ApplyBounds();
    void IncludeFunctionRange(GraphableFunction *f);
    void IncludeLineRange(double m, double b);
    void IncludeVerticalLineRange(double c);
    void IncludeHorizontalBandRange(double lo, double hi);
    void IncludeVerticalBandRange(double lo, double hi);
    void IncludeAsymptoteRange(const double *xs, int count, double y);
    // Square bounds holding both points and the origin.
    void FitBounds(double x1, double x2, double y1, double y2);
    void IncludePoint(double x, double y);
    void ExtendToPoint(double x, double y);
    void ExtendToThreePoints(double x1, double y1, double x2, double y2, double x3, double y3);

    // --- Axes ---------------------------------------------------------------
    void UpdateXAxisVisible();
    void UpdateYAxisVisible();
    // The grid's lines across both axes, on or off: the number line has none.
    void SetGridShown(bool shown);
    bool GridShown() const;

    // Draws the plot at (printLeft, printTop + 10) in a frame, then resets
    // both offsets.
    void PrintTo(QPainter *painter);
    // The label colours of the number line and the marked points: the
    // explanation window and shadow colours of the main window.
    void SetLabelColours(const QColor &box, const QColor &shadow);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int w) const override;

    PlotZoomer *Zoomer() const { return zoomer; }
    // The functions held, in the order added, with their colours.
    int FunctionCount() const { return int(functions.size()); }
    GraphableFunction *FunctionAt(int i) const
    {
        return functions.at(std::size_t(i)).function.get();
    }
    QColor FunctionColour(int i) const { return functions.at(std::size_t(i)).colour; }
    const std::vector<QPointF> &MarkedPoints() const { return markedPoints; }
    // The boxes (with their shadows) of the tick values the axes show now,
    // and of the marked points' coordinates, in widget pixels; a marked
    // point outside the view has a null box.
    std::vector<QRectF> TickLabelRects() const;
    std::vector<QRectF> MarkedPointLabelRects() const;
    // Number-line points and interval ends, as values.
    std::vector<double> NumberLineValues() const;
    // How many shaded areas the last repaint stored.
    int ShadingCount() const { return int(shadings.size()); }

    static constexpr double kNoAsymptote = 9999999.0;
    static constexpr int kColourCount = 13;

    // --- Fields -------------------------------------------------------------
    int printTop = 0;
    int printLeft = 0;
    // Set by the first repaint and the segment views, never cleared: from
    // then on added functions no longer move the view.
    bool boundsEstablished = false;
    QString verticalName;
    QString horizontalName;
    double xMin = -5, xMax = 5, yMin = -5, yMax = 5;
    int colourIndex = -1; // advanced by the graph window
    QColor colours[kColourCount];
    bool xAxisVisible = true;
    bool yAxisVisible = true;
    bool numberLineMode = false;

signals:
    void zoomed(const QRectF &rect);

public slots:
    void zoomIn();
    void zoomOut();
    // The zoomer's new view becomes the bounds (in number-line mode the
    // line stays on the middle row).
    void PlotZoomed(const QRectF &rect);
    // Back to the first base the zoomer was ever given.
    void ResetZoomBase();

protected:
    void resizeEvent(QResizeEvent *e) override;
    // Rebuilds curves and shadings for the view, then draws.
    void drawCanvas(QPainter *painter) override;
    void drawItems(QPainter *painter, const QRectF &canvasRect,
                   const QwtScaleMap maps[axisCnt]) const override;

private:
    struct FunctionEntry
    {
        std::unique_ptr<GraphableFunction> function;
        QColor colour;
    };
    struct ShadingEntry
    {
        QRegion area;
        std::unique_ptr<ShadePattern> pattern;
    };
    // A tick of an axis and its boxed value: horizontal labels hang below
    // their anchor, vertical ones stand right of it.
    struct TickLabel
    {
        bool horizontal;
        double value;
        bool withMark; // the origin's "0" has no tick mark
        QPointF tick;
        QPointF anchor;
    };
    // The asymptotes of one rational function: its vertical ones and its
    // horizontal one (kNoAsymptote when it has none).
    struct AsymptoteEntry
    {
        std::vector<double> verticals;
        double horizontal = kNoAsymptote;
        QColor colour;
    };
    struct NumberLineMark
    {
        double value;
        int type; // the relation's type code
        QColor colour;
    };

    // The repaint pass: the previous pass's curves and shadings go, every
    // function is shaded and drawn anew.
    void RebuildShapes();
    // Curves and the shaded area of one function; the curves made are
    // appended to made when given.
    void ShadeAndDrawFunction(GraphableFunction *f, const QColor &colour,
                              std::vector<QwtPlotCurve *> *made);
    QwtPlotCurve *MakeCurve(const GraphableRegion *r, const QColor &colour) const;
    // A curve of two points cut to the view grown by 5 pixels, attached.
    QwtPlotCurve *AttachClippedCurve(const QString &title, const PointList &ends, const QPen &pen);
    // The dashed asymptotes of entry across the view, as curves that the
    // next repaint replaces.
    void AttachAsymptoteCurves(const AsymptoteEntry &entry);
    QRegion ClosedCurveRegion(const PointList &points, bool inside) const;
    QRegion OpenCurveRegion(PointList points, const CrossingList &crossings, bool greaterSide,
                            double a, double b) const;
    QPolygon ScreenPolygon(const PointList &points) const;
    QRectF SamplingRect() const;
    void ShowSegmentView(double x1, double x2, double y1, double y2, const QColor &colour);

    void DrawShadings(QPainter *painter, const QRectF &canvasRect) const;
    void DrawXAxis(QPainter *painter) const;
    void DrawYAxis(QPainter *painter) const;
    void DrawXTicks(QPainter *painter) const;
    void DrawYTicks(QPainter *painter) const;
    void DrawTicks(QPainter *painter, bool horizontal) const;
    void DrawTickLabel(QPainter *painter, const TickLabel &label) const;
    // The ticks that the axes draw in the current view, both axes.
    std::vector<TickLabel> TickLabels() const;
    bool HorizontalAxisInView() const;
    bool VerticalAxisInView() const;
    void DrawNumberLine(QPainter *painter) const;
    void DrawNumberLineMarker(int type, bool isPoint, QPainter *painter, double v,
                              const QColor &colour) const;
    void DrawNumberLineLabel(QPainter *painter, double v) const;
    void DrawAllRealsLine(QPainter *painter) const;
    void DrawMarkedPoints(QPainter *painter) const;

    double PixelX(double v) const;
    double PixelY(double v) const;

    std::vector<NumberLineMark> numberLinePoints;
    std::vector<NumberLineMark> numberLineEnds; // two per interval
    std::vector<QPointF> markedPoints;
    PlotZoomer *zoomer = nullptr; // a child of the canvas
    QwtPlotGrid *grid = nullptr;  // attached; the plot deletes it
    std::vector<ShadingEntry> shadings;
    std::vector<FunctionEntry> functions;
    std::vector<AsymptoteEntry> asymptotes;
    // Curves of the last repaint pass, detached by the next one.
    std::vector<QwtPlotCurve *> repaintCurves;
    QColor labelBox{219, 255, 193};
    QColor labelShadow{130, 195, 97};
};
