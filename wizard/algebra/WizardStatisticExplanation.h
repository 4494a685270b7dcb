// The explanation step of the statistics wizards: the base of their topic texts, and the paragraph
// of a value that was simplified.
#pragma once

#include "explain/Explanation.h"

class Node_Object;

// Its class name is the translation context of its own paragraphs; the
// topics' explanation classes derive from it.
class WizardStatisticExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardStatisticExplanation(Node_Object *target);
    ~WizardStatisticExplanation() override;

    // "The value <from> has been simplified to value <to>.", both as
    // pictures; the picture of to is made first.
    void SetValueSimplifiedText(Node_Object *from, Node_Object *to);
};
