// Numbers read off relations in graphable form: coefficients, constants, shifts, degrees.
#pragma once

class Node_Object;
class QString;

// c·x gives c, -x gives -1, a missing term -1; a term that is not a
// product gives its sign.
double TermCoefficient(Node_Object *term);
// The value of the last term of a sum; 0 for anything else.
double ConstantTerm(Node_Object *node);
// A number with its sign, a fraction of two numbers as their quotient;
// 1 for anything else.
double ConstantValue(Node_Object *node);
// h of a square (x - h)^2 standing as the term, as its last factor
// (useLastFactor) or as its first child (a numerator); shift is left as it
// is for a bare letter and set to 0 when there is no square.
void SquareShift(Node_Object *term, bool useLastFactor, double &shift);
// The square root of the denominator of a fraction term; 1 otherwise.
double SquareDenominatorRoot(Node_Object *term);
// Degree and leading coefficient of a polynomial in one letter; callers
// start from degree 0 and coefficient 1.
void DegreeAndLeadingCoefficient(Node_Object *node, int &degree, double &lead);
// The value of a subtree without variables; NaN when it holds one.
double PlainValue(Node_Object *node);
// A letter of that name with sign '+'.
bool IsLetterNamed(const Node_Object *node, const QString &name);
