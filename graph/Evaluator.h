// The numeric value of a function y = f(x) at a horizontal position.
#pragma once

class Evaluator
{
public:
    virtual ~Evaluator();
    // True with y = f(x) unless f has no value at x (NaN). Infinite values
    // come back with true; callers that need finite ones test for them.
    virtual bool Evaluate(double x, double &y) = 0;
};
