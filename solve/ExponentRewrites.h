// Rewrites that bring both sides of an exponential equation to powers of one base.
#pragma once

#include <QString>

class Node_Object;
class SolveScope;

// The numbers of a product, power or number side written as their prime
// factors (a number side as a step of its own); a product side then has
// its brackets removed so that the primes stand as its factors.
void FactorSideIntoPrimes(SolveScope &scope, Node_Object *&side, bool &changed);
// b^f = c or b^f = d^g, the bases and c whole numbers with a common whole
// base t of two or more primes, an exponent holding a name: each number
// that is no t is written as the power of t it is, as a step (6^(x − 3) =
// 216 → 6^(x − 3) = 6^3, 36^x = 6^(x + 1) → (6^2)^x = 6^(x + 1)); changed
// then. True when the sides stand on such a base, written so now or
// already (10^(x − 3) = 10): their numbers are then not split into primes,
// which would turn the power of a product into a product of powers.
bool WriteSidesOverCommonBase(SolveScope &scope, Node_Object *&relation, const QString &names,
                              bool &changed);
// 1^1 against a power b^g becomes b^0 (2^x = 1^1 → 2^x = 2^0); done tells
// whether it did.
void OneAsPowerOfBase(Node_Object *&first, Node_Object *&second, bool &done);
// A product whose last factor is in brackets: the bracket node gives way
// to its content, whose terms are each simplified again in place (the
// tree keeps g times the sum; only the bracket node goes).
void OpenTrailingParenthesis(SolveScope &scope, Node_Object *&product);
// A sum, product, fraction, leaf or equation rewritten as one power whose
// exponent g is the greatest common factor of its powers' exponents:
// x^4·y^6 → (x^2·y^3)^2, a^(2x)·b^(4y) → (a^x·b^(2y))^2, x^(-2)·y^(-4) →
// (x·y^2)^(-2), and an equation of two powers → (left)^g = (right)^g with
// its stage counter kept. Without a common factor g is 1 (8 → 8^1). Any
// other node (a lone power, an inequality) is left alone; changed is set
// for every node it rewrote. Records no step of its own: it runs inside
// the caller's step, on the caller's copies.
void ExtractExponentGcf(SolveScope &scope, Node_Object *&node, bool &changed);
// Powers of numbers to one numeric exponent in a product are merged into
// the first of them (2^3·5^3 → 10^3; 2^x·3^x stays); the product is tidied
// and may be replaced.
void MergeEqualExponentPowers(Node_Object *&product);
// A·B = C·D or A/B = C/D with the variable in an exponent: when the bases
// of the parts pair up (A with C and B with D, or crossed), the equation
// becomes one of two quotients whose numerators share a base and whose
// denominators share a base (2^x·3^x = 2^2·3^2 → 2^x/3^2 = 2^2/3^x), as a
// step; changed then. True when the equation belongs to the exponential
// path: regrouped, or left as it is with both sides holding the variable
// or neither.
bool RegroupExponentialFactors(SolveScope &scope, Node_Object *&relation, const QString &names,
                               bool &changed);
