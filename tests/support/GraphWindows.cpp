// The graph windows open in the application, for the tests of the commands that open them.
#include "support/GraphWindows.h"

#include "graph/GraphData.h"

#include <QApplication>

namespace TestSupport {

QList<GraphData *> OpenGraphWindows()
{
    QList<GraphData *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<GraphData *>(widget))
            found << window;
    return found;
}

void CloseGraphWindows()
{
    for (GraphData *window : OpenGraphWindows())
        delete window;
}

} // namespace TestSupport
