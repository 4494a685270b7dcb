// The graph windows open in the application, for the tests of the commands that open them.
#pragma once

#include <QList>

class GraphData;

namespace TestSupport {
// Every top-level graph window, oldest first.
QList<GraphData *> OpenGraphWindows();
// Deletes every top-level graph window.
void CloseGraphWindows();
} // namespace TestSupport
