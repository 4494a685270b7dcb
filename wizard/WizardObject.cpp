// The base class of every topic wizard.
#include "wizard/WizardObject.h"

#include "document/Paper.h"

WizardObject::WizardObject(Paper *page, Data *problem) : QObject(page), page(page), problem(problem)
{
}

WizardObject::~WizardObject() = default;

bool WizardObject::ExplanationShown()
{
    return page && page->explainPanel != nullptr;
}

void WizardObject::NotationChanged() {}

QObject *WizardObject::GraphClientObject()
{
    return this;
}

void WizardObject::UpdateGraph(GraphData *) {}

void WizardObject::GraphClosed(GraphData *) {}
