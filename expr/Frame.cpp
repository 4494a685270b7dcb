// The rectangle with a baseline that a page places and moves.
#include "expr/Frame.h"

#include <cstdlib>

Frame::Frame(int x, int y)
    : rect(QPoint(x, y), QPoint(x + 9, y + 9)), dirtyRect(rect), originX(x), originY(y)
{
}

Frame::~Frame() = default;

void Frame::Paint(QPainter *) {}

void Frame::SetGeometry(QRect newRect, int newAscent)
{
    rect = newRect;
    ascent = newAscent;
    dirtyRect = dirtyRect.united(newRect);
    // A tall line would reach into the line above: it goes down by the part
    // of its ascent beyond the usual room, plus a small gap.
    int y = originY;
    if (newAscent >= 85)
        y = originY + std::abs(100 - newAscent) + 5;
    MoveTo(originX, y);
}

void Frame::SelectionChanged(int, int) {}

void Frame::Measure() {}

void Frame::ClickAt(int, int) {}

void Frame::MoveTo(int x, int y)
{
    dirtyRect = rect.united(dirtyRect);
    rect.moveTopLeft(QPoint(x, y - ascent));
}

QRect Frame::BoundingRect(bool withDirty) const
{
    return withDirty ? rect.united(dirtyRect) : rect;
}
