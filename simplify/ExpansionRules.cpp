// The rule object of expansion: products and powers of sums multiplied out.
#include "simplify/ExpansionRules.h"

ExpansionRules::ExpansionRules(StepContext *context) : context(context) {}
