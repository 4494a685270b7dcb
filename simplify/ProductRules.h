// The product rules: the staged machine of a product (type Multiply) and the rules that other
// families call on products.
#pragma once

class NodeSimplifier;
class Node_Object;

// The staged machine of a product. Returns the node that stands in its place.
Node_Object *MultiplyRules(NodeSimplifier &simplifier, Node_Object *node);

// Each rule: the product by reference (the node in its place comes back
// through it) and the changed flag, set when it rewrote.
// 0·A → 0; 1·A → A
void RemoveUnitFactors(NodeSimplifier &simplifier, Node_Object *&product, bool &changed);
// (P)·A → P·A, (−A)·B → −(A·B), nested products flattened
void RemoveProductParentheses(NodeSimplifier &simplifier, Node_Object *&product, bool &changed);
// root(a)·root(b) → root(a·b) for equal indexes, else a^(1/n)·b^(1/m)
void CombineRadicalFactors(NodeSimplifier &simplifier, Node_Object *&product, bool &changed);
// The numbers of a radicand product written in their primes
void FactorNumbersUnderRadical(NodeSimplifier &simplifier, Node_Object *&product, bool &changed);
// A/B·C/D → (A·C)/(B·D), A/B·C → (A·C)/B
void MultiplyFractions(NodeSimplifier &simplifier, Node_Object *&product, bool &changed);
// n·log_b(a) → log_b(a^n)
void LogCoefficientToExponent(NodeSimplifier &simplifier, Node_Object *&product, bool &changed);

// The product's leading numbers are primes, two or more, ascending and each
// once (as the factoring writes their product), in a term of a sum whose
// factoring is to take out the divisor its numbers share: multiplied, they
// would only be written in their primes again for it (5·11 → 55 → 5·11),
// so the evaluation of the term's numbers leaves them. Like terms beside
// it are added first, with the numbers multiplied.
bool PrimesAwaitCommonFactor(NodeSimplifier &simplifier, const Node_Object *product);

// a·b·... → their product, a, b, ... leading numbers. Applies when the
// first two factors are numbers; with apply the run becomes one number (a
// value that needs an exponent becomes mantissa·10^e in Real arithmetic
// and the other factors stay). after receives the factor that follows the
// numbers. Returns the node in the product's place.
Node_Object *MultiplyNumericFactors(NodeSimplifier &simplifier, Node_Object *product,
                                    Node_Object *&after, bool apply, bool &changed);
// Every factor's '-' goes to the product; nested products are flattened.
void PullFactorSigns(Node_Object *&product);
