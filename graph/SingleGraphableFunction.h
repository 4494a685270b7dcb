// A curve of a single branch: the function and its only region at once.
#pragma once

#include "graph/GraphableFunction.h"
#include "graph/GraphableRegion.h"

// The region flags and the function flags are separate fields: through a
// GraphableRegion pointer the region's are read, through a
// GraphableFunction pointer the function's. An IsInside of a subclass
// answers for both sides.
class SingleGraphableFunction : public GraphableRegion, public GraphableFunction
{
public:
    SingleGraphableFunction(bool shaded, bool greaterSide);
    ~SingleGraphableFunction() override;

    // Its single region is a copy, so that changes of the object do not
    // reach a shading pass under way.
    void CreateRegions(double xMin, double xMax, double yMin, double yMax, double step) override;
    bool IsInside(double x, double y) const override;

    // A new object of the same class with every flag and parameter copied.
    virtual SingleGraphableFunction *Clone() const = 0;
};
