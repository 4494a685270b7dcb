// The page as the host of the graph windows it opens.
#include "document/Paper.h"

#include "document/PageWindow.h"
#include "document/PrintSetup.h"
#include "graph/GraphData.h"

#include <QApplication>

void Paper::ShowGraph(Node_Object *tree)
{
    if (tree)
        OpenGraphWindow(this, data, tree);
}

QObject *Paper::GraphHostObject()
{
    return this;
}

QString Paper::GraphTitlePrefix() const
{
    return mainWindow ? mainWindow->PageTitlePrefix(const_cast<Paper *>(this)) : QString();
}

int Paper::GraphPrintLeftMargin() const
{
    return leftMargin;
}

void Paper::RepaintContents()
{
    UpdateContents();
}

void Paper::GraphWindowClosed(GraphData *)
{
    viewport()->setFocus();
}

bool Paper::PrintGraph(GraphData *window)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PrintSetup setup(mainWindow, window, window);
    QApplication::restoreOverrideCursor();
    setup.exec();
    return true;
}
