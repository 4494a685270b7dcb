// One piece of a general function y = f(x), sampled and ready to draw.
#include "graph/GRGeneralFunction.h"

#include "graph/Evaluator.h"

GRGeneralFunction::GRGeneralFunction(bool shaded, bool greaterSide, Evaluator *evaluator,
                                     PointList points)
    : GraphableRegion(shaded, greaterSide), evaluator(evaluator), points(std::move(points))
{
}

void GRGeneralFunction::AddPoints(double, double, double, double, PointList &out, double) const
{
    out = points;
}

bool GRGeneralFunction::IsInside(double x, double y) const
{
    double fx = 0;
    if (!evaluator || !evaluator->Evaluate(x, fx))
        return false;
    return (y > fx) == IsGreaterSide();
}
