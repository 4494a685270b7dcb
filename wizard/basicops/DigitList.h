// Numbers as lists of digit cells, the way the column-arithmetic wizards write them on paper.
#pragma once

#include <QString>

#include <list>

class Frame;

// One written cell of a number: a digit, a blank that pads a shorter number
// on the left so that its columns line up, or the decimal point.
struct DigitCell
{
    enum Kind : int { Digit = 0, Filler = 1, Point = 2 };

    int kind = Digit;
    // A digit's value, 0 to 9 (the addition's leftmost result cell may hold
    // a two-digit sum); 0 in a filler; meaningless in a point.
    int value = 0;
};

// Most significant cell first. A well-formed number holds digits, at most
// one point and fillers only at its front; the operations keep that form
// and none of them checks it. Iterators stay valid while other cells are
// inserted or removed.
using DigitList = std::list<DigitCell>;

// Two points are equal whatever their values; other cells when kind and
// value agree.
bool DigitCellEquals(const DigitCell &a, const DigitCell &b);

// Appends one cell per character: a digit '0'..'9' gives its digit, any
// other character a point (a comma reads as a point). Then the leading and
// trailing zeros go. So "", "0" and "00" give the one digit 0, "12." gives
// 1 2 and "." gives 0. The callers pass texts their validation accepted.
void TextToDigits(const QString &text, DigitList &out);
// Leading zero digits go; a list left empty or starting with a point gets
// a 0 in front (007.5 → 7.5, .5 → 0.5, 000 → 0).
void TrimLeadingZeros(DigitList &list);
// Only for a list with a point: trailing zero digits go, then the point
// when it became last; an emptied list gets a 0 (2.500 → 2.5, 3.000 → 3).
void TrimTrailingZeros(DigitList &list);
// The digits as text, "." for the point, nothing for a filler; "0" when no
// digit is other than 0 (so 0.000 reads "0" but 1.50 stays "1.50").
void DigitsToText(const DigitList &list, QString &out);
// DigitsToText as a value, for the lines and texts that show the digits.
QString DigitsText(const DigitList &list);
// Puts the integer digits of v (v ≥ 0) in front of the list, then appends
// a point and exactly seven fraction digits. Values beyond the int range
// are taken as the largest int.
void AppendDoubleDigits(DigitList &list, double v);
// AppendDoubleDigits cut to at most nine cells (the point counts), without
// trailing zeros after the point, and without a point left last: 100 gives
// 1 0 0, 0.5 gives 0 . 5, 1234567.891 gives 1 2 3 4 5 6 7 . 8.
void DoubleToDigits(DigitList &list, double v);
// Appends the digits of n ≥ 0 (0 gives the digit 0).
void IntToDigits(int n, DigitList &list);
bool HasDecimalPoint(const DigitList &list);
// Among the next n cells from start (never past end): the number of cells
// before the first point, plus offset, when a point is among them; 0 when
// none is. n = 0 gives 0 and n < 0 gives offset.
int CellsBeforePoint(DigitList::const_iterator start, DigitList::const_iterator end, int n,
                     int offset);
// Like TextToDigits without trimming, but after the point it takes at most
// places − 1 digits (none when places ≤ 1); the division reads its
// dividend with it.
void TextToDigitsWithPlaces(const QString &text, int places, DigitList &out);
// The text twin of TrimLeadingZeros: "007" → "7", "0.5" → "0.5", "000" and
// "" → "0".
void StripLeadingZerosText(QString &text);
// The first cell moved n cells forward (n > 0) or −n backward; a walk that
// would leave the list stops at its end (forward) or its first cell
// (backward).
DigitList::iterator CellIteratorAt(int n, DigitList &list);
// The height of a cell's frame less its baseline offset: the depth of a
// table cell below its baseline.
int FrameInnerHeight(const Frame &frame);
