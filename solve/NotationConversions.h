// The conversions of notation the user picks for the selected part of the last line: numbers,
// fractions, radicals, logarithms, intervals.
#pragma once

class Node_Object;
class StepContext;

// Runs the conversion with code (1 to 12) on target, then the silent
// clean-up; target follows a replaced node. True when the tree changed; a
// refusal posts its catalogue message and reports no change.
bool ApplyConversion(StepContext &context, Node_Object *&target, int code);

// A number times a power of ten (10^e with e a number other than 0, or the
// factor 10 itself), all of its leaves numbers.
bool IsScientificProduct(const Node_Object *node);

// Each conversion sets changed when it rewrote target.
void ConvertDecimalToFractionByHand(StepContext &context, Node_Object *&target, bool &changed);
void ConvertFractionToDecimalByHand(StepContext &context, Node_Object *&target, bool &changed);
void ConvertImproperToMixed(StepContext &context, Node_Object *&target, bool &changed);
void ConvertMixedToImproper(StepContext &context, Node_Object *&target, bool &changed);
void ConvertToScientific(StepContext &context, Node_Object *&target, bool &changed);
void ConvertToStandard(StepContext &context, Node_Object *&target, bool &changed);
void ConvertRadicalToPower(StepContext &context, Node_Object *&target, bool &changed);
void ConvertPowerToRadical(StepContext &context, Node_Object *&target, bool &changed);
void ConvertToExponential(StepContext &context, Node_Object *&target, bool &changed);
void ConvertToLog(StepContext &context, Node_Object *&target, bool &changed);
