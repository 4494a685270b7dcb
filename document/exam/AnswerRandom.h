// The random draws of multiple-choice answer generation, taken from one process-wide source that
// tests can replace.
#pragma once

#include <functional>

// Every draw starts from a number 0..32767. The program draws from the
// standard generator, seeded once at start-up; a test installs a source of
// its own (a seeded generator or a fixed sequence) to see exact results.
namespace AnswerRandom {

using Source = std::function<int()>;

// The next raw number, 0..32767.
int Next();
// Replaces the source; an empty one goes back to the standard generator.
void SetSource(Source source);

// An event of chance p: Next() / 32767 < p.
bool Chance(double p);
// A random index below size (0 for an empty list).
int Pick(int size);
// U: a number in [0, 0.99].
double Unit();
// x rounded to two decimals, halves away from zero.
double TwoPlaces(double x);
// x rounded to a whole number, halves away from zero.
double Whole(double x);
// k: a positive multiplier, 1..trunc(0.99 * spread) + 1, or with two
// decimals with Real arithmetic.
double PositiveMultiplier(int spread, bool realArithmetic);
// n: a signed number, -spread..spread, or with two decimals with Real
// arithmetic.
double SignedNumber(int spread, bool realArithmetic);
// r: a scale in [-spread, spread], not rounded.
double Scale(int spread);

} // namespace AnswerRandom
