// The explanations of the polynomial wizard's answers: degree, leading coefficient, type, and the
// two rewrites of completing the square.
#pragma once

#include "explain/Explanation.h"

class Node_Object;

// Each class is its texts' translation context. The nodes handed to a text
// builder are only pictured; the caller keeps them.
class WizardPolynomialDegreeExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardPolynomialDegreeExplanation(Node_Object *target);
    ~WizardPolynomialDegreeExplanation() override;
    // The highest degree term and its degree, found by adding up the
    // exponents of its variable factors.
    void BuildText(Node_Object *leadingTerm, Node_Object *degree);
};

class WizardPolynomialLeadingCoefficientExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardPolynomialLeadingCoefficientExplanation(Node_Object *target);
    ~WizardPolynomialLeadingCoefficientExplanation() override;
    void BuildText(Node_Object *coefficient, Node_Object *leadingTerm);
};

class WizardPolynomialTypeExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardPolynomialTypeExplanation(Node_Object *target);
    ~WizardPolynomialTypeExplanation() override;
    // Monomial, binomial, trinomial, or more terms without a special name.
    void BuildText(int terms);
};

class WizardPolynomialCompleteSquareExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardPolynomialCompleteSquareExplanation(Node_Object *target);
    ~WizardPolynomialCompleteSquareExplanation() override;
    // A·x^2 + B·x written as A·(x^2 + B/A·x).
    void BuildFactorOutText(Node_Object *a, Node_Object *b);
    // x^2 + B·x made a perfect square trinomial by adding addedSquare.
    void BuildPerfectSquareText(Node_Object *variable, Node_Object *b, Node_Object *addedSquare);
};
