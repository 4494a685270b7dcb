// The rule object of adding fractions over their least common denominator.
#include "simplify/LcdRules.h"

LcdRules::LcdRules(StepContext *context) : context(context) {}
