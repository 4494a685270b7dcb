// A top-level window that plays one demo movie.
#pragma once

#include <QMainWindow>

class FlashControl;

class DemoWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit DemoWindow(Qt::WindowFlags flags = Qt::WindowFlags());

    FlashControl *Player() const { return player; }
    QString moviePath;

private:
    FlashControl *player;
};
