// The explanation of a check line of the classification wizard: the difference or the ratio of two
// consecutive terms.
#pragma once

#include "explain/Explanation.h"

class Node_Object;

// Its class name is the translation context of its texts.
class WizardProgressionClassifyExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardProgressionClassifyExplanation(Node_Object *target);
    ~WizardProgressionClassifyExplanation() override;

    // The check of terms k + 1 (earlier) and k + 2 (later), the last one of
    // the sequence when last is set; previous is the first check's value,
    // which the later checks are compared with.
    void SetDifferenceCheckText(int k, bool last, Node_Object *earlier, Node_Object *later,
                                Node_Object *previous);
    void SetRatioCheckText(int k, bool last, Node_Object *earlier, Node_Object *later,
                           Node_Object *previous);

private:
    void SetCheckText(bool ratio, int k, bool last, Node_Object *earlier, Node_Object *later,
                      Node_Object *previous);
};
