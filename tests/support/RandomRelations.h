// School relations drawn at random, written as a user types them, for the property test and the
// fuzz target of the solver.
#pragma once

#include "support/RandomExpressions.h"

#include <QString>

namespace RandomRelations {

// One relation in the parser's text: =, <, >, <= or >= between two sides
// made of sums, products, quotients, whole powers from -2 to 4, brackets,
// absolute values and square or cube roots, in one letter (x) most often,
// now and then in two or three (x, y, a). x always appears. The same draws
// give the same text.
QString Relation(const RandomExpressions::Draw &draw);

// The relation drawn by a generator seeded with seed.
QString FromSeed(unsigned seed);

} // namespace RandomRelations
