// Offscreen renders of lines and of single nodes, measured by the boxes of their ink.
#include "support/InkBoxes.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Symbol_Object.h"

#include <QPainter>

namespace InkBoxes {

namespace {

// Paints a line, one node or the minus glyph on a white image and measures the pixels that pass a
// test. The images start at the page's origin, so boxes from Painted, PaintedAlone and MinusAlone
// of one line can be compared directly. The line has to be laid out beforehand, as its rectangle
// sets the image size: a right edge of 200 gives a width of 240.
constexpr int kRoom = 40;

QImage Blank(Tree_Object *line)
{
    QImage image(line->rect.right() + kRoom, line->rect.bottom() + kRoom, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

bool IsInk(QRgb pixel)
{
    // Grey runs from 0 black to 255 white, and colours count by their brightness: pure red has
    // grey 87 and is ink.
    return qGray(pixel) < 160;
}

QRect Bounds(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &test)
{
    const QRect inside = area.isNull() ? image.rect() : area.intersected(image.rect());
    QRect bounds;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (test(image.pixel(x, y)))
                bounds = bounds.united(QRect(x, y, 1, 1));
        }
    }
    return bounds;
}

int Count(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &test)
{
    // Unlike in Bounds, a null area is not widened to the whole image here and counts 0.
    const QRect inside = area.intersected(image.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (test(image.pixel(x, y)))
                ++count;
        }
    }
    return count;
}

QImage Painted(Tree_Object *line)
{
    QImage image = Blank(line);
    QPainter painter(&image);
    line->Paint(&painter);
    return image;
}

QImage PaintedAlone(Tree_Object *line, Node_Object *node)
{
    QImage image = Blank(line);
    QPainter painter(&image);
    int x = node->size.x;
    int baseline = node->size.baseline;
    node->Paint(x, baseline, &painter);
    return image;
}

QImage MinusAlone(Tree_Object *line)
{
    QImage image = Blank(line);
    QPainter painter(&image);
    Symbol_Object *glyph = line->MinusGlyph();
    // A new painter has a default font, so the glyph's own font for its level is set before it
    // draws.
    painter.setFont(glyph->Font(glyph->level));
    glyph->Draw(&painter);
    return image;
}

} // namespace InkBoxes
