// The numeric value of a function y = f(x) at a horizontal position.
#include "graph/Evaluator.h"

Evaluator::~Evaluator() = default;
