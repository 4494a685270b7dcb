// The left branch of a hyperbola, x = k - b sqrt(((y - h)/a)^2 + r^2).
#include "graph/GR2VerticalHyperbola.h"

GR2VerticalHyperbola::GR2VerticalHyperbola(bool shaded, bool greaterSide, double a, double b,
                                           double h, double k, double r)
    : HyperbolaBranch(shaded, greaterSide, a, b, h, k, r, -1.0, Along::Vertical)
{
}
