// The left branch of a hyperbola, x = k - b sqrt(((y - h)/a)^2 + r^2).
#pragma once

#include "graph/HyperbolaBranch.h"

class GR2VerticalHyperbola : public HyperbolaBranch
{
public:
    GR2VerticalHyperbola(bool shaded, bool greaterSide, double a, double b, double h, double k,
                         double r);
};
