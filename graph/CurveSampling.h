// Pixel-by-pixel sampling of a general function y = f(x): range, tracing, breaks, thinning.
#pragma once

#include "graph/GraphableRegion.h"

#include <QPointF>

class Evaluator;

// The evaluator returns true with a finite value.
bool IsGoodValue(Evaluator &f, double x, double &y);
// Widens the bounds to the sample nearest to the origin among a few at
// 0, ±1, ±2, ±4, ..., and to the origin, then pads; a function without any
// value widens to (-10, -10) .. (10, 10).
void GenericFunctionRange(Evaluator &f, double &xMin, double &xMax, double &yMin, double &yMax);
// Extends the piece from its last point by step while f stays good and the
// curve turns by less than about 72 degrees, until x reaches xEnd.
void TraceCurve(Evaluator &f, PointList &points, double step, double xEnd);
// The end of a piece between the good sample (x0, y0) and the bad x0 + dx,
// found by bisection: a jump (the curve runs on, steeply, beyond the break)
// ends at yHigh when rising and yLow when falling; else the last good point.
QPointF FindCurveBreak(Evaluator &f, double x0, double dx, double y0, double yLow, double yHigh);
// Drops the points that lie on a straight line between their neighbours;
// the first and the last point stay.
void RemoveCollinearPoints(PointList &points);
