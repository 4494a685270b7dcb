// The sum rules: the staged machine of a sum (type Plus).
#pragma once

class NodeSimplifier;
class Node_Object;

// The staged machine of a sum. Returns the node that stands in its place.
Node_Object *SimplifySum(NodeSimplifier &simplifier, Node_Object *node);

// Each rule: the sum by reference (the node in its place comes back through
// it) and the changed flag, set when it rewrote.
// a + (b − c) → a + b − c; a − (b − c) → a − b + c
void RemoveSumParentheses(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed);
// a + 0 → a (a sum of zeros keeps one)
void RemoveZeroTerms(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed);
// a + b → their sum, for the first run of adjacent numbers of the sum, as a
// step; the node in the sum's place comes back through the reference.
void AddNumericalTerms(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed);
// Whether AddNumericalTerms has numbers to add in sum: a sum whose first
// number has another number right after it.
bool HasNumbersToAdd(Node_Object *sum);
// a + b·i + c·i → a + (b + c)·i
void GroupComplexTerms(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed);
// log A + log B − log C − log D → (log A + log B) − (log C + log D) for
// each chain of logarithms of one base, so that each group joins into one
// logarithm before the two are divided.
void GroupLogTermsBySign(NodeSimplifier &simplifier, Node_Object *&sum, bool &changed);
