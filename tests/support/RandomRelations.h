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

// One relation a step from those Shaped draws, in the parser's text or as
// a tree text (logarithms):
// - a product or quotient with a squared (or cubed) factor, under each of
//   =, <, <=, > and >=;
// - the letter in the exponents of one base on both sides, each side with
//   a number of its own, or of two bases with a number beside one;
// - a decimal base (a growth or decay rate), times a number or beside
//   one, or raised to a negative exponent;
// - a bracket to substitute beside its own multiple, with no constant or
//   with a leading number; the letter times its own absolute value;
// - logarithms of the letter in two bases that are powers of one prime;
// - fractional powers and logarithms of numbers in products and quotients
//   beside the letter.
// The same draws give the same text.
QString NearShaped(const RandomExpressions::Draw &draw);

// The relation NearShaped draws with a generator seeded with seed.
QString NearShapedFromSeed(unsigned seed);

} // namespace RandomRelations
