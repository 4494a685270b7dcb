// Perfect powers and roots of terms: whether a term is a perfect e-th power, and the term rewritten
// as (R)^e, for the factoring methods of squares, cubes and sums and differences of powers.
#pragma once

class FactoringRules;
class Node_Object;

// What a perfect-power test found out about a term.
struct PerfectPowerTest
{
    bool ok = false;        // the term is a perfect e-th power
    bool rewrite = false;   // showing it as a power of e needs a rewrite
    bool powerForm = false; // the term is a power or a number, not a product
};

// A number exponent whose integer part e divides (rewrite unless it is e
// itself), or a product or fraction led by such a number (always rewrite).
PerfectPowerTest IsExponentDivisible(const Node_Object *exponent, int e);
// A power whose exponent (every term of a sum exponent) is divisible by e;
// nothing for any other node.
PerfectPowerTest HasDivisibleExponent(const Node_Object *node, int e);
// 1, or a whole number whose prime exponents e all divide.
PerfectPowerTest IsPerfectPowerNumber(FactoringRules &rules, const Node_Object *number, int e);
// A power, a number, or a product of numbers and powers (a bare letter
// fails a product) that is a perfect e-th power.
PerfectPowerTest IsPerfectPowerTerm(FactoringRules &rules, const Node_Object *term, int e);
// The value of a whole number, a whole power of one, or a product of such
// factors (every sign '+'), while a double holds it exactly; -1 for
// anything else.
double WholeValueOf(const Node_Object *node);
// The whole r with r^n = value, for a whole value and a whole n of at least
// 2; -1 when the value is no perfect n-th power.
double WholeRootOf(double value, double n);
// The largest whole number base of which the whole numbers a and b (both
// at least 2) are whole powers, with the two exponents: 8 and 4 → 2 (2^3,
// 2^2), 36 and 216 → 6 (6^2, 6^3), 6 and 6 → 6. False when there is none
// (6 and 4), or when a number is past what a double holds exactly.
bool CommonWholeBase(double a, double b, double &base, int &aExponent, int &bExponent);
// A whole number with two or more different primes (6, 12, 1000).
bool HasSeveralPrimes(double value);
// A product or fraction whose first child is a number.
bool IsNumberLedTerm(const Node_Object *node);
// The smallest degree n from 2 to 14 for which both terms of the binomial
// are perfect n-th powers (an odd n for a sum); a term that is 1 counts,
// and then asks for the rewrite 1^n. 0 when there is none; first and
// second hold the tests of the two terms at the degree found (or the last
// tried).
int FindCommonPowerDegree(FactoringRules &rules, const Node_Object *binomial, bool isDifference,
                          PerfectPowerTest &first, PerfectPowerTest &second);
// The term rewritten as (R)^e, the minus going outside; nothing when the
// test asked for no rewrite. term receives the new power.
void TakeRootOfTerm(FactoringRules &rules, Node_Object *&term, int e, const PerfectPowerTest &test);
// A number written in its primes: p^k with an even k other than 2 becomes
// (p^(k/2))^2, so 16 is 4^2 and 64 is 8^2, while 9 stays 3^2, 8 stays 2^3
// and 36 stays 2^2·3^2. number receives the result.
void TakeRootOfNumber(FactoringRules &rules, Node_Object *&number);
// The exponent (every term of a sum) divided by e; exponent follows the result.
void DivideExponent(Node_Object *&exponent, int e);
// A number divided by e; a product led by the number e loses it; a product
// or fraction led by another number has it divided.
void DivideExponentTerm(Node_Object *&term, int e);
// The number factors of a product multiplied into its first one.
void FoldNumericFactors(Node_Object *&product);
// A^(n + x) → A^n·A^x, A^n evaluated, without a step; node receives the product.
void SplitNumericExponent(FactoringRules &rules, Node_Object *&node, bool &changed);
// Signs inside toggled and made up for outside: a sum's terms change sign
// and the sum goes into a negated bracket (or its bracket's sign turns);
// any other node has its children's and its own sign toggled. node
// receives the bracket.
void NegateInside(Node_Object *&node);
