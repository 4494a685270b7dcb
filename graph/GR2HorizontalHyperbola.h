// The lower branch of a hyperbola, y = k - b sqrt(((x - h)/a)^2 + r^2).
#pragma once

#include "graph/HyperbolaBranch.h"

class GR2HorizontalHyperbola : public HyperbolaBranch
{
public:
    GR2HorizontalHyperbola(bool shaded, bool greaterSide, double a, double b, double h, double k,
                           double r);
};
