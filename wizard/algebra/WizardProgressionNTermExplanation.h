// The explanations of the first line of the n-th term wizards: the general term's formula and the
// three values put into it.
#pragma once

#include "explain/Explanation.h"

class Node_Object;

// Each class's name is the translation context of its text.
class WizardProgressionArithmeticNTermExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardProgressionArithmeticNTermExplanation(Node_Object *target);
    ~WizardProgressionArithmeticNTermExplanation() override;

    // The formula a_n = a_1 + (n-1)*d with its glossary link, then a1, d
    // and n as pictures (a bracketed value without its brackets).
    void SetFormulaText(Node_Object *a1, Node_Object *d, Node_Object *n);
};

class WizardProgressionGeometricNTermExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardProgressionGeometricNTermExplanation(Node_Object *target);
    ~WizardProgressionGeometricNTermExplanation() override;

    // The formula a_n = a_1 * d^(n-1), then a1, d and n.
    void SetFormulaText(Node_Object *a1, Node_Object *d, Node_Object *n);
};
