// The program's main window.
#include "window/ApplicationWindow.h"

ApplicationWindow::ApplicationWindow(QWidget *parent) : QMainWindow(parent) {}

ApplicationWindow::~ApplicationWindow() = default;

QColor ApplicationWindow::ColorEntry(int index) const
{
    return colorTable.Entry(index);
}

void ApplicationWindow::SetColor(int index, const QColor &color)
{
    colorTable.SetEntry(index, color);
}

QFont ApplicationWindow::Font(int index) const
{
    return fontTable.Entry(index);
}

void ApplicationWindow::SetFont(const QFont &font)
{
    fontTable.SetEntry(0, font);
}
