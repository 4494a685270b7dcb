// Prime factors of whole numbers up to 2^64 − 1, computed exactly from the digits the user wrote.
#include "simplify/ExactPrimes.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

using Whole = std::uint64_t;
using Wide = unsigned __int128;

// The numbers a double holds exactly (up to 2^53) are factored by trial
// division alone, every divisor up to their square root tried; larger ones
// only have their small primes divided out so before the cofactor is split.
constexpr Whole kLargestDoubleWhole = Whole(1) << 53;
constexpr Whole kSmallPrimeBound = 1 << 16;

Whole MulMod(Whole a, Whole b, Whole m)
{
    return static_cast<Whole>(static_cast<Wide>(a) * b % m);
}

Whole PowMod(Whole base, Whole exponent, Whole m)
{
    Whole result = 1 % m;
    base %= m;
    while (exponent > 0) {
        if (exponent & 1)
            result = MulMod(result, base, m);
        base = MulMod(base, base, m);
        exponent >>= 1;
    }
    return result;
}

// Miller–Rabin with the first twelve primes as bases: no composite below
// 2^64 passes them all.
bool IsPrime(Whole n)
{
    if (n < 2)
        return false;
    static const Whole kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    for (Whole p : kBases) {
        if (n % p == 0)
            return n == p;
    }
    Whole d = n - 1;
    int twos = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++twos;
    }
    for (Whole a : kBases) {
        Whole x = PowMod(a, d, n);
        if (x == 1 || x == n - 1)
            continue;
        bool composite = true;
        for (int r = 1; r < twos && composite; ++r) {
            x = MulMod(x, x, n);
            composite = x != n - 1;
        }
        if (composite)
            return false;
    }
    return true;
}

// A proper divisor of the odd composite n (Pollard's rho, Floyd's cycle
// search; each constant c that runs into n itself is replaced by the next).
Whole ProperDivisor(Whole n)
{
    for (Whole c = 1;; ++c) {
        Whole x = 2;
        Whole y = 2;
        Whole d = 1;
        while (d == 1) {
            x = (MulMod(x, x, n) + c) % n;
            y = (MulMod(y, y, n) + c) % n;
            y = (MulMod(y, y, n) + c) % n;
            d = std::gcd(x > y ? x - y : y - x, n);
        }
        if (d != n)
            return d;
    }
}

// Divides every d from 2 up to bound, and no further than the square root
// of what is left, out of rest as often as it goes, listing it each time.
template <typename Number>
void DivideOutSmallPrimes(Whole &rest, Whole bound, std::vector<Number> &primes)
{
    for (Whole d = 2; d <= bound && d <= rest / d; ++d) {
        while (rest % d == 0) {
            primes.push_back(static_cast<Number>(d));
            rest /= d;
        }
    }
}

// The primes of n that trial division finds, in order; rest is what is
// left to split (1 when nothing is). A number a double holds had every
// divisor up to its square root tried, so what was left of it is 1 or a
// prime and goes on the list: the probable-prime test would only say so.
template <typename Number>
std::vector<Number> SmallPrimesOf(Whole n, Whole &rest)
{
    std::vector<Number> primes;
    rest = 1;
    if (n == 0) {
        primes.push_back(0);
        return primes;
    }
    // Room for the primes of the numbers pupils write at once, instead of
    // growing the list prime by prime.
    primes.reserve(8);
    rest = n;
    DivideOutSmallPrimes(rest, n <= kLargestDoubleWhole ? n : kSmallPrimeBound, primes);
    if (n <= kLargestDoubleWhole && rest > 1) {
        primes.push_back(static_cast<Number>(rest));
        rest = 1;
    }
    return primes;
}

// Appends the primes of n, in any order.
void Split(Whole n, std::vector<Whole> &primes)
{
    if (n == 1)
        return;
    if (IsPrime(n)) {
        primes.push_back(n);
        return;
    }
    const Whole d = ProperDivisor(n);
    Split(d, primes);
    Split(n / d, primes);
}

} // namespace

bool ReadWholeNumber(const QString &text, std::uint64_t &value, bool &tooLarge)
{
    tooLarge = false;
    if (text.isEmpty())
        return false;
    // Read by hand: every number of every line passes here, and the
    // locale-aware toULongLong costs many times the digits' own work.
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t read = 0;
    bool overflow = false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        const auto digit = static_cast<std::uint64_t>(c.unicode() - u'0');
        if (read > (kMax - digit) / 10)
            overflow = true;
        else
            read = read * 10 + digit;
    }
    tooLarge = overflow;
    value = overflow ? 0 : read;
    return !overflow;
}

std::vector<std::uint64_t> ExactPrimeFactors(std::uint64_t n)
{
    Whole rest = 1;
    std::vector<Whole> primes = SmallPrimesOf<Whole>(n, rest);
    if (rest > 1) {
        const size_t small = primes.size();
        Split(rest, primes);
        std::sort(primes.begin() + static_cast<std::ptrdiff_t>(small), primes.end());
    }
    return primes;
}

std::vector<double> ExactPrimeFactorsAsDoubles(std::uint64_t n)
{
    Q_ASSERT(n <= kLargestDoubleWhole);
    Whole rest = 1;
    return SmallPrimesOf<double>(n, rest);
}

bool HasTwoPrimes(std::uint64_t n)
{
    if (n < 4)
        return false;
    if (n > kLargestDoubleWhole)
        return !IsPrime(n);
    for (Whole d = 2; d <= n / d; ++d) {
        if (n % d == 0)
            return true;
    }
    return false;
}
