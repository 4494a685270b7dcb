// The graph windows one coordinate-geometry wizard has opened, for as long as they are open.
#pragma once

#include <QList>
#include <QPointer>

class GraphData;

// Each Simplify command after a finished solution opens one more window,
// and the user may close any of them at any time: the list keeps every one
// through a guarded pointer and forgets a window as it closes. Whatever is
// still open when the list goes (its wizard is deleted with the page) is
// closed with it, so that no window outlives the solution it shows.
class GraphWindowList
{
public:
    GraphWindowList() = default;
    ~GraphWindowList();
    GraphWindowList(const GraphWindowList &) = delete;
    GraphWindowList &operator=(const GraphWindowList &) = delete;

    void Add(GraphData *window);
    // The window is being destroyed: only that one is forgotten.
    void Forget(GraphData *window);
    // The newest window still open; null when none is.
    GraphData *Newest() const;
    // The open windows, oldest first.
    QList<GraphData *> Open() const;
    bool Holds(const GraphData *window) const;
    // Deletes every open window and forgets them all.
    void CloseAll();

private:
    QList<QPointer<GraphData>> windows;
};
