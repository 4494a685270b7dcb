// The thick pen, arrows and corner bars with which the column-arithmetic and long-division wizards
// point from their explanation popup to the cells a step talks about.
#include "wizard/CellArrows.h"

#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>

namespace {

const int kHeadLength = 15;
const int kHalfHead = 15;
// A bar's rows run from 7 above its centre line to 6 below.
const int kBarAbove = 7;
const int kBarThickness = 14;

// A filled triangle; the odd-even rule, as every arrow head.
void DrawHead(QPainter *painter, QPoint a, QPoint b, QPoint tip)
{
    painter->drawPolygon(QPolygon({a, b, tip}), Qt::OddEvenFill);
}

// Exactly the rectangle's pixels in the brush; an empty one draws nothing.
void FillBar(QPainter *painter, const QRect &bar)
{
    if (bar.isValid())
        painter->fillRect(bar, painter->brush());
}

} // namespace

void SetThickPen(QPainter *painter)
{
    QPen pen(Qt::black);
    pen.setWidthF(2.0);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
}

void DrawLeftArrow(QPainter *painter, int xLeft, int xRight, int y)
{
    const int length = std::max(0, xRight - xLeft - kHeadLength);
    FillBar(painter, QRect(xLeft + kHeadLength, y - kBarAbove, length, kBarThickness));
    DrawHead(painter, QPoint(xLeft + kHeadLength, y + kHalfHead),
             QPoint(xLeft + kHeadLength, y - kHalfHead), QPoint(xLeft, y));
}

void DrawCellArrowLeft(QPainter *painter, int startX, int tipX, int y)
{
    DrawLeftArrow(painter, tipX, startX, y);
}

void DrawRightArrow(QPainter *painter, int x1, int x2, int y)
{
    const int length = std::max(0, x2 - x1 - kHeadLength);
    FillBar(painter, QRect(x1, y - kBarAbove, length, kBarThickness));
    DrawHead(painter, QPoint(x2 - kHeadLength, y + kHalfHead),
             QPoint(x2 - kHeadLength, y - kHalfHead), QPoint(x2, y));
}

void DrawCellArrowRight(QPainter *painter, int startX, int tipX, int y)
{
    DrawRightArrow(painter, startX, tipX, y);
}

void DrawBar(QPainter *painter, int x1, int x2, int y)
{
    FillBar(painter, QRect(x1, y - kBarAbove, std::max(0, x2 - x1), kBarThickness));
}

void DrawElbowArrow(QPainter *painter, int x, int yTop, int yCorner, int xEnd)
{
    FillBar(painter,
            QRect(x - kBarAbove, yTop - kBarAbove, kBarThickness, yCorner - yTop + kBarAbove));
    FillBar(painter,
            QRect(x - kBarAbove, yCorner - kBarAbove, xEnd - x + kBarAbove, kBarThickness));
}

void DrawElbowUpRightArrow(QPainter *painter, int x, int xTip, int y, int yBottom)
{
    // The bars end where the head begins, and 14 below the lower end.
    DrawCornerBars(painter, x, y, yBottom + kBarThickness + 1, xTip - kBarAbove);
    DrawHead(painter, QPoint(xTip - kHeadLength, y + kHalfHead),
             QPoint(xTip - kHeadLength, y - kHalfHead), QPoint(xTip, y));
}

void DrawCornerBars(QPainter *painter, int x, int y, int yEnd, int xEnd)
{
    // Inclusive corners: the bars end one pixel before yEnd and xEnd.
    FillBar(painter, QRect(QPoint(x - kBarAbove, y - kBarAbove), QPoint(x + 6, yEnd - 1)));
    FillBar(painter, QRect(QPoint(x - kBarAbove, y - kBarAbove), QPoint(xEnd - 1, y + 6)));
}
