// One-variable polynomials as lists of exact terms: reading them from expression trees and
// building trees back from them.
#pragma once

#include "wizard/polynomial/IntFraction.h"

#include <QString>

#include <vector>

class Node_Object;
class Tree_Object;

// coefficient · variable^exponent; a term does not name its variable, the
// caller passes it wherever a term becomes a tree or a text.
struct PolyTerm
{
    IntFraction coefficient;
    int exponent = 0;

    bool operator==(const PolyTerm &other) const
    {
        return coefficient == other.coefficient && exponent == other.exponent;
    }
};

// Held by value and copied freely. A list read from a polynomial runs by
// strictly descending exponent; after FillMissingDegrees it holds every
// exponent from the degree down to 0, so that the k-th terms of two
// complete lists of one degree have the same exponent (the division pairs
// terms by position).
using TermList = std::vector<PolyTerm>;

// --- Reading a tree ---------------------------------------------------------------
// A whole-number coefficient of a term node: a product gives its first
// factor's, with the product's sign; a number its value truncated, with its
// sign; anything else (a variable, a power) ±1. *exact, when given, is
// cleared when a number is not whole or lies beyond the doubles' exact
// integers (2^53), where the result would not be the number shown.
IntFraction NodeCoefficient(const Node_Object *term, bool *exact = nullptr);
// NodeCoefficient with the degree of Node_Object::PowerExponent.
PolyTerm TermFromNode(const Node_Object *term, bool *exact = nullptr);
// Appends the terms of root: each child of a sum, or root itself.
void CollectTerms(const Node_Object *root, TermList &list, bool *exact = nullptr);
// A sum's children reordered by descending degree, equal degrees keeping
// their order; any other root is left alone.
void SortTermsByDegree(Node_Object *root);

// --- Lists ------------------------------------------------------------------------------
// The zero terms between neighbours and below the last term down to
// exponent 0 are written in; an empty list stays empty.
void FillMissingDegrees(TermList &list);
bool HasZeroTerm(const TermList &list);
// Every term 0 goes; an emptied list receives the single term 0.
void RemoveZeroTerms(TermList &list);

// --- Building trees (new nodes for owner, owned by the caller) ----------------------------
// A whole number is one number node (negative: sign '-'); any other
// fraction a fraction node of |numerator| over denominator, negative: the
// fraction carries the '-'.
Node_Object *FractionToNode(Tree_Object *owner, const IntFraction &fraction);
// The number alone for exponent 0; otherwise the variable (or its power),
// alone for the coefficients ±1 with their sign, else a product of the
// coefficient and the variable part carrying the coefficient's sign once.
Node_Object *TermToNode(Tree_Object *owner, const QString &variable, const IntFraction &coefficient,
                        int exponent);
Node_Object *TermToNode(Tree_Object *owner, const QString &variable, const PolyTerm &term);
// One term: its node; otherwise a sum of the terms' nodes (an empty list an
// empty sum), each with its own sign, so that a negative term reads as
// subtracted.
Node_Object *TermsToNode(Tree_Object *owner, const QString &variable, const TermList &list);
