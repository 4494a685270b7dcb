// The text form of value ranges and of excluded-variables texts: reading, checking, writing and the
// normal form in which they are saved.
#pragma once

#include "document/template/ProblemTemplate.h"

#include <QString>

#include <vector>

// A range text is a list of items, each a bound or bound:bound, separated by
// any number of commas (none included, but never a comma first). A bound is
// an optional '-' and one to four digits; nothing else is allowed, spaces
// included. So 5-3 holds 5 and -3, and 1:5-2 holds 1:5 and -2.

// Reads one bound at position, which is advanced past it. Fails on a bound
// without digits (position at the place of the missing digits) and on one of
// five or more digits (position at the fifth digit).
bool ParseRangeBound(const QString &text, int &position, int &value);
// Appends the ranges of the text to ranges, in the order written. -1 when the
// whole text is valid, else the index of the first offending character; the
// ranges read before it stay in the list.
int ParseRangeList(const QString &text, std::vector<ValueRange> &ranges);
// "low" for a single value, else "low:high", joined by "," without spaces.
QString RangeListText(const std::vector<ValueRange> &ranges);
// Bounds in order, ranges sorted by low (then high), overlapping ranges
// merged; ranges that only adjoin stay apart.
void NormalizeRanges(std::vector<ValueRange> &ranges);
// Why a range text does not read, as the catalogue says it: the message code
// for the offending character at index (ParseRangeList's result).
int RangeErrorCode(const QString &text, int index);
// The range text that does not read and why, for the user: the text, the
// place of its first offending character (counted from 1) and the reason.
QString UnreadableRangeText(const QString &text);

// -1 when the text holds only letters other than the row's own variable,
// else the index of the first character that is not such a letter.
int CheckExcludeText(const QString &text, const QString &variable);
