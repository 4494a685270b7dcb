// The paragraph that explains the first line of the supplement wizard.
#pragma once

#include "explain/Explanation.h"

// A step on the root of the line constant - A; its class name is the
// translation context of its paragraph.
class WizardGeometryTrigonometrySupplementExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardGeometryTrigonometrySupplementExplanation(Node_Object *target);
    ~WizardGeometryTrigonometrySupplementExplanation() override;

    // The centred paragraph "for any angle A between 0 and 180 (3.14), the
    // supplement of A is 180 - A (3.14 - A)"; angleUnit 0 is degrees, any
    // other value radians.
    void SetText(int angleUnit);
};
