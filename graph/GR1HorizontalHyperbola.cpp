// The upper branch of a hyperbola, y = k + b sqrt(((x - h)/a)^2 + r^2).
#include "graph/GR1HorizontalHyperbola.h"

GR1HorizontalHyperbola::GR1HorizontalHyperbola(bool shaded, bool greaterSide, double a, double b,
                                               double h, double k, double r)
    : HyperbolaBranch(shaded, greaterSide, a, b, h, k, r, 1.0, Along::Horizontal)
{
}
