// A pair of brackets around one content box, as glyphs or drawn curves.
#include "expr/BracketLayout.h"

#include "expr/FontRequests.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The font field is left to the owners, and none of them reads it. A
// default font is the application's, whose first reading loads the system's
// font configuration: a bracket the engine makes, never drawn, should not.
const QFont &UnsetFont()
{
    // Built on the first call and kept for the run. QFont shares its data implicitly, so each
    // BracketLayout that copies it only takes another reference.
    static const QFont unset{QString()};
    return unset;
}

// The "Arial" size from start up whose height reaches the wanted height.
QFont GrowingArial(int startSize, int height)
{
    FontRequests::Count();
    QFont font(QStringLiteral("Arial"), startSize);
    // The search only grows: content shorter than the starting size keeps that size. Both callers
    // come here only below kDrawnBracketHeight, which bounds the number of steps.
    while (QFontMetrics(font).height() < height)
        font.setPointSize(font.pointSize() + 1);
    return font;
}

} // namespace

BracketLayout::BracketLayout() : font(UnsetFont()) {}

// The owner fills part 0's size, bracketGap and verticalMargin first. The bracket widths stored
// here are what ClosingRoom and DrawBrackets later place the brackets by, so this must run before
// them.
SizeRecord MeasureBrackets(BracketLayout &layout, int level, char open, char close)
{
    PartRecord &content = layout.part[0];
    PartRecord &opening = layout.part[1];
    PartRecord &closing = layout.part[2];
    const int height = content.ascent + content.descent;
    opening.ascent = closing.ascent = content.ascent;
    opening.descent = closing.descent = content.descent;
    // The same height test picks glyph or curve in ClosingRoom and DrawBrackets, and the three
    // must agree. A brace gets double width because its curve spans 16 pixels from point to tips,
    // against 8 for the others.
    if (height >= kDrawnBracketHeight) {
        opening.width = open == '{' ? 20 : 10;
        closing.width = close == '}' ? 20 : 10;
    } else {
        const QFont font =
            level == 0 ? GrowingArial(14, height) : QFont(QStringLiteral("Arial"), 10);
        const QFontMetrics metrics(font);
        opening.width = metrics.horizontalAdvance(QLatin1Char(open));
        closing.width = metrics.horizontalAdvance(QLatin1Char(close));
    }
    SizeRecord result;
    // With content 50 wide, a gap of 2 and drawn parentheses, this is 10 + 4 + 50 + 10 = 74.
    result.width = closing.width + 2 * layout.bracketGap + content.width + opening.width;
    // Only the returned box gets the extra height; the bracket parts keep the content's own
    // extents. Ascent 20 with margin 2 asks for 24 + 4 = 28.
    result.ascent = SaturatedExtent(content.ascent * 1.2 + 2 * layout.verticalMargin);
    result.descent = SaturatedExtent(content.descent * 1.25 + 2 * layout.verticalMargin);
    content.xOffset = opening.width + layout.bracketGap;
    // Positive is down, so the content sits one pixel below the box's baseline.
    content.yOffset = 1;
    return result;
}

int ClosingRoom(const BracketLayout &layout, char close)
{
    const PartRecord &content = layout.part[0];
    const int closeWidth = layout.part[2].width;
    const int gap = layout.bracketGap;
    // The box ends close width + 2 gaps after the content. A glyph is drawn
    // a gap before the content's end; a curve is stroked around the line
    // 2 gaps after it, with a 2-pixel pen, '}' with its point 13 further.
    int room;
    if (content.ascent + content.descent < kDrawnBracketHeight)
        room = 3 * gap;
    else if (close == '}')
        room = closeWidth - 2 * gap - 14;
    else if (close == ')' || close == ']' || close == '|')
        room = closeWidth - 2 * gap - 1;
    else
        room = 0;
    // With a gap of 2, ')' leaves 10 - 4 - 1 = 5 and '}' leaves 20 - 4 - 14 = 2. With a gap of 4,
    // '}' would come to -2, so the result stops at 0.
    return std::max(room, 0);
}

