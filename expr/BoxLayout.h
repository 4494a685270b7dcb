// Two-part layouts: a fraction's stack, a power's script, a radical's sign.
#pragma once

#include "expr/SizeRecord.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <array>

class QPainter;

// One part of a two-part box. The offsets are relative to the box's origin;
// the y offset is the distance of the part's baseline from the box's
// baseline (negative is up).
struct PartRecord
{
    int width = 0;
    int ascent = 0;
    int descent = 0;
    int xOffset = 0;
    int yOffset = 0;
};

// The layout of a fraction (numerator, denominator), a power (base,
// exponent) or a radical (radicand, index). The settings mean, by layout:
//   stacked: side inset, extra side inset, vertical gap, bar thickness
//   script:  base x offset, exponent shift, exponent drop, unused
//   radical: margin, index offset, sign gap, radicand x offset (output)
struct BoxLayout
{
    int x = 0; // origin: left edge and baseline of the whole box
    int y = 0;
    std::array<PartRecord, 2> part;
    std::array<int, 4> settings = {0, 0, 0, 0};
    // Stacked: width of the wider part (output). Radical: the sign's pen width (input).
    int contentWidth = 0;
    int axisHeight = 0; // stacked: height of the bar's middle above the baseline
    QRect barRect;      // the last drawn fraction bar
};

// Part i mod 2 takes the record's size; its x and baseline become the offsets.
void SetPartBox(BoxLayout &layout, int i, const SizeRecord &record);
// The origin of part i mod 2's row.
QPoint PartOffset(const BoxLayout &layout, int i);

// Part 0 above part 1 with a bar between them at the axis height.
SizeRecord LayoutStackedBox(BoxLayout &layout, int axisHeight);
void DrawFractionBar(BoxLayout &layout, QPainter *painter, const QColor &color);
// Blank that a script's base keeps inside its box, which the script may
// close up on: on the right, after the ink of the base's last item; at the
// top, above the base's letters.
struct ScriptBaseRoom
{
    int right = 0;
    int above = 0;
};

// Part 1 raised after part 0, closing up on the base's room.
SizeRecord LayoutScriptBox(BoxLayout &layout, const ScriptBaseRoom &room = ScriptBaseRoom());
// Part 0 under a radical sign, part 1 over the sign's hook.
SizeRecord LayoutRadicalBox(BoxLayout &layout);
void DrawRadicalSign(BoxLayout &layout, QPainter *painter);

// The radical sign around a rectangle. Angles are in degrees from the
// downward vertical.
struct RadicalGeometry
{
    std::array<QPoint, 5> point; // overline right, overline left, foot, hook top, tick end
    int strokeHeight = 0;        // foot below the overline
    int totalWidth = 0;          // from the tick's end to the overline's right end
    int hookRise = 0;            // foot below the hook's top
    int hookSpan = 0;            // foot right of the tick's end
    int signWidth = 0;           // the sign's width left of the overline
};

float DegreesToRadians(float angle);
float FloatCos(float angle);
// (x + r·sin(angle), y + r·cos(angle)), each truncated toward zero.
QPoint PointOnCircle(int x, int y, float r, float angle);
// tickDivisor is 4 for the layout and 5 for the drawing.
RadicalGeometry RadicalSignGeometry(const QRect &rect, int tickDivisor = 4);
void DrawRadicalStrokes(QPainter *painter, int lineWidth, const QRect &rect);
