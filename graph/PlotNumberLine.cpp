// The plot's annotations: the number line of a one-variable answer and the marked points.
#include "graph/Plot.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The usable ends of the line, in pixels from the left.
constexpr int kLineLeft = 13;
// Together with kLineLeft this gives the line's extent: on a canvas 400 pixels wide it runs from
// pixel 13 to pixel 386.
constexpr int kLineRightMargin = 14;

// Square caps lengthen a stroke by half its width at each end. A 3-pixel line that stops 6 pixels
// from a marker's centre therefore reaches 4.5 pixels from it, which is the marker's radius.
QPen LinePen(const QColor &colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// True for infinities too, since floor leaves them unchanged, so callers that print the value must
// exclude them first.
bool IsWhole(double v)
{
    return std::floor(v) == v;
}

} // namespace

// Keeps numberLinePoints in ascending order and repaints at once, unlike AddNumberLineInterval. A
// null relation is stored as type 0.
void Plot::AddNumberLinePoint(const Node_Object *relation, double value, const QColor &colour)
{
    // The first mark not below the new value is the insertion place: with 1, 3 and 5 present, a
    // new 3 goes before the old 3. With no such mark it goes at the end.
    const auto at =
        std::find_if(numberLinePoints.begin(), numberLinePoints.end(),
                     [value](const NumberLineMark &mark) { return mark.value >= value; });
    numberLinePoints.insert(at, {value, relation ? relation->type : 0, colour});
    replot();
}

// Stores an interval as two consecutive entries. DrawNumberLine pairs them by position, so
// numberLineEnds must stay in insertion order and never be sorted. The caller has to trigger the
// repaint.
void Plot::AddNumberLineInterval(const Node_Object *relation, double lo, double hi,
                                 const QColor &colour)
{
    const int loType = relation ? relation->type : 0;
    // The second end takes its type from the relation's last child, and 0 when there is no
    // relation or no child.
    const int hiType = relation && relation->lastChild ? relation->lastChild->type : 0;
    numberLineEnds.push_back({lo, loType, colour});
    numberLineEnds.push_back({hi, hiType, colour});
}

// The points come first, in ascending order, then the interval ends as they were added. The result
// as a whole is unsorted and may hold duplicates and infinities.
std::vector<double> Plot::NumberLineValues() const
{
    std::vector<double> values;
    for (const NumberLineMark &mark : numberLinePoints)
        values.push_back(mark.value);
    for (const NumberLineMark &mark : numberLineEnds)
        values.push_back(mark.value);
    return values;
}

// Empties both lists without repainting, so the old marks stay on screen until the next replot.
void Plot::ClearNumberLine()
{
    numberLinePoints.clear();
    numberLineEnds.clear();
}

// Adds the point unless an equal one is there already. The earlier point keeps its exact
// coordinates, and nothing is repainted here.
void Plot::AddMarkPoint(double x, double y)
{
    // Two computations of one point may differ in their last digits.
    const auto same = [](double a, double b) {
        // The tolerance is relative for large values and absolute below 1: near 1000000 a
        // difference of 0.001 still counts as equal, near 0 only one of 1e-9.
        return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
    };
    for (const QPointF &marked : markedPoints)
        if (same(marked.x(), x) && same(marked.y(), y))
            return;
    markedPoints.emplace_back(x, y);
}

void Plot::ClearPoints()
{
    markedPoints.clear();
}

