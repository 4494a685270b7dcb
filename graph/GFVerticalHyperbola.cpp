// The hyperbola ((x - k)/b)^2 - ((y - h)/a)^2 = r^2, with a right and a left branch.
#include "graph/GFVerticalHyperbola.h"

#include "graph/GR1VerticalHyperbola.h"
#include "graph/GR2VerticalHyperbola.h"

GFVerticalHyperbola::GFVerticalHyperbola(double a, double b, double h, double k, double r)
    : GFHorizontalHyperbola(a, b, h, k, r)
{
}

void GFVerticalHyperbola::CreateRegions(double, double, double, double, double)
{
    // The greater side of an x = f(y) branch is its left.
    AddRegion(new GR1VerticalHyperbola(regionShaded, betweenBranches, a, b, h, k, r));
    AddRegion(new GR2VerticalHyperbola(regionShaded, !betweenBranches, a, b, h, k, r));
}

void GFVerticalHyperbola::DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const
{
    HyperbolaRange(yMin, yMax, xMin, xMax);
}
