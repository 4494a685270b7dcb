// Non-negative decimal numbers of any length for checking the column-arithmetic wizards' answers
// by a road of their own: multiplication and addition on plain integers, never a double.
#include "support/ExactDecimal.h"

#include <algorithm>

namespace TestSupport {

namespace {

// Holds decimals as digit lists, lowest place first, plus a count of places after the point, and
// does schoolbook arithmetic on them. Each number built from text, multiplied or added passes
// through Normalize, so its highest stored digit is never zero; Compare relies on this when it
// lets the longer list win. Addition, comparison and text output first bring the digits to a
// wanted scale with DigitsAtScale. ExactTruncatedQuotient builds on the multiplication and
// comparison alone.
void Normalize(std::vector<int> &digits)
{
    while (!digits.empty() && digits.back() == 0)
        digits.pop_back();
}

} // namespace

ExactDecimal::ExactDecimal(const QString &text)
{
    // Walking from the right stores the lowest digit first, and the point's distance from the end
    // is the scale: "007.50" gives digits 0, 5, 7 and scale 2. The zero after the 5 stays, as it
    // holds a decimal place; only the leading zeros go.
    for (int i = text.size() - 1; i >= 0; --i) {
        const QChar character = text.at(i);
        if (character.isDigit())
            digits.push_back(character.digitValue());
        else
            scale = text.size() - 1 - i;
    }
    Normalize(digits);
}

ExactDecimal ExactDecimal::Scaled(const ExactDecimal &whole, int newScale)
{
    ExactDecimal result = whole;
    result.scale += newScale;
    return result;
}

std::vector<int> ExactDecimal::DigitsAtScale(int newScale) const
{
    // Each zero put in at the low end multiplies the whole number by ten, which offsets one more
    // decimal place. A newScale below the own scale adds nothing and drops nothing, so callers
    // must cut such digits themselves.
    std::vector<int> result(static_cast<size_t>(std::max(0, newScale - scale)), 0);
    result.insert(result.end(), digits.begin(), digits.end());
    return result;
}

ExactDecimal ExactDecimal::operator*(const ExactDecimal &other) const
{
    ExactDecimal product;
    product.scale = scale + other.scale;
    std::vector<int> sums(digits.size() + other.digits.size() + 1, 0);
    // Products pile up unreduced by place and are carried afterwards. 1.5 × 0.25 gives sums 25,
    // 15, 2, which carry to the digits 5, 7, 3 at scale 3, so 0.375.
    for (size_t i = 0; i < digits.size(); ++i)
        for (size_t j = 0; j < other.digits.size(); ++j)
            sums[i + j] += digits[i] * other.digits[j];
    int carry = 0;
    for (int &place : sums) {
        place += carry;
        carry = place / 10;
        place %= 10;
    }
    product.digits = sums;
    Normalize(product.digits);
    return product;
}

ExactDecimal ExactDecimal::operator+(const ExactDecimal &other) const
{
    ExactDecimal sum;
    sum.scale = std::max(scale, other.scale);
    const std::vector<int> a = DigitsAtScale(sum.scale);
    const std::vector<int> b = other.DigitsAtScale(sum.scale);
    int carry = 0;
    // A carry left after the highest digits still needs a place: 0.5 + 0.75 ends with a carry of 1
    // and becomes 1.25.
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int place = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
        sum.digits.push_back(place % 10);
        carry = place / 10;
    }
    Normalize(sum.digits);
    return sum;
}

int ExactDecimal::Compare(const ExactDecimal &other) const
{
    const int common = std::max(scale, other.scale);
    std::vector<int> a = DigitsAtScale(common);
    std::vector<int> b = other.DigitsAtScale(common);
    // Padding turns a zero into a list of zeros, which would count as longer than an empty one, so
    // both lists are trimmed again before their lengths are compared.
    Normalize(a);
    Normalize(b);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

QString ExactDecimal::Text(int decimals) const
{
    const std::vector<int> atScale = DigitsAtScale(decimals);
    // Places below the wanted scale are cut off.
    const size_t cut = static_cast<size_t>(std::max(0, scale - decimals));
    QString whole;
    QString fraction;
    // 12.345 with two decimals has cut 1: the 5 is never reached, 4 and 3 go to the fraction, 2
    // and 1 to the whole part.
    for (size_t i = atScale.size(); i-- > cut;) {
        const QChar digit = QLatin1Char(static_cast<char>('0' + atScale[i]));
        if (i - cut < static_cast<size_t>(decimals))
            fraction += digit;
        else
            whole += digit;
    }
    // Digits stop at the highest non-zero one, so 0.05 arrives here as the fraction "5" and needs
    // its zero back in front.
    while (fraction.size() < decimals)
        fraction.prepend(QLatin1Char('0'));
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return decimals > 0 ? whole + QLatin1Char('.') + fraction : whole;
}

QString ExactTruncatedQuotient(const QString &dividend, const QString &divisor, int places)
{
    const ExactDecimal a(dividend);
    const ExactDecimal b(divisor);
    // The quotient cannot have more whole digits than the two texts have
    // characters together: a safe highest place.
    QString digits(dividend.size() + divisor.size() + places, QLatin1Char('0'));
    // For 7 ÷ 4 with two places the text starts as "0000". The first place takes no digit, then
    // 1.00, 1.70 and 1.75 are the largest trials whose product with 4 does not pass 7. A place
    // where each trial is too large keeps its 0.
    for (int i = 0; i < digits.size(); ++i) {
        for (int d = 9; d > 0; --d) {
            QString trial = digits;
            trial[i] = QLatin1Char(static_cast<char>('0' + d));
            if (!(a < b * ExactDecimal::Scaled(ExactDecimal(trial), places))) {
                digits = trial;
                break;
            }
        }
    }
    return ExactDecimal::Scaled(ExactDecimal(digits), places).Text(places);
}

} // namespace TestSupport
