// The inputs of one wizard handed to a new wizard of a related topic.
#pragma once

#include "wizard/WizardType.h"

#include <QStringList>

class Node_Object;

// Made by the source wizard (CreateWizardData); the new wizard's restoring
// constructor reads the values by the source topic and deletes the record.
class WizardData
{
public:
    explicit WizardData(WizardType topic);
    ~WizardData();
    WizardData(const WizardData &) = delete;
    WizardData &operator=(const WizardData &) = delete;

    static void AddValue(WizardData *data, const QString &text);

    QStringList values;               // the source's input texts, in its own order
    Node_Object *savedStep = nullptr; // owned: a copy of the source's first line, where needed
    WizardType topic;                 // the source wizard's topic
};
