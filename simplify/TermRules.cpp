// The rule object of ordering terms and factors and combining like ones.
#include "simplify/TermRules.h"

TermRules::TermRules(StepContext *context) : context(context) {}
