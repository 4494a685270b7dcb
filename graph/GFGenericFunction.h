// A general function y = f(x), graphed by evaluating f pixel by pixel.
#pragma once

#include "graph/GraphableFunction.h"

#include <memory>

class Evaluator;

// The curve splits into pieces where f has no finite value or jumps; each
// piece is one region whose shading keeps to its own horizontal span.
class GFGenericFunction : public GraphableFunction
{
public:
    // Takes ownership of the evaluator.
    explicit GFGenericFunction(Evaluator *evaluator);
    ~GFGenericFunction() override;

    void CreateRegions(double xMin, double xMax, double yMin, double yMax, double step) override;
    void DefaultRange(double &xMin, double &xMax, double &yMin, double &yMax) const override;
    virtual bool IsRegionGreaterSide() const { return regionGreaterSide; }
    virtual void SetRegionGreaterSide(bool on) { regionGreaterSide = on; }

    std::unique_ptr<Evaluator> evaluator;
    bool regionGreaterSide = true;
};