// Draws the single points, whose rays DrawNumberLineMarker adds, and then the intervals, whose
// connecting segments are drawn here.
void Plot::DrawNumberLine(QPainter *painter) const
{
    for (const NumberLineMark &mark : numberLinePoints) {
        DrawNumberLineMarker(mark.type, true, painter, mark.value, mark.colour);
        DrawNumberLineLabel(painter, mark.value);
    }
    const double left = kLineLeft;
    const double right = width() - kLineRightMargin;
    const double y0 = PixelY(0);
    for (size_t i = 0; i < numberLineEnds.size(); ++i) {
        const NumberLineMark &end = numberLineEnds[i];
        DrawNumberLineMarker(end.type, false, painter, end.value, end.colour);
        DrawNumberLineLabel(painter, end.value);
        // Segments start only at even indices: with four ends, 0 joins 1 and 2 joins 3. The second
        // test stops a last end without a partner from reading past the vector.
        if (i % 2 != 0 || i + 1 >= numberLineEnds.size())
            continue;
        // The segment leaves 6 pixels free at each marker.
        const double lo = end.value, hi = numberLineEnds[i + 1].value;
        double from = 0, to = 0;
        // An infinite end has no pixel position, so these cases are decided before PixelX is
        // called on it, and the segment runs to the end of the line instead.
        if (std::isinf(lo) && lo < 0 && std::isinf(hi) && hi > 0) {
            from = left;
            to = right;
        } else if (std::isinf(lo) && lo < 0) {
            from = left;
            to = std::min(PixelX(hi) - 6, right);
        } else if (std::isinf(hi) && hi > 0) {
            from = std::max(PixelX(lo) + 6, left);
            to = right;
        } else {
            // Sorting the pixels lets the ends come in either order. Ends at pixels 250 and 100
            // give a segment from 106 to 244.
            const double a = std::min(PixelX(lo), PixelX(hi));
            const double b = std::max(PixelX(lo), PixelX(hi));
            from = std::max(a + 6, left);
            to = std::min(b - 6, right);
        }
        painter->save();
        painter->setPen(LinePen(end.colour, 3.0));
        painter->drawLine(QPointF(from, y0), QPointF(to, y0));
        painter->restore();
    }
}

// Draws the circle at v and, for a single point, the ray that belongs to it. Interval ends pass
// isPoint as false and get the circle only.
void Plot::DrawNumberLineMarker(int type, bool isPoint, QPainter *painter, double v,
                                const QColor &colour) const
{
    // Infinity gets no circle. For a point at positive infinity, DrawAllRealsLine draws the
    // stroke.
    if (std::isinf(v))
        return;
    const double left = kLineLeft;
    const double right = width() - kLineRightMargin;
    // The line's two pixel ends turned back into axis values, so that v can be compared with them
    // directly.
    const double xL = invTransform(QwtPlot::xBottom, kLineLeft);
    const double xR = invTransform(QwtPlot::xBottom, width() - kLineRightMargin);
    // For these types the ray runs left from v, or there is no ray for Equal, so a v before the
    // left end leaves nothing to draw. The next test mirrors this for the right end.
    const bool rightwardsOnly =
        type == NodeType::Equal || type == NodeType::LessThanOrEqual || type == NodeType::LessThan;
    const bool leftwardsOnly = type == NodeType::Equal || type == NodeType::GreaterThanOrEqual ||
                               type == NodeType::GreaterThan;
    // Nothing of it would be on the line.
    if ((rightwardsOnly && v < xL) || (leftwardsOnly && v > xR))
        return;
    // A value beyond the line puts its circle 30 pixels outside the canvas while its ray stays
    // visible. For GreaterThan with v off to the left, column is -30 and the ray starts at
    // max(-24, 13), which is 13.
    const double column = v < xL ? -30 : v > xR ? width() + 30 : PixelX(v);
    const double y0 = PixelY(0);
    painter->save();
    // A filled circle means the value itself belongs to the solution, a hollow one that it does
    // not.
    switch (type) {
    case NodeType::Equal:
    case NodeType::LessThanOrEqual:
    case NodeType::GreaterThanOrEqual:
        painter->setPen(QPen(colour, 1));
        painter->setBrush(colour);
        painter->drawEllipse(QPointF(column, y0), 4.5, 4.5);
        break;
    case NodeType::LessThan:
    case NodeType::GreaterThan:
        painter->setPen(LinePen(colour, 2.0));
        painter->setBrush(Qt::white);
        painter->drawEllipse(QPointF(column, y0), 4.5, 4.5);
        break;
    // Types without a circle, including the stored 0, colour the whole line whatever v is. This
    // branch returns early and so must restore the painter itself.
    default:
        painter->setPen(LinePen(colour, 3.0));
        painter->drawLine(QPointF(left, y0), QPointF(right, y0));
        painter->restore();
        return;
    }
    // Equal matches neither branch and stays a lone dot. For an interval end a ray would run past
    // the other end.
    if (isPoint) {
        painter->setPen(LinePen(colour, 3.0));
        if (type == NodeType::LessThanOrEqual || type == NodeType::LessThan)
            painter->drawLine(QPointF(left, y0), QPointF(std::min(column - 6, right), y0));
        else if (type == NodeType::GreaterThanOrEqual || type == NodeType::GreaterThan)
            painter->drawLine(QPointF(std::max(column + 6, left), y0), QPointF(right, y0));
    }
    painter->restore();
}

