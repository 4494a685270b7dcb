// The base class of every topic wizard.
#pragma once

#include <QObject>

class Data;
class Paper;

class WizardObject : public QObject
{
    Q_OBJECT
public:
    WizardObject(Paper *page, Data *problem);
    ~WizardObject() override;

    // Whether an explanation panel of the wizard is open; the page's lines
    // are then painted in the explanation colour.
    virtual bool ExplanationShown();

    Paper *page;
    Data *problem;
};
