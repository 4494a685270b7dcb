// The explanations of the synthetic-division wizard: the standard form, the tested zero, the three
// rows of the table, the meaning of the third row and the clean-up of the result.
#pragma once

#include "explain/Explanation.h"

#include <vector>

class Node_Object;

// The value nodes handed in are only pictured; the caller keeps them.
class WizardPolynomialSyntheticDivisionExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardPolynomialSyntheticDivisionExplanation(Node_Object *target);
    ~WizardPolynomialSyntheticDivisionExplanation() override;

    // hasZero: terms with coefficient 0 were written; changed: the dividend
    // or the divisor was simplified or expanded first.
    void BuildStandardFormText(bool hasZero, bool changed);
    void BuildTestedZeroText(Node_Object *testedZero);
    // The dividend's coefficients, degree n first.
    void BuildRowsText(const std::vector<Node_Object *> &firstRow);
    // The third row: the quotient's coefficients, then the remainder.
    void BuildInterpretationText(const std::vector<Node_Object *> &thirdRow);
    // Empty when no quotient coefficient is 0 or 1.
    void BuildCleanupText(const std::vector<Node_Object *> &thirdRow);
};
