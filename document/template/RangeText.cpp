// The text form of value ranges and of excluded-variables texts.
#include "document/template/RangeText.h"

#include "app/MessageCatalogue.h"
#include "app/MessageCodes.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// Four digits keep every bound within -9999..9999.
constexpr int kMaxBoundDigits = 4;

// Compares with the ASCII digits only. QChar::isDigit would also accept digits of other scripts,
// which here must count as offending characters.
bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

bool ParseRangeBound(const QString &text, int &position, int &value)
{
    // Kept from before the minus sign, so that the text converted below includes the sign.
    const int start = position;
    if (position < text.size() && text.at(position) == QLatin1Char('-'))
        ++position;
    const int digitsStart = position;
    while (position < text.size() && IsDigit(text.at(position))) {
        // Tested before the step, when position - digitsStart is the number of digits already
        // read. For "12345" this stops with position 4, on the 5.
        if (position - digitsStart == kMaxBoundDigits)
            return false; // the fifth digit is the offending one
        ++position;
    }
    // Reached for an empty rest, a lone "-" or any other character. A minus sign has already been
    // passed, so "-x" leaves position at 1.
    if (position == digitsStart)
        return false;
    // At most four digits and a sign come this far, so toInt cannot overflow. On a failure value
    // is left as it was.
    value = text.mid(start, position - start).toInt();
    return true;
}

int ParseRangeList(const QString &text, std::vector<ValueRange> &ranges)
{
    // The loop below skips commas wherever they stand, so a leading one has to be refused here.
    // "1,,2," is valid, and an empty text gives -1 with no ranges.
    if (text.startsWith(QLatin1Char(',')))
        return 0;
    int position = 0;
    while (position < text.size()) {
        const QChar c = text.at(position);
        if (c == QLatin1Char(',')) {
            ++position;
            continue;
        }
        if (!IsDigit(c) && c != QLatin1Char('-'))
            return position;
        ValueRange range;
        // The call moves position itself, so after a failure it already is the index to report:
        // "7,-" returns 3, the length of the text.
        if (!ParseRangeBound(text, position, range.low))
            return position;
        range.high = range.low;
        if (position < text.size() && text.at(position) == QLatin1Char(':')) {
            ++position;
            if (!ParseRangeBound(text, position, range.high))
                return position;
        }
        // The bounds are kept as written, so "5:1" is stored with low 5 and high 1 until
        // NormalizeRanges turns it round.
        ranges.push_back(range);
    }
    return -1;
}

QString RangeListText(const std::vector<ValueRange> &ranges)
{
    QStringList items;
    for (const ValueRange &range : ranges) {
        if (range.low == range.high)
            items << QString::number(range.low);
        else
            items << QString::number(range.low) + QLatin1Char(':') + QString::number(range.high);
    }
    return items.join(QLatin1Char(','));
}

void NormalizeRanges(std::vector<ValueRange> &ranges)
{
    for (ValueRange &range : ranges) {
        // This has to come before the sort and the merge, which both take low as the lower end.
        if (range.low > range.high)
            std::swap(range.low, range.high);
    }
    std::sort(ranges.begin(), ranges.end(), [](const ValueRange &a, const ValueRange &b) {
        return a.low != b.low ? a.low < b.low : a.high < b.high;
    });
    std::vector<ValueRange> merged;
    for (const ValueRange &range : ranges) {
        // After the sort only the last merged range can overlap the next one. The maximum keeps a
        // wider range that encloses a later one: 5:1, 3:8, 4:6 and 9:10 become 1:8 and 9:10.
        if (!merged.empty() && range.low <= merged.back().high)
            merged.back().high = std::max(merged.back().high, range.high);
        else
            merged.push_back(range);
    }
    ranges.swap(merged);
}

int RangeErrorCode(const QString &text, int index)
{
    // ParseRangeList reads past every digit a bound may have, so it can stop on a digit only when
    // that is the fifth.
    if (index >= 0 && index < text.size() && IsDigit(text.at(index)))
        return kNumberTooLong; // the fifth digit of a bound
    // Where a bound must begin (at the start, after a comma, a colon or a
    // minus sign, or at the end) a digit is missing; after a whole bound
    // the character has no place.
    if (index <= 0 || index >= text.size())
        return kDigitExpected;
    // The index is at least 1 here. "1:x" stops at 2 after a colon, so a digit is expected; "12x"
    // stops at 2 after a digit, so the symbol is not allowed.
    const QChar before = text.at(index - 1);
    if (before == QLatin1Char(',') || before == QLatin1Char(':') || before == QLatin1Char('-'))
        return kDigitExpected;
    return kSymbolNotAllowed;
}

QString UnreadableRangeText(const QString &text)
{
    std::vector<ValueRange> ignored;
    // Only the index matters here, so the ranges go to a list that is dropped. A text that reads
    // gives an empty string.
    const int index = ParseRangeList(text, ignored);
    if (index < 0)
        return QString();
    return QCoreApplication::translate(
               "RangeTable",
               "the numeric range \"%1\" can not be read from its "
               "character %2 on: %3",
               "NOTE: %1 is a range text, %2 a position in it, %3 the reason.")
        .arg(text)
        .arg(index + 1)
        .arg(MessageText(RangeErrorCode(text, index)));
}

int CheckExcludeText(const QString &text, const QString &variable)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The name is compared with one character at a time, so only a one-letter variable can
        // match itself.
        if (!c.isLetter() || QString(c) == variable)
            return i;
    }
    return -1;
}
