// The explanation of a unit conversion's first line, with the units' singular and plural names.
#pragma once

#include "explain/Explanation.h"

class Node_Object;

// The class is the translation context of the paragraph and of the unit
// names it uses; the target is the first line's product.
class WizardPreAlgebraConvertUnitsExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardPreAlgebraConvertUnitsExplanation(Node_Object *target);
    ~WizardPreAlgebraConvertUnitsExplanation() override;

    // fromText and toText are the lists' texts ("centimeters (cm)"), the
    // quantity the box's text and the factor the pair's factor text.
    void SetText(const QString &fromText, const QString &toText, const QString &quantity,
                 const QString &factor);
    // The singular of a translated plural unit name ("feet" gives "foot");
    // any other name comes back as it is.
    static QString SingularUnitName(const QString &name);
};
