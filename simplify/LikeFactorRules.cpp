// The rule object of like factors: it makes negative bases under powers like and matches like terms and bases.
#include "simplify/LikeFactorRules.h"

LikeFactorRules::LikeFactorRules(StepContext *context) : context(context) {}
