// Conversions of the notation of a number: a fraction of two numbers as a decimal, a decimal as a
// fraction.
#pragma once

#include "expr/RuleOutcome.h"

class Node_Object;
class StepContext;

// A fraction of two numbers becomes the number of its value, in the
// fraction's place (the reference follows it); the outcome tells that the
// tree changed. Other nodes stop with message 51; a value that cannot be
// shown as a plain decimal leaves the fraction and stops with 103; a zero
// denominator leaves it and stops with 43. The caller reports the message.
RuleOutcome ConvertFractionToDecimal(Node_Object *&node);
// A number written with a decimal point becomes the fraction of its digits
// over a power of ten, as a step, in the number's place (the reference
// follows it); the outcome tells that it did. Any other node stops with
// message 50, a conversion that changes nothing with 75. The caller reports
// the message.
RuleOutcome ConvertDecimalToFraction(Node_Object *&node, StepContext *context);
