// The right branch of a hyperbola, x = k + b sqrt(((y - h)/a)^2 + r^2).
#pragma once

#include "graph/HyperbolaBranch.h"

class GR1VerticalHyperbola : public HyperbolaBranch
{
public:
    GR1VerticalHyperbola(bool shaded, bool greaterSide, double a, double b, double h, double k,
                         double r);
};
