// Whole numbers written as strings of decimal digits, and the digit-list operations of long
// division: nothing here reads a number into a double, so operands of any length stay exact.
#include "wizard/basicops/DigitStrings.h"

#include <QChar>

namespace {

// The index must lie inside the string. A character that is no digit reads as 0.
int DigitAt(const QString &s, int index)
{
    const QChar character = s.at(index);
    return character >= QLatin1Char('0') && character <= QLatin1Char('9')
               ? character.unicode() - '0'
               : 0;
}

QChar DigitChar(int value)
{
    // Expects 0 to 9; a larger value would give a character beyond '9'.
    return QLatin1Char(static_cast<char>('0' + value));
}

// The string without the leading zeros that do not stand alone.
QString WithoutLeadingZeros(const QString &s)
{
    // The last character is never skipped, so "000" leaves "0", while an empty string stays empty.
    int start = 0;
    while (start < s.size() - 1 && s.at(start) == QLatin1Char('0'))
        ++start;
    return s.mid(start);
}

} // namespace

int CompareDigitStrings(const QString &a, const QString &b)
{
    const QString x = WithoutLeadingZeros(a);
    const QString y = WithoutLeadingZeros(b);
    // The length can decide only because the leading zeros are gone: "0012" is compared as "12"
    // and is larger than "9".
    if (x.size() != y.size())
        return x.size() > y.size() ? 1 : -1;
    for (int i = 0; i < x.size(); ++i) {
        const int difference = DigitAt(x, i) - DigitAt(y, i);
        if (difference != 0)
            return difference > 0 ? 1 : -1;
    }
    return 0;
}

QString SubtractDigitStrings(const QString &a, const QString &b)
{
    // The result starts as wide as a, and a borrow left over after the first digit is dropped, so
    // a must not be smaller than b.
    QString result(a.size(), QLatin1Char('0'));
    int borrow = 0;
    for (int i = a.size() - 1, j = b.size() - 1; i >= 0; --i, --j) {
        // Once b has run out, its digits count as 0. In 1000 − 1 the borrow passes through three
        // columns, giving 0999, and the leading 0 is cut below.
        int digit = DigitAt(a, i) - borrow - (j >= 0 ? DigitAt(b, j) : 0);
        borrow = digit < 0 ? 1 : 0;
        if (digit < 0)
            digit += 10;
        result[i] = DigitChar(digit);
    }
    int start = 0;
    while (start < result.size() && result.at(start) == QLatin1Char('0'))
        ++start;
    return result.mid(start);
}

void IncrementDigitString(QString &s)
{
    for (int i = s.size() - 1; i >= 0; --i) {
        const int digit = DigitAt(s, i);
        if (digit < 9) {
            s[i] = DigitChar(digit + 1);
            return;
        }
        // A 9 turns to 0 and the 1 moves on to the left. The loop runs out only when each digit
        // was a 9 or the string was empty.
        s[i] = QLatin1Char('0');
    }
    s.prepend(QLatin1Char('1'));
}

QString NextQuotientDigit(QString &current, const QString &divisor)
{
    QString count = QStringLiteral("0");
    // Each pass takes one divisor away; a zero divisor would never stop,
    // and the wizard never divides by one.
    if (CompareDigitStrings(divisor, QStringLiteral("0")) <= 0)
        return count;
    // With current "17" and divisor "5" the passes leave "12", "7" and "2", and the count is "3".
    // When the division comes out even, current ends as the empty string, which compares smaller
    // than the divisor and stops the loop.
    while (CompareDigitStrings(current, divisor) >= 0) {
        current = SubtractDigitStrings(current, divisor);
        IncrementDigitString(count);
    }
    return count;
}

DigitList MultiplyDigitsByDigit(const DigitList &digits, int d)
{
    // Without this case 305 times 0 would give a row of three zeros.
    if (d == 0)
        return DigitList{DigitCell{DigitCell::Digit, 0}};
    DigitList product;
    int carry = 0;
    for (auto it = digits.crbegin(); it != digits.crend(); ++it) {
        const int value = it->kind == DigitCell::Digit ? it->value : 0;
        // 47 times 6: 42 writes 2 and carries 4, then 24 + 4 = 28 writes 8 and carries 2, which
        // the last loop puts in front for 282.
        const int p = value * d + carry;
        product.push_front(DigitCell{DigitCell::Digit, p % 10});
        carry = p / 10;
    }
    // A carry beyond one digit only comes from a factor above 10.
    for (; carry != 0; carry /= 10)
        product.push_front(DigitCell{DigitCell::Digit, carry % 10});
    return product;
}

void InsertPointFromRight(DigitList &list, int places)
{
    if (places <= 0)
        return;
    while (static_cast<int>(list.size()) < places)
        list.push_front(DigitCell{DigitCell::Digit, 0});
    // The padding above guarantees at least this many cells, so the walk back cannot pass the
    // first one. When places equals the size, the point becomes the first cell.
    auto at = list.end();
    for (int i = 0; i < places; ++i)
        --at;
    list.insert(at, DigitCell{DigitCell::Point, 0});
}

void TidyDigitList(DigitList &list)
{
    TrimLeadingZeros(list);
    // back() may be read without a test because TrimLeadingZeros never leaves the list empty.
    if (list.back().kind == DigitCell::Point)
        list.pop_back();
}

QString DigitListString(const DigitList &list)
{
    QString digits;
    // Fillers are left out as well as points, so a padded number gives just its digits.
    for (const DigitCell &cell : list)
        if (cell.kind == DigitCell::Digit)
            digits += DigitChar(cell.value);
    return digits;
}

DigitList DigitStringList(const QString &digits)
{
    DigitList list;
    for (int i = 0; i < digits.size(); ++i)
        list.push_back(DigitCell{DigitCell::Digit, DigitAt(digits, i)});
    return list;
}
