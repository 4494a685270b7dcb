// The explanations the ellipse wizard writes for its own lines: the formula of each topic, the axes
// relation and the centre of the foci topic.
#pragma once

#include "explain/Explanation.h"

class Node_Object;

// The translation context of the formula paragraph all of them share; the
// target is the root of the explained line.
class WizardEllipseExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardEllipseExplanation(Node_Object *target);
    ~WizardEllipseExplanation() override;

    // The standard formula, for foci on a horizontal or a vertical line.
    void AddFormulaParagraph(bool fociHorizontal);
};

class WizardEllipseFociPointExplanation : public WizardEllipseExplanation
{
    Q_OBJECT
public:
    using WizardEllipseExplanation::WizardEllipseExplanation;
    // values: x1, y1, x2, y2, x3, y3; formula: the general focal equation.
    void SetFormulaText(Node_Object *formula, Node_Object *const values[6], bool fociHorizontal);
    void SetAxesRelationText(Node_Object *a, Node_Object *c, bool fociHorizontal);
    // values: x1, y1, x2, y2.
    void SetCenterText(Node_Object *const values[4], bool fociHorizontal);
};

class WizardEllipseEndpointsMajorAxisExplanation : public WizardEllipseExplanation
{
    Q_OBJECT
public:
    using WizardEllipseExplanation::WizardEllipseExplanation;
    // values: x1, y1, x2, y2, 2b.
    void SetText(Node_Object *const values[5], bool horizontal);
};

class WizardEllipseEndpointsMinorAxisExplanation : public WizardEllipseExplanation
{
    Q_OBJECT
public:
    using WizardEllipseExplanation::WizardEllipseExplanation;
    // values: x1, y1, x2, y2, 2a; horizontal: the given minor axis.
    void SetText(Node_Object *const values[5], bool horizontal);
};

class WizardEllipseAxesLengthsCenterExplanation : public WizardEllipseExplanation
{
    Q_OBJECT
public:
    using WizardEllipseExplanation::WizardEllipseExplanation;
    // values: x0, y0, 2a, 2b.
    void SetText(Node_Object *const values[4], bool fociHorizontal);
};
