// The random draws of multiple-choice answer generation.
#include "document/exam/AnswerRandom.h"

#include <cmath>
#include <cstdlib>

namespace AnswerRandom {

namespace {

constexpr double kRandomTop = 32767.0;

// Holds the one source that Next reads and SetSource replaces. It starts empty, which selects
// std::rand.
Source &Installed()
{
    static Source source;
    return source;
}

} // namespace

int Next()
{
    const Source &source = Installed();
    // RAND_MAX is larger on this platform; the draws are written for 0..32767.
    const int raw = source ? source() : std::rand();
    // Keeps the low 15 bits, so an installed source may return larger numbers too: 40000 becomes
    // 7232.
    return raw & 0x7fff;
}

void SetSource(Source source)
{
    Installed() = std::move(source);
}

bool Chance(double p)
{
    return Next() / kRandomTop < p;
}

int Pick(int size)
{
    if (size <= 0)
        return 0;
    // The factor 0.99 keeps the top draw below size: for size 5, 4.95 is cut to 4, the last index.
    return static_cast<int>(Next() * 0.99 / kRandomTop * size);
}

double Unit()
{
    return Next() * 0.99 / kRandomTop;
}

double TwoPlaces(double x)
{
    const double hundred = 100.0 * x;
    return (hundred >= 0 ? std::floor(hundred + 0.5) : std::ceil(hundred - 0.5)) / 100.0;
}

double Whole(double x)
{
    return x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
}

double PositiveMultiplier(int spread, bool realArithmetic)
{
    const double u = Unit();
    if (realArithmetic)
        return TwoPlaces(u * spread + 1);
    // With spread 5 the product is at most 4.95, so the result runs from 1 to 5.
    return std::trunc(u * spread) + 1;
}

double SignedNumber(int spread, bool realArithmetic)
{
    const double u = Unit();
    if (realArithmetic)
        return TwoPlaces(u * (2 * spread + 1) - spread);
    // With spread 3 the product runs from 0 to 6.93, cut to 0..6 and shifted to -3..3.
    return std::trunc(u * (2 * spread + 1)) - spread;
}

double Scale(int spread)
{
    return Unit() * (2 * spread + 1) - spread;
}

} // namespace AnswerRandom
