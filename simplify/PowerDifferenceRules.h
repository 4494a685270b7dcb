// Differences of two n-th powers, and sums of two odd powers, factored into a binomial and the sum
// of the mixed powers.
#pragma once

class FactoringRules;
class Node_Object;

// Factoring state 3: a binomial A^n − B^n, or A^n + B^n with n odd, gets
// its powers written out (x^6 → (x^3)^2, 9 → 3^2), its positive term put
// first and a common minus sign taken outside, as one step; the state
// becomes 4. A binomial that is neither goes on to state 5, one with a bare
// letter for a term ends factoring (32).
void PreparePowerDifference(FactoringRules &rules, Node_Object *&sum, bool &changed);
// Factoring state 4: the prepared binomial factored as one step. A binomial
// whose powers are not (or no longer) written out goes on to state 5.
void FactorPowerDifference(FactoringRules &rules, Node_Object *&sum, bool &changed);

// A^n − B^n (difference) or A^n + B^n in sum's place becomes
// (A − B)·(A^m + A^(m−1)·B + ... + B^m), or (A + B)·(A^m − A^(m−1)·B + ... + B^m),
// with m = n − 1; A and B are the bases of the two terms (a bracket's
// content). sum follows the new product. Runs inside the caller's step.
void BuildPowerDifferenceProduct(Node_Object *&sum, int m, bool difference);
// Term k (0 to m) of the second factor: A^(m−k)·B^k, its sign '+' for a
// difference and alternating from '+' for a sum. A and B belong to no tree
// and are copied.
Node_Object *BuildPowerDifferenceTerm(const Node_Object *a, const Node_Object *b, int k, int m,
                                      bool difference);
