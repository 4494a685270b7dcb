// Conversions of the notation of a number: a fraction of two numbers as a decimal, a decimal as a
// fraction.
#pragma once

class Node_Object;
class StepContext;

// A fraction of two numbers becomes the number of its value, in the
// fraction's place (the reference follows it); changed is set when the tree
// changed. Other nodes post message 51 to the context's problem; a value
// that cannot be shown as a plain decimal leaves the fraction and posts 103;
// a zero denominator leaves it and posts 43.
void ConvertFractionToDecimal(Node_Object *&node, StepContext *context, bool &changed);
// A number written with a decimal point becomes the fraction of its digits
// over a power of ten, as a step, in the number's place (the reference
// follows it); changed is set when it did. Any other node posts message 50
// to the context's problem, a conversion that changes nothing 75.
void ConvertDecimalToFraction(Node_Object *&node, StepContext *context, bool &changed);