void DrawBrackets(BracketLayout &layout, QPainter *painter, char open, char close)
{
    const PartRecord &content = layout.part[0];
    const int openWidth = layout.part[1].width;
    const int gap = layout.bracketGap;
    const int top = layout.y - content.ascent;
    const int bottom = layout.y + content.descent;
    const int mid = (top + bottom) / 2;
    const int left = layout.x + 2 * gap;
    // For the 74 wide box above at x 0, left is 4 and right is 68; the pen's outer half reaches
    // 69, which leaves the 5 that ClosingRoom reports.
    const int right = layout.x + openWidth + content.width + 4 * gap;
    const int height = content.ascent + content.descent;

    const QFont savedFont = painter->font();
    if (height < kDrawnBracketHeight) {
        painter->setFont(GrowingArial(10, height));
        painter->drawText(layout.x, layout.y, QString(QLatin1Char(open)));
        painter->drawText(layout.x + openWidth + content.width - gap, layout.y,
                          QString(QLatin1Char(close)));
        painter->setFont(savedFont);
        return;
    }

    QPainterPath path;
    switch (open) {
    case '(':
        path.moveTo(left + 8, top);
        // The arcs end 5 pixels either side of the middle. A height of at least 40 puts that 15 or
        // more below the top, so the control point at top + 8 stays above it.
        path.cubicTo(left, top + 2, left, top + 8, left, mid - 5);
        path.lineTo(left, mid + 5);
        path.cubicTo(left, bottom - 8, left, bottom - 2, left + 8, bottom);
        break;
    case '[':
        path.moveTo(left + 8, top);
        path.lineTo(left, top);
        path.lineTo(left, bottom);
        path.lineTo(left + 8, bottom);
        break;
    case '{':
        path.moveTo(left + 13, top);
        path.cubicTo(left + 5, top + 2, left + 5, top + 8, left + 5, mid - 10);
        // Two arcs meet at the point, 8 pixels outside the stem at left + 5.
        path.cubicTo(left + 5, mid - 8, left + 5, mid - 2, left - 3, mid);
        path.cubicTo(left + 5, mid + 2, left + 5, mid + 8, left + 5, mid + 10);
        path.cubicTo(left + 5, bottom - 8, left + 5, bottom - 2, left + 13, bottom);
        break;
    case '|':
        path.moveTo(left, top);
        path.lineTo(left, bottom);
        break;
    default:
        break;
    }
    switch (close) {
    case ')':
        // Starting with moveTo keeps this bracket a separate stroke, though both share one path.
        path.moveTo(right - 8, top);
        path.cubicTo(right, top + 2, right, top + 8, right, mid - 5);
        path.lineTo(right, mid + 5);
        path.cubicTo(right, bottom - 8, right, bottom - 2, right - 8, bottom);
        break;
    case ']':
        path.moveTo(right - 8, top);
        path.lineTo(right, top);
        path.lineTo(right, bottom);
        path.lineTo(right - 8, bottom);
        break;
    case '}':
        path.moveTo(right - 3, top);
        path.cubicTo(right + 5, top + 2, right + 5, top + 8, right + 5, mid - 10);
        // ClosingRoom's 14 is this 13 plus half the pen, so the two change together.
        path.cubicTo(right + 5, mid - 8, right + 5, mid - 2, right + 13, mid);
        path.cubicTo(right + 5, mid + 2, right + 5, mid + 8, right + 5, mid + 10);
        path.cubicTo(right + 5, bottom - 8, right + 5, bottom - 2, right - 3, bottom);
        break;
    case '|':
        path.moveTo(right, top);
        path.lineTo(right, bottom);
        break;
    default:
        break;
    }
    // Only the colour comes from the painter's pen, which itself stays unchanged.
    painter->strokePath(path, QPen(QBrush(painter->pen().color()), 2.0, Qt::SolidLine,
                                   Qt::SquareCap, Qt::BevelJoin));
    painter->setFont(savedFont);
}
