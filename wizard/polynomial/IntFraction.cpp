// Exact fraction arithmetic, done wide and narrowed only when the reduced result fits.
#include "wizard/polynomial/IntFraction.h"

#include <limits>

namespace {

__extension__ typedef __int128 Wide;

Wide Magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

Wide WideGcd(Wide a, Wide b)
{
    a = Magnitude(a);
    b = Magnitude(b);
    while (b != 0) {
        const Wide remainder = a % b;
        a = b;
        b = remainder;
    }
    return a;
}

bool FitsNarrow(Wide value)
{
    return value >= std::numeric_limits<qint64>::min() &&
           value <= std::numeric_limits<qint64>::max();
}

// n / d reduced, the sign on the numerator, 0 as 0/1; none when a reduced
// part does not fit.
std::optional<IntFraction> Reduced(Wide n, Wide d)
{
    if (n == 0)
        return IntFraction{0, 1};
    const Wide g = WideGcd(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    if (d < 0) {
        n = -n;
        d = -d;
    }
    if (!FitsNarrow(n) || !FitsNarrow(d))
        return std::nullopt;
    return IntFraction{static_cast<qint64>(n), static_cast<qint64>(d)};
}

} // namespace

IntFraction &NormalizeFraction(IntFraction &fraction)
{
    // Negating INT64_MIN alone would wrap; the reduction is done wide and a
    // part that cannot be narrowed keeps the fraction as it was.
    if (const std::optional<IntFraction> reduced =
            Reduced(fraction.numerator, fraction.denominator))
        fraction = *reduced;
    return fraction;
}

std::optional<qint64> CommonDivisor(qint64 a, qint64 b)
{
    const Wide g = WideGcd(a, b);
    if (!FitsNarrow(g))
        return std::nullopt;
    return static_cast<qint64>(g);
}

std::optional<IntFraction> MultiplyFractions(IntFraction a, IntFraction b)
{
    return Reduced(Wide(a.numerator) * b.numerator, Wide(a.denominator) * b.denominator);
}

std::optional<IntFraction> DivideFractions(IntFraction a, IntFraction b)
{
    return Reduced(Wide(a.numerator) * b.denominator, Wide(a.denominator) * b.numerator);
}

std::optional<IntFraction> SubtractFractions(IntFraction a, IntFraction b)
{
    // Each product of two 64-bit numbers fits 127 bits, their difference 128.
    return Reduced(Wide(a.numerator) * b.denominator - Wide(b.numerator) * a.denominator,
                   Wide(a.denominator) * b.denominator);
}
