// School expressions drawn at random, written as a user types them, for the property test and the
// fuzz target of the simplifier.
#pragma once

#include <QString>

#include <functional>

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

} // namespace RandomExpressions
