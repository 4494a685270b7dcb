// Non-negative decimal numbers of any length for checking the column-arithmetic wizards' answers
// by a road of their own: multiplication and addition on plain integers, never a double.
#pragma once

#include <QString>

#include <vector>

namespace TestSupport {
// The digits of a whole number (least significant first, no leading
// zeros; zero is empty) and how many of them stand after the point.
class ExactDecimal
{
public:
    ExactDecimal() = default;
    // From a text of digits with at most one point ("007.50", "12", ".5").
    explicit ExactDecimal(const QString &text);
    // The whole number n times ten to the power −scale.
    static ExactDecimal Scaled(const ExactDecimal &whole, int scale);

    ExactDecimal operator*(const ExactDecimal &other) const;
    ExactDecimal operator+(const ExactDecimal &other) const;
    // −1, 0 or 1 by value, whatever the scales.
    int Compare(const ExactDecimal &other) const;
    bool operator==(const ExactDecimal &other) const { return Compare(other) == 0; }
    bool operator<(const ExactDecimal &other) const { return Compare(other) < 0; }
    bool IsZero() const { return digits.empty(); }
    // The value with exactly the given number of decimals, truncated.
    QString Text(int decimals) const;

private:
    // The same value with at least the given scale.
    std::vector<int> DigitsAtScale(int newScale) const;

    std::vector<int> digits;
    int scale = 0;
};

// The quotient of dividend ÷ divisor truncated to places decimals, written
// with exactly that many decimals ("0.00"): the largest such q with
// divisor × q ≤ dividend, found digit by digit from the highest place by
// trying each digit with a multiplication, so it shares nothing with a
// long division. The divisor must not be zero.
QString ExactTruncatedQuotient(const QString &dividend, const QString &divisor, int places);
} // namespace TestSupport
