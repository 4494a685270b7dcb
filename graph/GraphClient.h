// What a graph window asks of the wizard that fills it.
#pragma once

class GraphData;
class QObject;

// Declared here and implemented by the graphing wizards. The window holds
// the wizard through a guarded pointer: once the wizard is gone, it keeps
// what it shows and calls nothing.
class GraphClient
{
public:
    virtual ~GraphClient() = default;

    // The wizard as an object, for the window's guard.
    virtual QObject *GraphClientObject() = 0;
    // The window needs its content again (zoom, resize, legend toggle): the
    // wizard calls its opener on the window once more.
    virtual void UpdateGraph(GraphData *window) = 0;
    // The window is being destroyed; the wizard forgets it.
    virtual void GraphClosed(GraphData *window) = 0;
};
