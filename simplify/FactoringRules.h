// The rule object of polynomial factoring: the method dispatcher, prime factors and the greatest
// common factor.
#pragma once

#include "expr/NodeMarks.h"

#include <cstdint>
#include <vector>

class Node_Object;
class StepContext;

class FactoringRules
{
public:
    // Inline: a rule set is made for every pass and every private one.
    explicit FactoringRules(StepContext *context) : context(context) {}
    // A rule set used without a walk (a command's factoring, a solving
    // step's) reports what its rules refused with as it goes.
    ~FactoringRules();
    FactoringRules(const FactoringRules &) = default;
    FactoringRules &operator=(const FactoringRules &) = default;

    // NoFactoringLeft normally; FirstFactoring asks the sum rule to mark the
    // sum it factors. A group loop lowers it to the last state its group may
    // run through.
    NodeMark mode = NodeMark::NoFactoringLeft;
    // The sum is a part of a fraction in lowest terms: a divisor its numbers
    // share cannot reduce the fraction, so they are not written in their
    // primes for it (the simplifier would multiply them back at once).
    bool keepSharedNumbers = false;
    // The factoring is the user's own command: the quotient of a common
    // factor stays as the step wrote it, x·(3x/x + x^2/x).
    bool quotientAsWritten = false;
    StepContext *context; // may be null outside a pass
};

// Divides the part (an unlinked copy) by one factor: a number into a whole
// number, a power of the same base with a smaller numeric exponent, or an
// equal factor removed; part follows the result. False when no factor of
// the part takes it.
bool DivideOutFactor(Node_Object *&part, const Node_Object *factor);

// --- The dispatcher ---------------------------------------------------------
// The factoring state of a sum (its mark, a NodeMark) names the method to
// run next.

// The sum stage's entry: factors the sum unless the problem holds factoring
// back; returns the node in the sum's place.
Node_Object *FactorInSum(FactoringRules &rules, Node_Object *node, bool &changed);
// Whether the sum's factoring stage would write the whole numbers of its
// terms in their primes to take out the divisor they share: a sum of more
// than numbers that the problem lets factor, where factoring helps, with
// no fraction to add over a common denominator first, whose terms' whole
// coefficients share a divisor above 1. The rules are left as they were.
bool FactoringSplitsNumbers(FactoringRules &rules, Node_Object *sum);
// One factoring step on a sum of two or more terms, or on the sums among a
// product's factors; node follows the replacement.
void FactorPolynomial(FactoringRules &rules, Node_Object *&node, bool &changed);
// Runs the sum's methods from its state until one changes the tree or none
// is left. Bounded: a call runs at most a fixed number of methods, so a
// chain that returns to its first method still ends.
void RunFactoringMethods(FactoringRules &rules, Node_Object *&node, bool &changed);
// Runs the method of the sum's state once; a method that cannot apply
// moves the state on. sum follows the replacement.
void RunFactoringMethod(FactoringRules &rules, Node_Object *&sum, bool &changed);

// --- Prime factors ----------------------------------------------------------
// The primes of value in ascending order, each as often as it divides it,
// by trial division in 64-bit integers. A value that is not whole, or whose
// magnitude is above 2^53 (where doubles skip integers), is left whole: the
// list holds the value alone. 1 gives an empty list, 0 the list {0}.
std::vector<double> PrimeFactors(double value);
// Some prime of the whole number value divides it at least times times: only
// then does writing it in its primes let a prime out of a root of that index.
bool SomePrimeRepeats(double value, double times);
// n → p^a·q^b·.., for a whole number with at least two prime factors, as a
// step; node follows the replacement.
void FactorInteger(FactoringRules &rules, Node_Object *&node, bool &changed);
// Whether FactorInteger would do anything to node: write it in its primes,
// or report a number too long to read.
bool FactorIntegerWouldAct(const Node_Object *node);
// Whether FactorIntegers would come to a number that FactorIntegerWouldAct
// says it acts on; when not, FactorIntegers leaves node as it is.
bool FactorIntegersWouldAct(const Node_Object *node);
// A radicand number is written in its primes when one of them occurs at
// least as often as the index says (12 under a square root, 16 under a
// cube root, not 12 under a cube root), as a step.
void FactorIntegerUnderRoot(FactoringRules &rules, Node_Object *&node, bool &changed);
// FactorInteger on every number of a sum's terms, a product's factors, a
// power's base, or a lone number.
void FactorIntegers(FactoringRules &rules, Node_Object *&node, bool &changed);

// --- Greatest common factor -------------------------------------------------
// a·g + b·g → g·(a·g/g + b·g/g), as a step; the quotients are simplified in
// the same step below visibility High.
void FactorOutGCF(FactoringRules &rules, Node_Object *&sum, bool &changed);
// The rewrite itself, inside the caller's step: each term t becomes t/g and
// the sum, in brackets, follows g (a product g lends its factors) in a
// product that takes the sum's place; sum follows it. g is taken over.
void BuildGCFProduct(Node_Object *&sum, Node_Object *common);
// The same without explanations, the quotient simplified to its end; true
// when it factored.
bool QuietFactorOutGCF(FactoringRules &rules, Node_Object *&sum);
// The same with the quotient left as the division wrote it: for a copy that
// is only asked whether it factors, and dropped.
bool QuietTakeOutGCF(FactoringRules &rules, Node_Object *&sum);

// A new node holding the greatest common factor of the terms of a sum (or
// of the lines of a line list) of at least two terms: the product of the
// common factors, the one factor alone, or the number 1 when none is
// common; found is set. Null when the common factor would be 0. Any other
// node is returned itself, with found untouched. The caller deletes a new
// node. Numbers share their greatest common divisor when both are whole,
// powers of one base their smaller numeric exponent.
Node_Object *FindCommonFactor(FactoringRules &rules, Node_Object *node, int flag, bool *found);
// The same search over the children of any node of at least two children,
// read as the terms of a sum: the two parts of a fraction are searched
// where they stand, and there a root of a base shares itself with the base
// (x^(1/2) and x share x^(1/2)), where terms of a sum share nothing. Never
// returns node itself.
Node_Object *CommonFactorOfChildren(FactoringRules &rules, const Node_Object *node, bool *found);
// Whether that search would find the number 1 (no common factor), told
// without building the factor.
bool CommonFactorIsOne(FactoringRules &rules, const Node_Object *node);

// Two factors have one base: radicals with matching indexes and radicands,
// or two non-radicals that are like bases; two numbers only when their
// values are equal. Powers are compared by their bases.
bool FactorBasesMatch(FactoringRules &rules, const Node_Object *a, const Node_Object *b);
// Two exponent terms are alike (as like terms, or both numbers or
// fractions of numbers), and agree on being a product of positive factors.
bool ExponentTermsMatch(FactoringRules &rules, const Node_Object *a, const Node_Object *b);
