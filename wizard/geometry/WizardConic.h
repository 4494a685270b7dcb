// The shared work of the circle, ellipse and parabola wizards: their boxes, the graph windows a
// finished solution opens and the questions before a change that loses the solution.
#pragma once

#include "wizard/WizardObject.h"
#include "wizard/geometry/GraphWindowList.h"

class GraphData;
class InputBox;
class Node_Object;

// Each of the three reads points, lengths or a typed equation, writes its
// solution one Simplify command at a time and, once the solution is
// complete, opens one more graph window of the curve with each further
// command. The windows stay marked for the topic after a zoom or a resize
// and close with the wizard.
class WizardConic : public WizardObject
{
    Q_OBJECT
public:
    WizardConic(Paper *page, WizardType topic, Data *problem);
    ~WizardConic() override;

    // The window marked again for the topic, once its graph variables are
    // set again; a window the wizard did not open is left alone.
    void UpdateGraph(GraphData *window) override;
    void GraphClosed(GraphData *window) override;
    // Asks 269 before a level change that would lose the solution.
    bool ChangeVisibility() override;
    // Asks 268 before a solution setting changes.
    bool AllowSolutionChange() override;

    GraphWindowList graphs;

protected:
    // A box on the page's viewport, last in the focus chain.
    InputBox *NewBox();
    // A graph window of expression (the window takes its own copy), titled
    // with the topic, kept in graphs, marked for the topic and shown.
    void OpenGraph(Node_Object *expression);
    // The given points or the answer drawn on the window.
    virtual void MarkGraph(GraphData *window) = 0;
    // The variables a topic's graph is drawn in, set on the problem before
    // its window is marked; nothing for most topics.
    virtual void SetGraphVariables();
    // Asks question and, on Yes, removes the solution as the topic needs;
    // whether the change may go ahead.
    virtual bool RestartIfAgreed(int question) = 0;
};
