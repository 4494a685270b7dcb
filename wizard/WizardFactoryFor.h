// The factory of one wizard class and topic.
#pragma once

#include "wizard/WizardData.h"
#include "wizard/WizardFactory.h"

#include <type_traits>

// T is a WizardObject subclass constructed with (topic, page, problem) and,
// where it can start from a related worksheet's inputs, pre-filled with
// (topic, data, page, problem). Its titles are T's static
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

    // A class without the restoring constructor (the column-arithmetic and
    // long-division wizards) cannot use the inputs: it starts empty and the
    // data is deleted, so that no worksheet can end the program here.
    WizardObject *createWithData(WizardData *data, Paper *page, Data *problem) override
    {
        if constexpr (std::is_constructible_v<T, WizardType, WizardData *, Paper *, Data *>) {
            T *wizard = new T(wizardTopic, data, page, problem);
            wizard->factory = this;
            return wizard;
        } else {
            delete data;
            return create(page, problem);
        }
    }

    WizardObject *create(Paper *page, Data *problem) override
    {
        T *wizard = new T(wizardTopic, page, problem);
        wizard->factory = this;
        return wizard;
    }
};
