// The explanations of the interpolation wizards' stage lines: d from two known terms, then a1, then
// the wanted term.
#pragma once

#include "explain/Explanation.h"

class Node_Object;

// Each class's name is the translation context of its texts.
class WizardProgressionArithmeticInterpolationExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardProgressionArithmeticInterpolationExplanation(Node_Object *target);
    ~WizardProgressionArithmeticInterpolationExplanation() override;

    // The general term, applied to k and m and subtracted: the formula of d.
    void SetInterpolationFirstText();
    // a1 from the general term written for a_k, with a_k, k and d.
    void SetFirstTermText(Node_Object *k, Node_Object *ak, Node_Object *d);
    // a_n from the general term, with a1, d and n.
    void SetNthTermText(Node_Object *a1, Node_Object *d, Node_Object *n);
};

class WizardProgressionGeometricInterpolationExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardProgressionGeometricInterpolationExplanation(Node_Object *target);
    ~WizardProgressionGeometricInterpolationExplanation() override;

    // The general term, applied to k and m and divided: d as a root.
    void SetInterpolationFirstText();
    void SetFirstTermText(Node_Object *k, Node_Object *ak, Node_Object *d);
    void SetNthTermText(Node_Object *a1, Node_Object *d, Node_Object *n);
    // The other real root of an even m - k: the ratio -d, and the other
    // value of a_n that it gives, a_n = a_k·(-d)^(n - k).
    void SetOtherRatioText(Node_Object *d);
};
