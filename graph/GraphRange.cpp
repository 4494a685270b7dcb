// The small range helpers that every curve uses to widen and pad the default view.
#include "graph/GraphRange.h"

#include <cmath>

double GraphRangeStep(double v)
{
    const double a = std::fabs(v);
    // Written as "not above" so that NaN falls through to the largest margin.
    if (a <= 1)
        return 1;
    if (a <= 10)
        return 3;
    if (a <= 50)
        return 10;
    if (a <= 100)
        return 20;
    if (a <= 500)
        return 50;
    if (a <= 1000)
        return 100;
    return 500;
}

int RangeStepCount(double v)
{
    const int n = static_cast<int>(v * 0.2);
    if (n == 0 && v < 0)
        return -1;
    if (n == 0 && v > 0)
        return 1;
    return n;
}

void ExtendRange(double &xMin, double &xMax, double &yMin, double &yMax, double x, double y)
{
    if (std::isfinite(x)) {
        if (x < xMin)
            xMin = x;
        else if (x > xMax)
            xMax = x;
    }
    if (std::isfinite(y)) {
        if (y < yMin)
            yMin = y;
        else if (y > yMax)
            yMax = y;
    }
}

void PadRange(double &xMin, double &xMax, double &yMin, double &yMax)
{
    // The vertical axis takes the horizontal margin too, so that a square
    // view stays square.
    const double d = (xMax - xMin) * 0.1;
    xMin -= d;
    xMax += d;
    yMin -= d;
    yMax += d;
}
