// The graph windows one coordinate-geometry wizard has opened, for as long as they are open.
#include "wizard/geometry/GraphWindowList.h"

#include "graph/GraphData.h"

GraphWindowList::~GraphWindowList()
{
    CloseAll();
}

void GraphWindowList::Add(GraphData *window)
{
    if (window)
        windows.append(window);
}

void GraphWindowList::Forget(GraphData *window)
{
    for (int i = windows.size() - 1; i >= 0; --i)
        if (windows.at(i).isNull() || windows.at(i).data() == window)
            windows.removeAt(i);
}

GraphData *GraphWindowList::Newest() const
{
    for (int i = windows.size() - 1; i >= 0; --i)
        if (!windows.at(i).isNull())
            return windows.at(i).data();
    return nullptr;
}

QList<GraphData *> GraphWindowList::Open() const
{
    QList<GraphData *> open;
    for (const QPointer<GraphData> &window : windows)
        if (!window.isNull())
            open.append(window.data());
    return open;
}

bool GraphWindowList::Holds(const GraphData *window) const
{
    for (const QPointer<GraphData> &held : windows)
        if (!held.isNull() && held.data() == window)
            return true;
    return false;
}

void GraphWindowList::CloseAll()
{
    // A window tells its wizard as it goes, which calls Forget: the list is
    // emptied first so that nothing is removed from it while it is walked.
    const QList<QPointer<GraphData>> open = windows;
    windows.clear();
    for (const QPointer<GraphData> &window : open)
        delete window.data();
}
