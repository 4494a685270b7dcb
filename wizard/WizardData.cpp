// The inputs of one wizard handed to a new wizard of a related topic.
#include "wizard/WizardData.h"

#include "expr/Node_Object.h"

WizardData::WizardData(WizardType topic) : topic(topic) {}

WizardData::~WizardData()
{
    Node_Object::DeleteSubtree(savedStep);
}

void WizardData::AddValue(WizardData *data, const QString &text)
{
    if (data)
        data->values.append(text);
}
