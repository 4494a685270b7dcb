// A curve of a single branch: the function and its only region at once.
#include "graph/SingleGraphableFunction.h"

SingleGraphableFunction::SingleGraphableFunction(bool shaded, bool greaterSide)
    : GraphableRegion(shaded, greaterSide), GraphableFunction(shaded, true)
{
}

SingleGraphableFunction::~SingleGraphableFunction() = default;

void SingleGraphableFunction::CreateRegions(double, double, double, double, double)
{
    AddRegion(Clone());
}

bool SingleGraphableFunction::IsInside(double x, double y) const
{
    return GraphableRegion::IsInside(x, y);
}
