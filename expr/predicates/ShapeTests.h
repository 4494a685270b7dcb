// Structural tests of linear and polynomial shapes: they look at types, child counts and literals
// only.
#pragma once

class Node_Object;

// Linear in its variables: no product or quotient of two parts that hold
// literals, no literal in a denominator, and nothing but numbers below
// powers, radicals, functions and relations.
bool IsLinearForm(const Node_Object *node);
// A variable equal to (or compared with) a linear expression that does not
// name it: y = 2·x + 1.
bool IsExplicitLinearLine(const Node_Object *node);
// A final answer, or every line an explicit linear line.
bool IsExplicitLinear(Node_Object *node);
// An equation, or a system of equations, whose sides are linear.
bool IsLinearEquationSet(const Node_Object *node);
// x or x^n with a number n.
bool IsVariablePower(const Node_Object *node);
// A number, x^n, or a number times x^n.
bool IsMonomial(const Node_Object *node);
// A monomial, or a sum of monomials of pairwise different degrees.
bool IsStandardPolynomial(const Node_Object *node);
// A monomial, or a sum of polynomials, brackets around single items looked through.
bool IsPolynomial(Node_Object *node);
