// Conversions of the notation of a number: a fraction of two numbers written as a decimal.
#pragma once

class Node_Object;
class StepContext;

// A fraction of two numbers becomes the number of its value, in the
// fraction's place (the reference follows it); changed is set when the tree
// changed. Other nodes post message 51 to the context's problem; a value
// that cannot be shown as a plain decimal leaves the fraction and posts 103;
// a zero denominator leaves it and posts 43.
void ConvertFractionToDecimal(Node_Object *&node, StepContext *context, bool &changed);