// Draws a dotted stem above the axis and a shadowed box with the number on top of it.
void Plot::DrawNumberLineLabel(QPainter *painter, double v) const
{
    // The limits are the canvas edges, not the line's ends, so a value in the side margins still
    // gets its label.
    if (std::isinf(v) || v < invTransform(QwtPlot::xBottom, 0) ||
        v > invTransform(QwtPlot::xBottom, width()))
        return;
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const double px = PixelX(v);
    const double y0 = PixelY(0);
    painter->save();
    painter->setFont(font);
    painter->setPen(QPen(QBrush(Qt::black), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(QPointF(px, y0 - 10), QPointF(px, y0 - 30));
    const double magnitude = std::fabs(v);
    // Whole numbers print with up to six significant digits, others with two decimals: 12 gives 12
    // and 3.14159 gives 3.14. The sign is left out because it is drawn separately below.
    const QString text = IsWhole(magnitude) ? QString::number(magnitude, 'g', 6)
                                            : QString::number(magnitude, 'f', 2);
    const double minus = metrics.horizontalAdvance(QStringLiteral("-"));
    const double w = metrics.horizontalAdvance(text) + (v < 0 ? minus : 0);
    const double h = metrics.height();
    const double left = px - w / 2;
    // The shadow lies 2 pixels right of and below the box, and must be painted first so that the
    // box covers it.
    painter->fillRect(QRectF(left, y0 - h - 33, w + 4, h), labelShadow);
    painter->fillRect(QRectF(left - 2, y0 - h - 35, w + 4, h), labelBox);
    painter->setPen(Qt::black);
    // drawText expects the baseline, so the font's ascent is added to the top of the box.
    const double baseline = y0 - h - 35 + metrics.ascent();
    if (v < 0) {
        // Drawing the sign on its own leaves a 3-pixel gap between it and the digits.
        painter->drawText(QPointF(left - 1, baseline), QStringLiteral("-"));
        painter->drawText(QPointF(left + minus + 2, baseline), text);
    } else {
        painter->drawText(QPointF(left, baseline), text);
    }
    painter->restore();
}

// Draws one stroke across the plot when a point at positive infinity is stored. Interval ends at
// infinity do not count here.
void Plot::DrawAllRealsLine(QPainter *painter) const
{
    // AddNumberLinePoint puts a new mark before equal ones, so with several at infinity the latest
    // one added gives the colour.
    const auto every = std::find_if(
        numberLinePoints.begin(), numberLinePoints.end(),
        [](const NumberLineMark &mark) { return std::isinf(mark.value) && mark.value > 0; });
    if (every == numberLinePoints.end())
        return;
    const double y0 = PixelY(0);
    painter->save();
    painter->setPen(LinePen(every->colour, 4.0));
    painter->drawLine(QPointF(10, y0), QPointF(width() - 10, y0));
    painter->restore();
}

namespace {

// How many box sizes away from its point a label may move to stay clear.
constexpr int kLabelRings = 4;

// Shared by the measuring and the drawing code. If the two used different fonts, the text would no
// longer fit its box.
QFont MarkFont()
{
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    return font;
}

// The point (1.5, -2) reads "( 1.5 , -2 ) ". The trailing space counts in the measured width and
// so pads the box on the right.
QString MarkText(const QPointF &point)
{
    return QStringLiteral("( ") + QString::number(point.x(), 'g', 6) + QStringLiteral(" , ") +
           QString::number(point.y(), 'g', 6) + QStringLiteral(" ) ");
}

// Rectangles that only share an edge do not intersect, so boxes may touch.
bool HitsAny(const QRectF &rect, const std::vector<QRectF> &others)
{
    return std::any_of(others.begin(), others.end(),
                       [&](const QRectF &other) { return rect.intersects(other); });
}

} // namespace

// Returns one rectangle for each marked point in the same order, shadow included. DrawMarkedPoints
// matches them by index.
std::vector<QRectF> Plot::MarkedPointLabelRects() const
{
    // Points up to 20 pixels outside the canvas still get a label, since part of it may be
    // visible.
    const double left = invTransform(QwtPlot::xBottom, -20);
    const double right = invTransform(QwtPlot::xBottom, width() + 20);
    const double bottom = invTransform(QwtPlot::yLeft, height() + 20);
    const double top = invTransform(QwtPlot::yLeft, -20);
    const QFontMetricsF metrics(MarkFont());
    // A point's box goes below it, centred; where that covers a tick value,
    // a marked dot or an earlier point's box it moves above the point, then
    // to its left, then to its right, and then as far again in each
    // direction, a box's size at a time, until it is clear.
    std::vector<QRectF> taken = TickLabelRects();
    // All the dots are reserved before any label is placed, so an early label also avoids the dots
    // of later points.
    for (const QPointF &point : markedPoints)
        taken.emplace_back(PixelX(point.x()) - 3, PixelY(point.y()) - 3, 6, 6);
    std::vector<QRectF> rects;
    for (const QPointF &point : markedPoints) {
        if (point.x() < left || point.x() > right || point.y() < bottom || point.y() > top) {
            // A null rectangle holds the place of a point out of view. Skipping it would shift the
            // later labels to the wrong points.
            rects.emplace_back();
            continue;
        }
        const double px = PixelX(point.x());
        const double py = PixelY(point.y());
        // The box with its shadow, 2 pixels right and below it.
        const double w = metrics.horizontalAdvance(MarkText(point)) + 2;
        const double h = metrics.height() + 2;
        const QRectF first(px - w / 2, py + 5, w, h);
        QRectF chosen = first;
        for (int ring = 0; ring < kLabelRings; ++ring) {
            // The order of this array is the order of preference. With px 200, py 100, w 60 and h
            // 18, ring 0 tries tops 105 and 77, then left edges 133 and 207.
            const QRectF places[] = {first.translated(0, ring * h),
                                     QRectF(px - w / 2, py - 5 - h - ring * h, w, h),
                                     QRectF(px - 7 - w - ring * w, py - h / 2, w, h),
                                     QRectF(px + 7 + ring * w, py - h / 2, w, h)};
            const auto clear =
                std::find_if(std::begin(places), std::end(places),
                             [&](const QRectF &place) { return !HitsAny(place, taken); });
            if (clear != std::end(places)) {
                chosen = *clear;
                break;
            }
        }
        // When all 16 places are blocked this is still the first one, and the label overlaps
        // something. It is reserved either way, so later labels avoid it.
        taken.push_back(chosen);
        rects.push_back(chosen);
    }
    return rects;
}

void Plot::DrawMarkedPoints(QPainter *painter) const
{
    const QFont font = MarkFont();
    const QFontMetricsF metrics(font);
    const std::vector<QRectF> boxes = MarkedPointLabelRects();
    painter->save();
    painter->setFont(font);
    for (std::size_t i = 0; i < markedPoints.size() && i < boxes.size(); ++i) {
        if (boxes[i].isNull())
            continue;
        const QPointF &point = markedPoints[i];
        painter->setPen(LinePen(Qt::black, 3.0));
        painter->setBrush(Qt::black);
        painter->drawEllipse(QPointF(PixelX(point.x()), PixelY(point.y())), 2.5, 2.5);
        // Takes the shadow's 2 pixels off again. The box moved by (2, 2) then ends exactly at the
        // edge of the reserved rectangle.
        const QRectF box = boxes[i].adjusted(0, 0, -2, -2);
        painter->fillRect(box.translated(2, 2), labelShadow);
        painter->fillRect(box, labelBox);
        painter->setPen(Qt::black);
        painter->drawText(QPointF(box.left() + 2, box.top() + metrics.ascent()), MarkText(point));
    }
    painter->restore();
}
