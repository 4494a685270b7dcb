// The base class of every topic wizard.
#pragma once

#include "document/PageWizard.h"
#include "graph/GraphClient.h"

#include <QObject>

class Data;
class Paper;

class WizardObject : public QObject, public PageWizard, public GraphClient
{
    Q_OBJECT
public:
    WizardObject(Paper *page, Data *problem);
    ~WizardObject() override;

    bool ExplanationShown() override;
    // The base wizard shows no result of its own to re-express.
    void NotationChanged() override;

    // The graph window a wizard opens redraws through these; a wizard that
    // graphs calls its opener on the window again, the base draws nothing.
    QObject *GraphClientObject() override;
    void UpdateGraph(GraphData *window) override;
    void GraphClosed(GraphData *window) override;

    Paper *page;
    Data *problem;
};
