// Two-part layouts: a fraction's stack, a power's script, a radical's sign.
#include "expr/BoxLayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void SetPartBox(BoxLayout &layout, int i, const SizeRecord &record)
{
    PartRecord &part = layout.part[i % 2];
    part.width = record.width;
    part.ascent = record.ascent;
    part.descent = record.descent;
    part.xOffset = record.x;
    part.yOffset = record.baseline;
}

QPoint PartOffset(const BoxLayout &layout, int i)
{
    const PartRecord &part = layout.part[i % 2];
    return QPoint(layout.x + part.xOffset, layout.y + part.yOffset);
}

SizeRecord LayoutStackedBox(BoxLayout &layout, int axisHeight)
{
    PartRecord &upper = layout.part[0];
    PartRecord &lower = layout.part[1];
    const int inset = layout.settings[0] + layout.settings[1];
    const int gap = layout.settings[2];
    layout.x = layout.y = 0;
    layout.axisHeight = axisHeight;

    // The narrower part is centred over or under the wider one.
    const int widest = std::max(upper.width, lower.width);
    layout.contentWidth = widest;
    upper.xOffset = inset + (widest - upper.width) / 2;
    upper.yOffset = -(upper.descent + gap + axisHeight);
    lower.xOffset = inset + (widest - lower.width) / 2;
    lower.yOffset = lower.ascent - axisHeight + gap;

    SizeRecord result;
    result.width = widest + 2 * inset;
    result.ascent = upper.ascent + upper.descent + gap + layout.settings[0] + axisHeight;
    // The lower part's height less a fixed seven pixels.
    result.descent = lower.ascent + lower.descent - 7;
    return result;
}

void DrawFractionBar(BoxLayout &layout, QPainter *painter, const QColor &color)
{
    // The bar fills its two rows exactly: the numerator's bottom margin row
    // and the denominator's top one, which no item of either part covers, so
    // nothing painted after it can thin it. Across, it spans the items of the
    // wider part, one margin in from each side of the part's box. A 2-pixel
    // pen would straddle the rows and stick out a pixel past its ends.
    const int left = layout.x + layout.settings[0] + layout.settings[1] + 1;
    const int thickness = std::max(layout.settings[3], 1);
    const int y = layout.y - layout.axisHeight - thickness / 2;
    layout.barRect = QRect(left, y, std::max(layout.contentWidth - 2, 1), thickness);
    painter->fillRect(layout.barRect, QBrush(color, Qt::SolidPattern));
}

SizeRecord LayoutScriptBox(BoxLayout &layout, const ScriptBaseRoom &room)
{
    const PartRecord &base = layout.part[0];
    PartRecord &script = layout.part[1];
    const int shift = layout.settings[1];
    const int drop = layout.settings[2];
    layout.x = layout.y = 0;

    // A script that hangs low is raised by its own descent.
    const int raise = script.descent >= (base.ascent + base.descent) / 2 ? script.descent : 0;
    // The script is shifted and dropped from what the base shows, not from
    // its box: a letter's box reaches the font's full ascent, well over its
    // capitals, and a number's box holds room for the caret after its text.
    // Measured from the box, x² reads "x ²" with the 2 floating over the x.
    const int right = base.width - std::max(room.right, 0);
    const int top = base.ascent - std::max(room.above, 0);

    SizeRecord result;
    result.width = std::max(base.width, right + script.width + shift);
    result.ascent = std::max(base.ascent, script.ascent + drop + top + raise);
    result.descent = base.descent;
    layout.part[0].xOffset = layout.settings[0];
    layout.part[0].yOffset = 0;
    script.xOffset = right + shift;
    script.yOffset = -(top + drop + raise);
    return result;
}

float DegreesToRadians(float angle)
{
    return (angle + angle) * 3.1415927f / 360.0f;
}

float FloatCos(float angle)
{
    return std::cos(DegreesToRadians(angle));
}

QPoint PointOnCircle(int x, int y, float r, float angle)
{
    const float radians = DegreesToRadians(angle);
    return QPoint(static_cast<int>(static_cast<float>(x) + r * std::sin(radians)),
                  static_cast<int>(static_cast<float>(y) + r * std::cos(radians)));
}

