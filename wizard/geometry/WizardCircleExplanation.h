// The explanations the circle wizard writes for its own lines: the formulas of the topics, the
// stages of the circle through three points, and the radius and centre of a typed equation.
#pragma once

#include "explain/Explanation.h"

class Node_Object;

// Each class is its texts' translation context; the target is the root of
// the explained line.
class WizardCircleExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardCircleExplanation(Node_Object *target);
    ~WizardCircleExplanation() override;
};

class WizardCircleCenterRadiusExplanation : public WizardCircleExplanation
{
    Q_OBJECT
public:
    using WizardCircleExplanation::WizardCircleExplanation;
    void SetText(Node_Object *x1, Node_Object *y1, Node_Object *radius);
};

class WizardCircleCenterDiameterExplanation : public WizardCircleExplanation
{
    Q_OBJECT
public:
    using WizardCircleExplanation::WizardCircleExplanation;
    void SetText(Node_Object *x1, Node_Object *y1, Node_Object *diameter);
};

class WizardCircleCenterPointExplanation : public WizardCircleExplanation
{
    Q_OBJECT
public:
    using WizardCircleExplanation::WizardCircleExplanation;
    void SetText(Node_Object *x1, Node_Object *y1, Node_Object *x2, Node_Object *y2);
};

class WizardCircleEndPointsDiameterExplanation : public WizardCircleExplanation
{
    Q_OBJECT
public:
    using WizardCircleExplanation::WizardCircleExplanation;
    void SetText(Node_Object *x1, Node_Object *y1, Node_Object *x2, Node_Object *y2);
};

class WizardCircleFindRadiusExplanation : public WizardCircleExplanation
{
    Q_OBJECT
public:
    using WizardCircleExplanation::WizardCircleExplanation;
    void SetIntroText();
    void SetText(Node_Object *radius);
};

class WizardCircleFindCenterExplanation : public WizardCircleExplanation
{
    Q_OBJECT
public:
    using WizardCircleExplanation::WizardCircleExplanation;
    void SetIntroText();
    void SetText(Node_Object *center);
};

class WizardCircleThreePointsExplanation : public WizardCircleExplanation
{
    Q_OBJECT
public:
    using WizardCircleExplanation::WizardCircleExplanation;
    void SetGeneralText();
    // The three points' coordinates, x1, y1, x2, y2, x3, y3.
    void SetSubstitutionText(Node_Object *const coordinates[6]);
    void SetSubtractionText(Node_Object *firstRow, Node_Object *secondRow);
    void SetCenterValuesText(Node_Object *a, Node_Object *b);
    void SetPositiveRootText();
    void SetFinalText(Node_Object *a, Node_Object *b, Node_Object *r);
};
