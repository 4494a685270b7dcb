// Exact fractions of integers, the coefficients of the long-division wizard.
#pragma once

#include <QtGlobal>

#include <optional>

// A coefficient numerator / denominator. In normal form (NormalizeFraction)
// the two have no common divisor above 1, the denominator is positive and
// zero is 0/1, so that the tests for 0, 1 and −1 compare both fields.
// The fields are 64 bits wide: the quotient of a division by a leading
// coefficient of five digits already needs more than 32.
struct IntFraction
{
    qint64 numerator = 0;
    qint64 denominator = 1;

    bool IsZero() const { return numerator == 0 && denominator == 1; }
    bool IsOne() const { return numerator == 1 && denominator == 1; }
    bool IsMinusOne() const { return numerator == -1 && denominator == 1; }
    bool IsWhole() const { return denominator == 1; }
    bool operator==(const IntFraction &other) const
    {
        return numerator == other.numerator && denominator == other.denominator;
    }
    bool operator!=(const IntFraction &other) const { return !(*this == other); }
};

// In place: divided by the greatest common divisor, the sign on the
// numerator. 0/0 is never passed (no division by a zero coefficient is made).
IntFraction &NormalizeFraction(IntFraction &fraction);

// The greatest common divisor of |a| and |b| for coefficients wider than an
// int (Gcd of expr/Gcd.h for ints): CommonDivisor(0, b) = |b|,
// CommonDivisor(0, 0) = 0; a result that does not fit (only |INT64_MIN|
// can) is none.
std::optional<qint64> CommonDivisor(qint64 a, qint64 b);

// Normalised results, or none when the exact result does not fit 64 bits:
// the arithmetic is done in 128 bits and reduced before it is narrowed, so
// only a result that is too large itself is refused, never wrapped.
std::optional<IntFraction> MultiplyFractions(IntFraction a, IntFraction b);
// b is not zero.
std::optional<IntFraction> DivideFractions(IntFraction a, IntFraction b);
std::optional<IntFraction> SubtractFractions(IntFraction a, IntFraction b);
