// Whole numbers written as strings of decimal digits, and the digit-list operations of long
// division: nothing here reads a number into a double, so operands of any length stay exact.
#pragma once

#include "wizard/basicops/DigitList.h"

#include <QString>

// The strings hold the characters '0' to '9' only; leading zeros are
// allowed wherever a string is read and say nothing about its value.

// 1, 0 or −1 as a is larger than, equal to or smaller than b. Leading
// zeros are dropped from each while more than one character is left; then
// the longer string is the larger, and strings of one length compare at
// their first differing digit. The empty string is smaller than any other.
int CompareDigitStrings(const QString &a, const QString &b);

// a − b for a ≥ b, the way it is done on paper: from the right, a borrow
// crossing zeros (which become 9). Without leading zeros, so a zero
// difference is the empty string.
QString SubtractDigitStrings(const QString &a, const QString &b);

// Adds 1 in place: "999" becomes "1000", "" becomes "1". A character that
// is not a digit counts as 0.
void IncrementDigitString(QString &s);

// How many times divisor goes into current, as a digit string counted from
// "0" by subtracting while current ≥ divisor; current keeps what is left.
// The long division only asks while that count is a single digit.
QString NextQuotientDigit(QString &current, const QString &divisor);

// The digits of a whole number times d ≥ 0: from the right, each digit
// times d plus the carry, the final carry in front. d = 0 gives the one
// digit 0; d may exceed 9 (times 10 appends a 0). A point counts as 0.
DigitList MultiplyDigitsByDigit(const DigitList &digits, int d);

// Puts a point with places cells right of it; nothing when places ≤ 0. A
// list shorter than places gets zeros in front first, so that the number
// keeps its digits' weights (5 with two places is .05).
void InsertPointFromRight(DigitList &list, int places);

// Leading zeros go (one 0 stays in front of a leading point, and an empty
// list becomes 0); a point left last goes. Trailing zeros after the point
// stay: they say how many places a number was written with.
void TidyDigitList(DigitList &list);

// The digits of a digit list without its points, as a string.
QString DigitListString(const DigitList &list);
// One digit cell per character of a digit string.
DigitList DigitStringList(const QString &digits);
