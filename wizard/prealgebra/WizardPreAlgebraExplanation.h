// The explanations of the pre-algebra wizard's first lines: the ratio, the proportion and the
// percentage.
#pragma once

#include "explain/Explanation.h"

class Node_Object;

// Each class is its texts' translation context; the target is the root of
// the first line.
class WizardPreAlgebraRatioExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardPreAlgebraRatioExplanation(Node_Object *target);
    ~WizardPreAlgebraRatioExplanation() override;
    void SetText();
};

class WizardPreAlgebraProportionExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardPreAlgebraProportionExplanation(Node_Object *target);
    ~WizardPreAlgebraProportionExplanation() override;
    void SetText();
};

class WizardPreAlgebraPercentageExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardPreAlgebraPercentageExplanation(Node_Object *target);
    ~WizardPreAlgebraPercentageExplanation() override;
    // first and second: the two given values in the order of the case's
    // text; caseNumber is the empty box, 1 (p), 2 (b) or 3 (r).
    void SetText(Node_Object *first, Node_Object *second, int caseNumber);
};
