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
// An arrow pointing right from startX to its tip at tipX; no shaft when
// tipX − startX is 15 or less.
void DrawCellArrowRight(QPainter *painter, int startX, int tipX, int y);
// Two 14-pixel bars from the corner (x, y): one down to yEnd, one right to
// xEnd (page coordinates of the ends, not lengths).
void DrawCornerBars(QPainter *painter, int x, int y, int yEnd, int xEnd);
