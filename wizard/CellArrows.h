// The thick pen, arrows and corner bars with which the column-arithmetic and long-division wizards
// point from their explanation popup to the cells a step talks about.
#pragma once

class QPainter;

// Arrows are filled bars 14 pixels thick (rows y − 7 to y + 6) ending in a
// filled triangular head 15 pixels long and 30 high; they are drawn with
// the painter's pen and brush as set by the caller.

// Black, a solid brush, width 2, square caps, bevel joins: the rules and
// bracket of the division tables.
void SetThickPen(QPainter *painter);
// An arrow pointing left with its tip at (xLeft, y), the shaft reaching
// xRight; no shaft at all when xRight − xLeft is 15 or less.
void DrawLeftArrow(QPainter *painter, int xLeft, int xRight, int y);
// The same arrow named by its ends: from startX (the popup side) left to
// its tip at tipX.
void DrawCellArrowLeft(QPainter *painter, int startX, int tipX, int y);
// An arrow pointing right from x1 to its tip at (x2, y); no shaft when
// x2 − x1 is 15 or less. Long division points with it from a cell to its
// explanation.
void DrawRightArrow(QPainter *painter, int x1, int x2, int y);
// The same arrow named by its ends: from startX right to its tip at tipX.
void DrawCellArrowRight(QPainter *painter, int startX, int tipX, int y);
// A bar without a head from x1 to x2 (nothing when x2 ≤ x1): ties two
// cells of one row, such as a digit brought down and the difference it
// joins.
void DrawBar(QPainter *painter, int x1, int x2, int y);
// An L of two bars without a head: down from (x, yTop) to the corner at
// yCorner, then right to xEnd. Long division leads with it from the
// divisor down to the row of the number it divides.
void DrawElbowArrow(QPainter *painter, int x, int yTop, int yCorner, int xEnd);
// An L with a head: up from yBottom (the bar reaches 14 below it) to the
// corner at (x, y), then right to the tip at (xTip, y). Long division
// leads with it from the divisor up to the quotient's row and on to the
// popup.
void DrawElbowUpRightArrow(QPainter *painter, int x, int xTip, int y, int yBottom);
// Two 14-pixel bars from the corner (x, y): one down to yEnd, one right to
// xEnd (page coordinates of the ends, not lengths).
void DrawCornerBars(QPainter *painter, int x, int y, int yEnd, int xEnd);
