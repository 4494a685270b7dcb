// Shared static copies of the short texts that number and letter nodes hold.
#include "expr/ShortTexts.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// ' ' to '~' one character each, then "10" to "99".
constexpr int kSingles = '~' - ' ' + 1;
constexpr int kPairs = 90;

constexpr int LengthOf(std::size_t i)
{
    return i < std::size_t(kSingles) ? 1 : 2;
}

constexpr char16_t FirstOf(std::size_t i)
{
    return i < std::size_t(kSingles) ? char16_t(' ' + i) : char16_t('0' + (i - kSingles + 10) / 10);
}

constexpr char16_t SecondOf(std::size_t i)
{
    return i < std::size_t(kSingles) ? u'\0' : char16_t('0' + (i - kSingles + 10) % 10);
}

using Entry = QStaticStringData<2>;

// The header of each entry is a QStringLiteral's: a static reference count.
template <std::size_t... I>
constexpr std::array<Entry, sizeof...(I)> MakeTable(std::index_sequence<I...>)
{
    return {{{Q_STATIC_STRING_DATA_HEADER_INITIALIZER(LengthOf(I)),
              {FirstOf(I), SecondOf(I), u'\0'}}...}};
}

// Built by the compiler, as QStringLiteral's data is: ready before any
// static initializer elsewhere may make a node.
constexpr std::array<Entry, kSingles + kPairs> table =
    MakeTable(std::make_index_sequence<kSingles + kPairs>{});

QString At(int index)
{
    QStringDataPtr holder = {table[index].data_ptr()};
    return QString(holder);
}

// The table entry that holds text, or -1.
int IndexOf(QStringView text)
{
    const auto length = text.size();
    if (length == 1) {
        const ushort c = text.at(0).unicode();
        if (c >= ' ' && c <= '~')
            return c - ' ';
    } else if (length == 2) {
        const ushort tens = text.at(0).unicode();
        const ushort units = text.at(1).unicode();
        if (tens >= '1' && tens <= '9' && units >= '0' && units <= '9')
            return kSingles + (tens - '0') * 10 + (units - '0') - 10;
    }
    return -1;
}

} // namespace

QString SharedShortText(const QString &text)
{
    const int index = IndexOf(text);
    return index < 0 ? text : At(index);
}

QString SharedShortText(QStringView text)
{
    const int index = IndexOf(text);
    return index < 0 ? text.toString() : At(index);
}

QString SharedSmallNumber(int n)
{
    Q_ASSERT(n >= 0 && n <= 99);
    return n < 10 ? At('0' + n - ' ') : At(kSingles + n - 10);
}

QString WholeNumberText(std::uint64_t value)
{
    if (value < 100)
        return SharedSmallNumber(int(value));
    constexpr int kMostDigits = 20; // 2^64 - 1 has twenty
    QChar digits[kMostDigits];
    int first = kMostDigits;
    do {
        digits[--first] = QChar(char16_t(u'0' + value % 10));
        value /= 10;
    } while (value > 0);
    return QString(digits + first, kMostDigits - first);
}

QString NumberText(double value)
{
    constexpr double kPlainBelow = 1e9;
    if (!std::signbit(value) && value < kPlainBelow && value == std::floor(value))
        return WholeNumberText(std::uint64_t(value));
    return QString::number(value, 'g', 9);
}
