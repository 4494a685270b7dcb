// The base class of every topic wizard.
#pragma once

#include "document/PageWizard.h"

#include <QObject>

class Data;
class Paper;

class WizardObject : public QObject, public PageWizard
{
    Q_OBJECT
public:
    WizardObject(Paper *page, Data *problem);
    ~WizardObject() override;

    bool ExplanationShown() override;

    Paper *page;
    Data *problem;
};
