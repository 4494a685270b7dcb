// A top-level window that plays one demo movie.
#include "window/DemoWindow.h"

#include "window/FlashControl.h"

DemoWindow::DemoWindow(Qt::WindowFlags flags)
    : QMainWindow(nullptr, flags), player(new FlashControl(this))
{
    // Each choice opens a window of its own and nothing else keeps it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(824, 752);
    setCentralWidget(player);
}
