// The plot's own axes in the middle of the plane: lines with arrowheads, names, ticks and boxed
// values.
#include "graph/Plot.h"

#include <qwt_plot_grid.h>
#include <qwt_scale_div.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace {

// Fixed greys for the tick values only: the colours passed to SetLabelColours do not reach these
// boxes.
const QColor kLabelBox(220, 220, 220);
const QColor kLabelShadow(128, 128, 128);

// Shared by drawing and measuring: DrawTicks sets this font on the painter and TickLabelRects
// measures with it, so a change here moves the drawn boxes and the reported ones together.
QFont AxisFont()
{
    QFont font(QStringLiteral("Arial"), 10);
    font.setBold(true);
    return font;
}

QPen AxisPen()
{
    // The square cap carries the line half its width, 1.5 pixels, past each end point, so an axis
    // runs slightly into its arrowhead and leaves no gap at the joint.
    return QPen(QBrush(Qt::black), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Leaves its own pen and brush on the painter, so callers wrap it in save and restore.
void DrawArrowhead(QPainter *painter, const QPolygonF &triangle)
{
    painter->setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::black);
    painter->drawPolygon(triangle);
}

QString Magnitude(double v)
{
    // The sign is dropped because the minus is measured and drawn separately. Fifteen significant
    // digits hide binary rounding: 0.30000000000000004 prints as 0.3.
    return QString::number(std::fabs(v), 'g', 15);
}

} // namespace

bool Plot::HorizontalAxisInView() const
{
    // Pixel rows grow downwards, so the row below the widget gives the lower value. The axis still
    // counts as in view up to 20 pixels outside: with 400 pixels showing 0.4 to 10.4, 20 pixels
    // are 0.5, the lower test sees -0.1 and passes.
    return invTransform(QwtPlot::yLeft, height() + 20) <= 0 &&
           invTransform(QwtPlot::yLeft, -20) >= 0;
}

bool Plot::VerticalAxisInView() const
{
    return invTransform(QwtPlot::xBottom, -20) <= 0 &&
           invTransform(QwtPlot::xBottom, width() + 20) >= 0;
}

void Plot::UpdateXAxisVisible()
{
    xAxisVisible = HorizontalAxisInView();
}

void Plot::UpdateYAxisVisible()
{
    // VerticalAxisInView looks only at the view, so number-line mode has to be excluded here.
    yAxisVisible = !numberLineMode && VerticalAxisInView();
}

void Plot::SetGridShown(bool shown)
{
    // The grid must already exist; the pointer starts out null and is not tested here.
    grid->enableX(shown);
    grid->enableY(shown);
}

bool Plot::GridShown() const
{
    return grid->xEnabled() || grid->yEnabled();
}

void Plot::DrawXAxis(QPainter *painter) const
{
    const int w = width();
    const double y0 = PixelY(0);
    painter->save();
    painter->setPen(AxisPen());
    // The line ends at the base of the arrowhead, whose tip is 9 pixels further right. A number
    // line has a head at the left too, so it starts at 11 instead of 4.
    painter->drawLine(QPointF(numberLineMode ? 11 : 4, y0), QPointF(w - 12, y0));
    DrawArrowhead(
        painter, QPolygonF({QPointF(w - 3, y0), QPointF(w - 12, y0 + 4), QPointF(w - 12, y0 - 4)}));
    if (numberLineMode)
        DrawArrowhead(painter,
                      QPolygonF({QPointF(2, y0), QPointF(11, y0 + 4), QPointF(11, y0 - 4)}));
    painter->setFont(AxisFont());
    painter->setPen(Qt::black);
    painter->drawText(QPointF(w - 15, y0 - 10), horizontalName);
    painter->restore();
}

void Plot::DrawYAxis(QPainter *painter) const
{
    const double x0 = PixelX(0);
    painter->save();
    painter->setPen(AxisPen());
    painter->drawLine(QPointF(x0, 11), QPointF(x0, height() - 5));
    DrawArrowhead(painter, QPolygonF({QPointF(x0, 2), QPointF(x0 + 4, 11), QPointF(x0 - 4, 11)}));
    painter->setFont(AxisFont());
    painter->setPen(Qt::black);
    painter->drawText(QPointF(x0 + 7, 15), verticalName);
    painter->restore();
}

namespace {

// The shadow of a tick value's box; the box lies on it moved by (-2, -2).
// Horizontal labels are centred below their anchor, vertical ones sit to
// the right of it, centred on its row.
QRectF LabelShadow(const QFontMetricsF &metrics, bool horizontal, double v, const QPointF &anchor)
{
    const double minus = metrics.horizontalAdvance(QStringLiteral("-"));
    const double w = metrics.horizontalAdvance(Magnitude(v)) + (v < 0 ? minus : 0);
    const double h = metrics.height();
    // The height and ascent terms match the baseline in DrawTickLabel: once the box is moved up by
    // 2, its top lies exactly one ascent above the text's baseline.
    if (horizontal)
        return QRectF(anchor.x() - w / 2 + 1, anchor.y() - metrics.ascent() + h + 8, w + 4, h);
    return QRectF(anchor.x(), anchor.y() - h / 2, w + 3, h);
}

} // namespace

