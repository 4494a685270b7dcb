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

// One relation of a shape that school exercises give and that Relation
// seldom or never draws, in the parser's text, or as a tree text
// (TreeText) where the parser has no notation for it (logarithms):
// - the letter in an exponent, over whole, composite and fraction bases,
//   alone, times a number, beside a constant, against a second base, or
//   twice as a quadratic in the power;
// - a fraction of the square beside a number times a bracket;
// - an absolute value of the letter beside the letter, with no constant;
// - a square root in a denominator, or on the side of an even power;
// - a bracket that stands twice, to be substituted;
// - logarithms of numbers in two bases, and a logarithmic equation;
// - long products of decimals and powers of ten.
// The same draws give the same text.
QString Shaped(const RandomExpressions::Draw &draw);

// The shaped relation drawn by a generator seeded with seed.
QString ShapedFromSeed(unsigned seed);

} // namespace RandomRelations
