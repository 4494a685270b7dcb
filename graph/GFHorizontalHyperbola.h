// The hyperbola ((y - k)/b)^2 - ((x - h)/a)^2 = r^2, with an upper and a lower branch.
#pragma once

#include "graph/GraphableFunction.h"

class GFHorizontalHyperbola : public GraphableFunction
{
public:
    GFHorizontalHyperbola(double a, double b, double h, double k, double r);

    // The shaded area lies between the branches (true) or beyond them.
    virtual void SetBranchCombination(bool between);
    void CreateRegions(double xMin, double xMax, double yMin, double yMax, double step) override;
    QRegion CombineRegions(const std::vector<QRegion> &areas) const override;
    // Not padded: the bounds are mirrored about the centre instead.
    void DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const override;

    double a;
    double b;
    double h;
    double k;
    double r;
    bool regionShaded = false;
    bool betweenBranches = false;

protected:
    // The range of the hyperbola whose branches run along u, h on u and k
    // on v.
    void HyperbolaRange(double &uMin, double &uMax, double &vMin, double &vMax) const;
};
