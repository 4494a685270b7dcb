// Prime factors of whole numbers up to 2^64 − 1, computed exactly from the digits the user wrote.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The whole number a number's text holds: digits only (no point, exponent,
// sign or infinity). tooLarge tells that the digits are a whole number
// beyond 64 bits, which no integer arithmetic here can factor.
bool ReadWholeNumber(const QString &text, std::uint64_t &value, bool &tooLarge);

// The primes of n in ascending order, each as often as it divides n. Trial
// division finds the small primes; a cofactor left beyond the trial bound
// is split by a strong probable-prime test (exact for 64 bits with its
// fixed bases) and Pollard's rho, all in 128-bit products, so no step ever
// rounds. 1 gives an empty list, 0 the list {0}.
std::vector<std::uint64_t> ExactPrimeFactors(std::uint64_t n);

// The same primes as doubles, for n up to 2^53 (which a double holds
// exactly), listed straight into the list of doubles.
std::vector<double> ExactPrimeFactorsAsDoubles(std::uint64_t n);

// Whether n has two primes or more (ExactPrimeFactors(n) would list at
// least two): n is composite. Nothing is listed to tell.
bool HasTwoPrimes(std::uint64_t n);
