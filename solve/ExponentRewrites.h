// Rewrites that bring both sides of an exponential equation to powers of one base, and the scratch marks of the inequality steps.
#pragma once

#include <QString>

class Node_Object;
class SolveScope;

// The numbers of a product, power or number side written as their prime
// factors (a number side as a step of its own); a product side then has
// its brackets removed so that the primes stand as its factors.
void FactorSideIntoPrimes(SolveScope &scope, Node_Object *&side, bool &changed);
// 1^1 against a power b^g becomes b^0 (2^x = 1^1 → 2^x = 2^0); done tells
// whether it did.
void OneAsPowerOfBase(Node_Object *&first, Node_Object *&second, bool &done);
// A number, or a product of powers with whole exponents, written as one
// power whose exponent is their greatest common divisor g (x^4·y^6 →
// (x^2·y^3)^2; 8 → 8^1 when there is none). Any other node is left alone.
// changed is set for every node it rewrote. Runs inside the caller's step.
void ExtractExponentGcf(SolveScope &scope, Node_Object *&node, bool &changed);
// Powers of numbers with one numeric exponent in a product are merged into
// the first of them (2^x·3^x stays; 2^3·5^3 → 10^3).
void MergeEqualExponentPowers(Node_Object *&product);
// A·B = C·D or A/B = C/D with the variable in an exponent, regrouped by the
// bases that pair up; true when the equation belongs to the exponential
// path (regrouped or left as it is), changed when it was rewritten.
bool RegroupExponentialFactors(SolveScope &scope, Node_Object *&relation, const QString &names,
                               bool &changed);
