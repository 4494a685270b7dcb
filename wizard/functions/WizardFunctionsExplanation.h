// The explanations the function wizard writes for its own lines: evaluation, domain, range, the
// four operations, composition, inverse and the relation verdict.
#pragma once

#include "explain/Explanation.h"

class Node_Object;

// What makes a function's right side invalid at the given values.
enum class OutsideDomain { ZeroDenominator, NegativeEvenRadicand, NonPositiveLogArgument };

// Each class is the translation context of its texts; the target is the
// root of the explained line, and every builder pictures copies of the
// nodes it is given.
class WizardFunctionsEvaluateExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    // values: the value line's root (one value, or a system of two or three);
    // the last variable given is named with its value.
    void SetEvaluationText(Node_Object *values, Node_Object *variable1, Node_Object *variable2,
                           Node_Object *variable3);
    // The values lie outside the domain: the function's value, named by
    // left (f(2)), is undefined for the reason given.
    void SetOutsideDomainText(Node_Object *values, Node_Object *left, OutsideDomain reason);
};

class WizardFunctionsDomainExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardFunctionsDomainExplanation(Node_Object *target);
    // relation: the condition, argument > 0 or radicand ≥ 0; index 0 opens
    // the procedure.
    void SetLogConditionText(Node_Object *variable, Node_Object *relation, int index);
    void SetRootConditionText(Node_Object *variable, Node_Object *relation, int index);
    // relation: the side an even root was equal to before both sides were
    // squared, >= 0.
    void SetSquaredSideText(Node_Object *variable, Node_Object *relation, int index);
    // relation: denominator = 0.
    void SetDenominatorText(Node_Object *variable, Node_Object *relation);
    void SetIntersectionText();
    void SetOtherPartsText();
    void SetDomainText();
    // domain: the domain's wording, else the range's.
    void SetIntervalText(bool domain);

private:
    void SetConditionOpening(Node_Object *variable, int index);
};

class WizardFunctionsRangeExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void SetRangeStartText(Node_Object *newVariable, Node_Object *leftSide);
    void SetRangeText(Node_Object *simplifiedInverse, Node_Object *simplifiedFunction);
};

class WizardFunctionsAddExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void SetText();
};

class WizardFunctionsSubtractExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void SetText();
};

class WizardFunctionsMultiplyExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void SetText();
};

class WizardFunctionsDivideExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void SetText();
};

class WizardFunctionsCompositionExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    // outer is applied to the right side of inner; both are rows name(v) = A.
    void SetText(Node_Object *variable, Node_Object *outer, Node_Object *inner);
};

class WizardFunctionsInverseExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void SetStartText(Node_Object *newVariable, Node_Object *leftSide);
    void SetNamingText(Node_Object *savedLeftSide, Node_Object *newVariable,
                       Node_Object *newLeftSide);
    void SetSwapText(Node_Object *newVariable, Node_Object *variable, Node_Object *leftSide,
                     Node_Object *newLeftSide);
};

class WizardFunctionsRelationExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    // variable: the name of the coordinate solved for.
    void SetText(bool isFunction, const QString &variable);
};
