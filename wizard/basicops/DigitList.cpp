// Numbers as lists of digit cells, the way the column-arithmetic wizards write them on paper.
#include "wizard/basicops/DigitList.h"

#include "expr/Frame.h"

#include <QChar>

#include <cmath>
#include <limits>

namespace {

// AppendDoubleDigits writes this many fraction digits, DoubleToDigits keeps
// at most this many cells.
const int kFractionDigits = 7;
const int kMaxDoubleCells = 9;
// Lifts a value just below a whole number (0.3 held as 0.29999..) over it.
const double kRoundingLift = 1e-8;

// QChar::isDigit would also accept the digits of other scripts. This test lets just the ASCII ones
// through, so TextToDigits turns any other character into a point.
bool IsAsciiDigit(QChar character)
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

// A filler also holds the value 0, so the kind has to be tested too. The trims therefore stop at a
// filler instead of removing it.
bool IsZeroDigit(const DigitCell &cell)
{
    return cell.kind == DigitCell::Digit && cell.value == 0;
}

DigitCell Digit(int value)
{
    return DigitCell{DigitCell::Digit, value};
}

DigitCell Point()
{
    return DigitCell{DigitCell::Point, 0};
}

} // namespace

bool DigitCellEquals(const DigitCell &a, const DigitCell &b)
{
    // Testing b alone is enough: when a is a point and b is not, the kinds differ in the
    // comparison below.
    if (b.kind == DigitCell::Point)
        return a.kind == DigitCell::Point;
    return a.kind == b.kind && a.value == b.value;
}

void TextToDigits(const QString &text, DigitList &out)
{
    // The cells are appended to whatever out already holds and the trims then run over the whole
    // list, so a caller that wants just this number passes an empty list.
    for (const QChar character : text)
        out.push_back(IsAsciiDigit(character) ? Digit(character.digitValue()) : Point());
    TrimLeadingZeros(out);
    TrimTrailingZeros(out);
}

void TrimLeadingZeros(DigitList &list)
{
    while (!list.empty() && IsZeroDigit(list.front()))
        list.pop_front();
    // The loop also removes a 0 that belongs there: 0.5 is cut to .5 and gets its 0 back here.
    if (list.empty() || list.front().kind == DigitCell::Point)
        list.push_front(Digit(0));
}

void TrimTrailingZeros(DigitList &list)
{
    // Without a point the last zeros carry weight: 100 must not become 1.
    if (!HasDecimalPoint(list))
        return;
    while (!list.empty()) {
        const DigitCell last = list.back();
        if (IsZeroDigit(last)) {
            list.pop_back();
            continue;
        }
        // The loop ends once the point is removed, so the zeros left of it survive: 100.00 becomes
        // 100.
        if (last.kind == DigitCell::Point)
            list.pop_back();
        break;
    }
    if (list.empty())
        list.push_front(Digit(0));
}

void DigitsToText(const DigitList &list, QString &out)
{
    bool nonZero = false;
    QString text;
    for (const DigitCell &cell : list) {
        if (cell.kind == DigitCell::Digit) {
            text += QString::number(cell.value);
            nonZero = nonZero || cell.value != 0;
        } else if (cell.kind == DigitCell::Point) {
            text += QLatin1Char('.');
        }
    }
    // Here out is replaced, whereas the functions that fill a list add to it.
    out = nonZero ? text : QStringLiteral("0");
}

QString DigitsText(const DigitList &list)
{
    QString text;
    DigitsToText(list, text);
    return text;
}

