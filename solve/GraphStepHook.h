// The graphing step of a pass in graph mode: the graphing work lives above the solver and installs
// itself here.
#pragma once

class Node_Object;
class StepContext;

class GraphStepHook
{
public:
    virtual ~GraphStepHook();
    // One graphing step on root with the pass's context; root may be
    // replaced; the context's changed flag carries the report.
    virtual void Step(StepContext &context, Node_Object *&root) = 0;
    // Whether node stands in a graphable form, and its graph kind: the
    // graph variables are assigned afresh from node, and the problem keeps
    // them. False when no graphing is installed.
    virtual bool Classify(StepContext &context, Node_Object *node, int &kind);
    // Assigns the graph variables afresh from node (the problem keeps them
    // and their count) and returns the number of distinct variables; 0
    // when no graphing is installed.
    virtual int AssignVariables(StepContext &context, Node_Object *node);

    // The hook in use; null means no graphing: a graph pass changes nothing.
    static GraphStepHook *Installed();
    // The caller keeps ownership and uninstalls (null) before the hook goes.
    static void Install(GraphStepHook *hook);
};
