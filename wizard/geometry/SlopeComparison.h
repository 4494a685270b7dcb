// Whether two slopes read off lines are equal, or belong to perpendicular lines.
#pragma once

class Node_Object;

// A slope is a number (plus infinity for a vertical line), a fraction of
// two numbers, or either in brackets, with its signs. Rational slopes are
// compared exactly as fractions, so 3/11 and −11/3 multiply to −1 however
// their decimals round; others within a relative tolerance.
//
// Two vertical lines are parallel.
bool SlopesEqual(Node_Object *m1, Node_Object *m2);
// A vertical and a horizontal line are perpendicular; a vertical line and
// any other are not.
bool SlopesPerpendicular(Node_Object *m1, Node_Object *m2);
