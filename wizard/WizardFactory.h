// What makes the wizard of one catalogue entry.
#pragma once

#include "wizard/WizardType.h"

#include <QString>

class Data;
class Paper;
class WizardData;
class WizardObject;

// One factory per catalogue entry (a topic may have several, one per class).
class WizardFactory
{
public:
    explicit WizardFactory(WizardType topic);
    WizardFactory(const WizardFactory &) = delete;
    WizardFactory &operator=(const WizardFactory &) = delete;

    // The title shown to the user.
    virtual QString getTranslatedTopic() const = 0;
    // The untranslated title a worksheet file stores as the page's "type".
    virtual QString getOriginalTopic() const = 0;
    virtual WizardType topic() const = 0;
    // A wizard of the topic pre-filled from data, which it takes over.
    virtual WizardObject *createWithData(WizardData *data, Paper *page, Data *problem) = 0;
    // An empty wizard of the topic.
    virtual WizardObject *create(Paper *page, Data *problem) = 0;
    virtual ~WizardFactory();

protected:
    WizardType wizardTopic;
};
