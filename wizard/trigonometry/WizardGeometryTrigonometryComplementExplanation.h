// The paragraph that explains the first line of the complement wizard.
#pragma once

#include "explain/Explanation.h"

// A step on the root of the line constant - A; its class name is the
// translation context of its paragraph.
class WizardGeometryTrigonometryComplementExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardGeometryTrigonometryComplementExplanation(Node_Object *target);
    ~WizardGeometryTrigonometryComplementExplanation() override;

    // The centred paragraph "the complement of an acute angle A is the angle
    // 90 - A (1.57 - A)"; angleUnit 0 is degrees, any other value radians.
    void SetText(int angleUnit);
};
