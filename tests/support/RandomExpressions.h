// School expressions drawn at random, written as a user types them, for the property test and the
// fuzz target of the simplifier.
#pragma once

#include <QString>

#include <functional>

class Node_Object;

namespace RandomExpressions {

// A source of draws: a whole number from 0 to bound − 1 (bound ≥ 1).
using Draw = std::function<unsigned(unsigned bound)>;

// One expression in the parser's text: sums, products, quotients, whole and
// fractional powers, brackets, absolute values, radicals, one to three
// letters, decimals and fractions, nested a few levels at most. The same
// draws give the same text.
QString Expression(const Draw &draw);

// The expression drawn by a generator seeded with seed.
QString FromSeed(unsigned seed);

// A number written as an exercise asks it to be worked out, in tree text
// (the parser has no logarithms), with the value Simplify all must end at:
// a fractional power of a number over, under or times another number, a
// quotient of two fractional powers, a product of two logarithms whose
// bases chain, a power of a logarithm's base with a number in its
// exponent, and the logarithm of a power of its base beside a number.
struct NumberExercise
{
    QString tree;
    // The value, numerator over a positive denominator in lowest terms.
    long long numerator = 0;
    long long denominator = 1;

    // Empty when a line is the value worked out: a whole number, a
    // fraction of whole numbers, or either with its numbers in their
    // primes (as Simplify all ends a whole number), equal to the value;
    // else what is left unworked or wrong.
    QString Unfinished(Node_Object *line) const;
};
NumberExercise Number(const Draw &draw);

// The number exercise drawn by a generator seeded with seed.
NumberExercise NumberFromSeed(unsigned seed);

} // namespace RandomExpressions