std::vector<Plot::TickLabel> Plot::TickLabels() const
{
    std::vector<TickLabel> labels;
    if (HorizontalAxisInView()) {
        const int w = width();
        const double y0 = PixelY(0);
        for (double v : axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick)) {
            const double x = PixelX(v);
            // On a number line zero is an ordinary tick with a mark, so it falls through to the
            // next branch.
            if (v == 0 && !numberLineMode) {
                // The origin's "0", below right of it, without a mark.
                labels.push_back({true, v, false, QPointF(x, y0), QPointF(x + 11, y0 - 2)});
            } else if (x > 14 && x < w - 14) {
                // The shift by -2 offsets the text's inset of 2 in DrawTickLabel. For a tick at
                // 100 and a text 20 wide, the anchor is 98 and the text runs from 90 to 110,
                // centred on the tick.
                labels.push_back({true, v, true, QPointF(x, y0), QPointF(x - 2, y0 + 1)});
            }
        }
    }
    if (VerticalAxisInView()) {
        const int h = height();
        const double x0 = PixelX(0);
        for (double v : axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick)) {
            const double y = PixelY(v);
            // Zero is already labelled by the horizontal axis. The 14-pixel margin keeps marks off
            // the arrowhead, which covers rows 2 to 11.
            if (v == 0 || y <= 14 || y >= h - 14)
                continue;
            labels.push_back({false, v, true, QPointF(x0, y), QPointF(x0 + 12, y + 1)});
        }
    }
    return labels;
}

std::vector<QRectF> Plot::TickLabelRects() const
{
    const QFontMetricsF metrics(AxisFont());
    std::vector<QRectF> rects;
    for (const TickLabel &label : TickLabels()) {
        // TickLabels lists vertical ticks even in number-line mode, so they are dropped here.
        if (!label.horizontal && numberLineMode)
            continue;
        const QRectF shadow = LabelShadow(metrics, label.horizontal, label.value, label.anchor);
        rects.push_back(shadow.united(shadow.translated(-2, -2)));
    }
    return rects;
}

void Plot::DrawTickLabel(QPainter *painter, const TickLabel &label) const
{
    const QFontMetricsF metrics(painter->font());
    const double v = label.value;
    const QString text = Magnitude(v);
    const double minus = metrics.horizontalAdvance(QStringLiteral("-"));
    const QRectF shadow = LabelShadow(metrics, label.horizontal, v, label.anchor);
    painter->fillRect(shadow, kLabelShadow);
    painter->fillRect(shadow.translated(-2, -2), kLabelBox);
    painter->setPen(Qt::black);
    const double x = label.anchor.x();
    const double y = label.anchor.y();
    if (label.horizontal) {
        // Undoes the padding of 4 that LabelShadow adds to horizontal labels, giving back the text
        // width including any minus; the two must change together.
        const double w = shadow.width() - 4;
        const double baseline = y + metrics.height() + 6;
        if (v < 0) {
            painter->drawText(QPointF(x - w / 2, baseline), QStringLiteral("-"));
            painter->drawText(QPointF(x - w / 2 + minus + 2, baseline), text);
        } else {
            painter->drawText(QPointF(x - w / 2 + 2, baseline), text);
        }
        return;
    }
    const double baseline = y + metrics.descent();
    if (v < 0) {
        painter->drawText(QPointF(x - 1, baseline), QStringLiteral("-"));
        painter->drawText(QPointF(x + minus, baseline), text);
    } else {
        painter->drawText(QPointF(x, baseline), text);
    }
}

void Plot::DrawXTicks(QPainter *painter) const
{
    DrawTicks(painter, true);
}

void Plot::DrawYTicks(QPainter *painter) const
{
    DrawTicks(painter, false);
}

void Plot::DrawTicks(QPainter *painter, bool horizontal) const
{
    const QPen tickPen(QBrush(Qt::black), 2.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->save();
    painter->setFont(AxisFont());
    painter->setBrush(Qt::black);
    for (const TickLabel &label : TickLabels()) {
        // TickLabels returns both axes on each call, so the other axis's entries are skipped.
        if (label.horizontal != horizontal)
            continue;
        if (label.withMark) {
            const QPointF at = label.tick;
            // Set again for each mark, because DrawTickLabel leaves a plain black pen behind.
            painter->setPen(tickPen);
            if (horizontal)
                painter->drawLine(QPointF(at.x(), at.y() - 5), QPointF(at.x(), at.y() + 5));
            else
                painter->drawLine(QPointF(at.x() - 5, at.y()), QPointF(at.x() + 5, at.y()));
        }
        DrawTickLabel(painter, label);
    }
    painter->restore();
}
