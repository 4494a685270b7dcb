// What a graph window asks of the worksheet page that opened it.
#pragma once

#include <QRect>
#include <QString>

class GraphData;
class QObject;

// Declared here and implemented by the page, so that the graph window needs
// no page: a window without one (a test's, or the exam answer pictures)
// has no title prefix, prints from the left edge and redraws itself.
class GraphHost
{
public:
    virtual ~GraphHost() = default;

    // The page as an object, so that the window notices when it is gone
    // and never calls it afterwards.
    virtual QObject *GraphHostObject() = 0;
    // "<workspace> - <worksheet>" when the page sits in a main window, else
    // empty.
    virtual QString GraphTitlePrefix() const = 0;
    // Where printed lines start on the page's paper.
    virtual int GraphPrintLeftMargin() const = 0;
    // What the page shows on the screen that a window opening over it
    // must leave uncovered (an explanation panel), in screen coordinates;
    // empty when there is nothing.
    virtual QRect GraphKeepClear() const { return QRect(); }
    // The window moved or changed size over the page.
    virtual void RepaintContents() = 0;
    // The window is going: the page takes the keyboard focus back.
    virtual void GraphWindowClosed(GraphData *window) = 0;
    // The window's Print command: the page's print setup over the window.
    // False when the host has no print setup; the window then asks the
    // printer itself.
    virtual bool PrintGraph(GraphData *window)
    {
        (void)window;
        return false;
    }
};
