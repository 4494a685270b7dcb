// The hyperbola ((y - k)/b)^2 - ((x - h)/a)^2 = r^2, with an upper and a lower branch.
#include "graph/GFHorizontalHyperbola.h"

#include "graph/GR1HorizontalHyperbola.h"
#include "graph/GR2HorizontalHyperbola.h"
#include "graph/GraphRange.h"

#include <algorithm>
#include <cmath>

// Splits the hyperbola into one region per branch: CreateRegions gives each branch the side to
// fill, and CombineRegions intersects or unites the resulting areas. Both read betweenBranches, so
// SetBranchCombination has to come before the regions are made, or sides and combination disagree.
// The default view is worked out separately, in u along the branches and v across them, which lets
// a subclass pass its axes exchanged.
GFHorizontalHyperbola::GFHorizontalHyperbola(double a, double b, double h, double k, double r)
    : GraphableFunction(false, true), a(a), b(b), h(h), k(k), r(r)
{
}

void GFHorizontalHyperbola::SetBranchCombination(bool between)
{
    betweenBranches = between;
}

void GFHorizontalHyperbola::CreateRegions(double, double, double, double, double)
{
    // Between the branches means below the upper one and above the lower one, so the two get
    // opposite sides; beyond them, both flip.
    AddRegion(new GR1HorizontalHyperbola(regionShaded, !betweenBranches, a, b, h, k, r));
    AddRegion(new GR2HorizontalHyperbola(regionShaded, betweenBranches, a, b, h, k, r));
}

QRegion GFHorizontalHyperbola::CombineRegions(const std::vector<QRegion> &areas) const
{
    if (areas.empty())
        return QRegion();
    if (betweenBranches)
        return areas.front().intersected(areas.back());
    return areas.front().united(areas.back());
}

void GFHorizontalHyperbola::DefaultRange(double &xMin, double &xMax, double &yMin,
                                         double &yMax) const
{
    HyperbolaRange(xMin, xMax, yMin, yMax);
}

void GFHorizontalHyperbola::HyperbolaRange(double &uMin, double &uMax, double &vMin,
                                           double &vMax) const
{
    const double d = r * a;
    // The focus distance when r = 1; it exceeds b, so the vertices at k ± b then fall inside the
    // view.
    const double c = std::sqrt(a * a + b * b);
    const double sh = GraphRangeStep(h) / 2;
    const double sk = GraphRangeStep(k) / 2;

    // Room for the vertices and a margin, keeping the origin in view.
    if (h > 0) {
        uMin = h - d > 0 ? std::min(uMin, -5.0) : std::min(uMin, h - d - sh);
        uMax = std::max(uMax, h + d + sh);
    } else {
        uMin = std::min(uMin, h - d - sh);
        uMax = h + d > 0 ? std::max(uMax, h + d + sh) : std::max(uMax, 5.0);
    }
    if (k > 0) {
        vMin = k - c > 0 ? std::min(vMin, -5.0) : std::min(vMin, k - c - sk);
        vMax = std::max(vMax, k + c + sk);
    } else {
        vMin = std::min(vMin, k - c - sk);
        vMax = k + c < 0 ? std::max(vMax, 5.0) : std::max(vMax, k + c + sk);
    }

    // Along u the nearer bound moves out to mirror the farther one about h.
    auto branch = [this](double sign, double u) {
        return k + sign * b * std::sqrt(r * r + (u - h) * (u - h) / (a * a));
    };
    auto mirrorU = [this](double v) {
        return a * std::sqrt(((v - k) / b) * ((v - k) / b) - r * r);
    };
    for (double sign : {-1.0, 1.0}) {
        // On the lower branch the higher end is the one nearer h. With a = b = r = 1, h = 2, k = 0
        // and bounds -5 and 5, the ends are -7.07 and -3.16, so uMax becomes 2 + 7 = 9.
        const double atMax = branch(sign, uMax);
        const double atMin = branch(sign, uMin);
        if (atMax > atMin) {
            uMax = h + mirrorU(atMin);
            break;
        }
        if (atMax < atMin) {
            uMin = h - mirrorU(atMax);
            break;
        }
    }

    // Along v likewise about k; a bound between the branches has no
    // crossing (NaN) and changes nothing.
    auto left = [this](double v) {
        return h - a * std::sqrt(((v - k) / b) * ((v - k) / b) - r * r);
    };
    auto mirrorV = [this](double u) {
        return b * std::sqrt(((u - h) / a) * ((u - h) / a) + r * r);
    };
    // The bound nearer k meets the curve closer to h, hence at the larger left x.
    const double atMax = left(vMax);
    const double atMin = left(vMin);
    if (atMax > atMin)
        vMax = k + mirrorV(atMin);
    else if (atMax < atMin)
        vMin = k - mirrorV(atMax);
}
