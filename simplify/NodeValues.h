// Questions about numbers and signs, and the sign flips that the rules use.
#pragma once

class Data;
class Node_Object;
class StepContext;

// A number node keeps a non-negative value; its sign is the node's sign
// character. Every question is false for a missing node.

// A number whose value is 0, or 1; the sign is not looked at.
bool IsZero(const Node_Object *node);
bool IsOne(const Node_Object *node);
// A number with sign '+' whose value, truncated, is even.
bool IsEvenPositiveNumber(const Node_Object *node);
// IsZero, or a sum whose only term is IsZero.
bool IsZeroOrZeroSum(const Node_Object *node);
// x equals its floor or its ceiling.
bool IsWholeNumber(double x);
// A double holds every whole number up to here (2^53), and not all beyond.
constexpr double kLargestExactWhole = 9007199254740992.0;
// The nine-digit text of a value, QString::number(value, 'g', 9), has an
// exponent (1e+09): the rules write such a value as mantissa·10^e or
// refuse it. Answered without writing the text for the sizes that never
// take one.
bool WrittenWithExponent(double value);
// Numbers the rules leave apart, their result too long (an exponent in
// Integer arithmetic) or infinite: message 103 now, and the problem's
// pending message unless one is, so that the command that stops at the
// line gives it as its reason where its page showed nothing meanwhile.
void RefuseLongNumber(StepContext &context);
// Both nodes are numbers.
bool BothValues(const Node_Object *first, const Node_Object *second);
// A number, or a fraction of two numbers.
bool IsNumber(const Node_Object *node);
// +1 for the sign '+', -1 otherwise.
int SignFactor(const Node_Object *node);
// The number's value with its sign.
double SignedValue(const Node_Object *node);
// A product led by a number, or a number: that number's signed value;
// otherwise +1 or -1 by the node's sign (-1 for none).
double TermSignedCoefficient(const Node_Object *node);
// isNumber: the node is a number or a product led by one; isEven: that
// number, truncated, is even.
void NumberParity(const Node_Object *node, bool &isNumber, bool &isEven);
// For a literal, number or product: number and even as NumberParity gives
// them, special when the node is an even number under a radical; for a
// fraction: number and even from the numerator, special when the
// denominator is an even number. Even and number are cleared when special
// is set; other types give all false.
void ClassifyFactorForm(const Node_Object *node, bool &even, bool &number, bool &special);
// '+' becomes '-' and back; the number 0 keeps its sign.
void FlipSign(Node_Object *node);
void FlipChildSigns(Node_Object *node);
// True for a leaf; otherwise every child has the sign '-'.
bool AllChildrenNegative(const Node_Object *node);
