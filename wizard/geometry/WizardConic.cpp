// The shared work of the circle, ellipse and parabola wizards: boxes, graph windows and the
// questions before a change that loses the solution.
#include "wizard/geometry/WizardConic.h"

#include "app/MessageCodes.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "graph/GraphData.h"
#include "wizard/InputBox.h"

WizardConic::WizardConic(Paper *page, WizardType topic, Data *problem)
    : WizardObject(page, topic, problem)
{
}

WizardConic::~WizardConic() = default;

InputBox *WizardConic::NewBox()
{
    auto *box = new InputBox(this, page ? page->viewport() : nullptr, true);
    AddToFocusChain(box);
    return box;
}

void WizardConic::OpenGraph(Node_Object *expression)
{
    auto *window = new GraphData(page, this, getTranslatedTopic(topic), problem, expression);
    graphs.Add(window);
    MarkGraph(window);
    window->show();
}

void WizardConic::SetGraphVariables() {}

void WizardConic::UpdateGraph(GraphData *window)
{
    if (!window || !graphs.Holds(window))
        return;
    SetGraphVariables();
    MarkGraph(window);
}

void WizardConic::GraphClosed(GraphData *window)
{
    graphs.Forget(window);
}

bool WizardConic::ChangeVisibility()
{
    return RestartIfAgreed(kVisibilityResolve);
}

bool WizardConic::AllowSolutionChange()
{
    return RestartIfAgreed(kLoseOldProblem);
}
