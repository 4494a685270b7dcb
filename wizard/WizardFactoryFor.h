// The factory of one wizard class and topic.
#pragma once

#include "wizard/WizardFactory.h"

// T is a WizardObject subclass constructed with (topic, page, problem) and,
// pre-filled, with (topic, data, page, problem). Its titles are T's static
// getTranslatedTopic and getOriginalTopic: the base's topic titles, unless
// T declares titles of its own.
template <class T>
class WizardFactoryFor : public WizardFactory
{
public:
    explicit WizardFactoryFor(WizardType topic) : WizardFactory(topic) {}

    QString getTranslatedTopic() const override { return T::getTranslatedTopic(wizardTopic); }
    QString getOriginalTopic() const override { return T::getOriginalTopic(wizardTopic); }
    WizardType topic() const override { return wizardTopic; }

    WizardObject *createWithData(WizardData *data, Paper *page, Data *problem) override
    {
        T *wizard = new T(wizardTopic, data, page, problem);
        wizard->factory = this;
        return wizard;
    }

    WizardObject *create(Paper *page, Data *problem) override
    {
        T *wizard = new T(wizardTopic, page, problem);
        wizard->factory = this;
        return wizard;
    }
};