RadicalGeometry RadicalSignGeometry(const QRect &rect, int tickDivisor)
{
    const float height = static_cast<float>(rect.height());
    RadicalGeometry g;
    auto &p = g.point;
    p[0] = QPoint(rect.left() + rect.width(), rect.top());
    p[1] = QPoint(p[0].x() - rect.width(), rect.top());
    // The long stroke leans left by 10 degrees, the hook goes half way up
    // leaning by 20, and the tick goes down to the left.
    p[2] = PointOnCircle(p[1].x(), p[1].y(), height / FloatCos(10), 350);
    p[3] = PointOnCircle(p[2].x(), p[2].y(), height / (2 * FloatCos(20)), 200);
    p[4] = PointOnCircle(p[3].x(), p[3].y(), height / (tickDivisor * FloatCos(10)), 320);
    g.strokeHeight = p[2].y() - p[1].y();
    g.totalWidth = p[0].x() - p[4].x();
    g.hookRise = p[2].y() - p[3].y();
    g.hookSpan = p[2].x() - p[4].x();
    g.signWidth = p[1].x() - p[4].x();
    return g;
}

SizeRecord LayoutRadicalBox(BoxLayout &layout)
{
    PartRecord &radicand = layout.part[0];
    PartRecord &index = layout.part[1];
    const int margin = layout.settings[0];
    const int indexOffset = layout.settings[1];
    const int signGap = layout.settings[2];

    // Only the shape of the sign matters here, not where the box stands.
    radicand.xOffset = radicand.yOffset = 1000;
    index.xOffset = index.yOffset = 0;
    SizeRecord radicandBox;
    radicandBox.width = radicand.width;
    radicandBox.ascent = radicand.ascent;
    radicandBox.descent = radicand.descent;
    radicandBox.x = radicand.xOffset;
    radicandBox.baseline = radicand.yOffset;
    const RadicalGeometry sign = RadicalSignGeometry(BoxRect(radicandBox));

    // A wide index pushes the sign and the radicand to the right.
    const int excess = index.width > sign.hookSpan ? index.width - sign.hookSpan : 0;
    const int descent = sign.strokeHeight - radicand.ascent;

    SizeRecord result;
    result.width = 2 * margin + indexOffset + signGap + excess + sign.totalWidth;
    result.ascent = std::max(radicand.ascent,
                             index.ascent + index.descent + signGap + sign.hookRise - descent) +
                    margin + signGap;
    result.descent = descent + margin;

    radicand.xOffset = sign.signWidth + excess + margin + indexOffset + signGap;
    radicand.yOffset = 0;
    layout.settings[3] = radicand.xOffset;
    index.xOffset = margin + indexOffset;
    index.yOffset = descent - signGap - index.descent - sign.hookRise;
    return result;
}

void DrawRadicalSign(BoxLayout &layout, QPainter *painter)
{
    const PartRecord &radicand = layout.part[0];
    const int signGap = layout.settings[2];
    SizeRecord box;
    box.width = radicand.width + signGap;
    box.ascent = radicand.ascent + signGap;
    box.descent = radicand.descent;
    box.x = layout.x + radicand.xOffset - signGap;
    box.baseline = layout.y + radicand.yOffset;
    DrawRadicalStrokes(painter, layout.contentWidth, BoxRect(box));
}

void DrawRadicalStrokes(QPainter *painter, int lineWidth, const QRect &rect)
{
    const RadicalGeometry sign = RadicalSignGeometry(rect, 5);
    const auto &p = sign.point;
    painter->save();
    QPen pen = painter->pen();
    pen.setWidth(lineWidth);
    painter->setPen(pen);
    painter->drawLine(p[0], p[1]);
    painter->drawLine(p[1], p[2]);
    pen.setWidth(2 * lineWidth);
    painter->setPen(pen);
    painter->drawLine(p[2], p[3]);
    painter->drawLine(p[3], p[4]);
    painter->restore();
}
