// A general function y = f(x), graphed by evaluating f pixel by pixel.
#include "graph/GFGenericFunction.h"

#include "graph/CurveSampling.h"
#include "graph/Evaluator.h"
#include "graph/GRGeneralFunction.h"

#include <cmath>

GFGenericFunction::GFGenericFunction(Evaluator *evaluator)
    : GraphableFunction(false, true), evaluator(evaluator)
{
}

GFGenericFunction::~GFGenericFunction() = default;

void GFGenericFunction::DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const
{
    if (evaluator)
        GenericFunctionRange(*evaluator, xMin, xMax, yMin, yMax);
}

void GFGenericFunction::CreateRegions(double xMin, double xMax, double yMin, double yMax,
                                      double step)
{
    // Every piece moves x on by at least one step, so the loop ends.
    if (!evaluator || !(step > 0) || !std::isfinite(xMin) || !std::isfinite(xMax))
        return;
    // A step lost in the magnitude of x would never move it on.
    if (xMin + step == xMin || xMax + step == xMax)
        return;
    Evaluator &f = *evaluator;
    const double start = xMin;
    double x = xMin;
    double y = 0;
    while (x <= xMax) {
        while (x <= xMax && !IsGoodValue(f, x, y))
            x += step;
        if (x > xMax)
            break;
        PointList piece;
        if (x != start)
            piece.push_back(FindCurveBreak(f, x, -step, y, yMin, yMax));
        piece.emplace_back(x, y);
        TraceCurve(f, piece, step, xMax);
        if (piece.back().x() < xMax) {
            const QPointF last = piece.back();
            piece.push_back(FindCurveBreak(f, last.x(), step, last.y(), yMin, yMax));
        }
        x = piece.back().x() + step;
        for (QPointF &point : piece) {
            if (point.y() < yMin)
                point.setY(yMin);
            else if (point.y() > yMax)
                point.setY(yMax);
        }
        RemoveCollinearPoints(piece);
        auto *region = new GRGeneralFunction(IsShaded(), IsRegionGreaterSide(), evaluator.get(),
                                             std::move(piece));
        region->SetSpanLimited(true);
        AddRegion(region);
    }
}
