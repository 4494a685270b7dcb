// The small range helpers that every curve uses to widen and pad the default view.
#pragma once

// A round margin for a value of the magnitude of v: 1, 3, 10, 20, 50, 100
// or 500. NaN counts as large.
double GraphRangeStep(double v);
// A fifth of v truncated toward zero, at least 1 in size unless v is 0.
int RangeStepCount(double v);
// Widens the bounds so that they hold (x, y); a coordinate that is not
// finite leaves its own axis alone.
void ExtendRange(double &xMin, double &xMax, double &yMin, double &yMax, double x, double y);
// Pads both axes by a tenth of the span of the first pair.
void PadRange(double &xMin, double &xMax, double &yMin, double &yMax);