void AppendDoubleDigits(DigitList &list, double v)
{
    // The lift is a tenth of the seventh place, so it alters a written digit only when v lies
    // within 1e-8 below the next one: 2.99999999999 is written as 3.0000000.
    const double w = v + kRoundingLift;
    // The truncation of a value outside int would be undefined.
    const double whole = std::trunc(w);
    // n stays 0 when whole is zero, negative or not a number, since both comparisons below then
    // fail.
    int n = 0;
    if (whole >= static_cast<double>(std::numeric_limits<int>::max()))
        n = std::numeric_limits<int>::max();
    else if (whole > 0)
        n = static_cast<int>(whole);
    DigitList integerDigits;
    // The body runs once even for n = 0, so 0.5 still gets its integer digit 0.
    do {
        integerDigits.push_front(Digit(n % 10));
        n /= 10;
    } while (n != 0);
    // Cells already in the list end up between these digits and the point: a list holding 5 and v
    // = 12 give 1 2 5 and then the point.
    list.splice(list.begin(), integerDigits);
    list.push_back(Point());
    double fraction = w - whole;
    // Written as a negated range test so that a NaN, which an infinite v leaves here, also becomes
    // 0.
    if (!(fraction >= 0.0 && fraction < 1.0))
        fraction = 0.0;
    for (int place = 0; place < kFractionDigits; ++place) {
        fraction *= 10.0;
        // The clamp keeps the cell a single digit whatever the floating-point remainder is.
        const int digit = std::min(9, std::max(0, static_cast<int>(fraction)));
        list.push_back(Digit(digit));
        fraction -= digit;
    }
}

void DoubleToDigits(DigitList &list, double v)
{
    AppendDoubleDigits(list, v);
    while (list.size() > static_cast<size_t>(kMaxDoubleCells))
        list.pop_back();
    // The point stops this loop, which protects the integer's own zeros: 100 arrives as 1 0 0 . 0
    // 0 0 0 0, loses five zeros here and the point below.
    while (list.size() >= 2 && IsZeroDigit(list.back()))
        list.pop_back();
    if (!list.empty() && list.back().kind == DigitCell::Point)
        list.pop_back();
}

void IntToDigits(int n, DigitList &list)
{
    if (n <= 0) {
        list.push_back(Digit(0));
        return;
    }
    // The digits in front of the last one, most significant first.
    if (n / 10 != 0)
        DoubleToDigits(list, n / 10);
    // For 407 the call above writes 4 0 and this adds the 7.
    list.push_back(Digit(n % 10));
}

bool HasDecimalPoint(const DigitList &list)
{
    for (const DigitCell &cell : list)
        if (cell.kind == DigitCell::Point)
            return true;
    return false;
}

int CellsBeforePoint(DigitList::const_iterator start, DigitList::const_iterator end, int n,
                     int offset)
{
    if (n == 0)
        return 0;
    if (n < 0)
        return offset;
    int count = 0;
    // In 1 2 . 5 with n = 3 and offset 1, two cells are passed before the point and the result is
    // 3. With n = 2 the point is not reached and the result is 0.
    for (auto it = start; it != end && count < n; ++it, ++count)
        if (it->kind == DigitCell::Point)
            return count + offset;
    return 0;
}

void TextToDigitsWithPlaces(const QString &text, int places, DigitList &out)
{
    // The counter stays at −1 until a point is read, so with places ≥ 0 the integer digits are
    // never cut.
    int counter = -1;
    bool afterPoint = false;
    for (const QChar character : text) {
        if (counter >= places)
            break;
        if (IsAsciiDigit(character)) {
            out.push_back(Digit(character.digitValue()));
            if (afterPoint)
                ++counter;
        } else {
            out.push_back(Point());
            // With places = 3, the text 2.718 sets the counter to 1 at the point, 7 makes it 2, 1
            // makes it 3, and the 8 is not read.
            counter = 1;
            afterPoint = true;
        }
    }
}

void StripLeadingZerosText(QString &text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char('0'))
        ++i;
    QString result;
    // Either nothing but zeros was there, or the zeros ended at the point, which needs one of them
    // back in front.
    if (i >= text.size() || text.at(i).isPunct())
        result = QStringLiteral("0");
    // The division's texts are plain digits and a point; a character
    // outside Latin-1 would be written as the null character.
    for (int k = i; k < text.size(); ++k)
        result += QChar(text.at(k).toLatin1());
    text = result;
}

DigitList::iterator CellIteratorAt(int n, DigitList &list)
{
    // The result may be the list's end, which a caller must not dereference.
    auto it = list.begin();
    for (; n > 0 && it != list.end(); --n)
        ++it;
    // Backward from the first cell there is nowhere to go.
    return it;
}

int FrameInnerHeight(const Frame &frame)
{
    return frame.rect.height() - frame.ascent;
}
