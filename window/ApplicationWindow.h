// The program's main window.
#pragma once

#include "window/ColorTable.h"
#include "window/FontTable.h"

#include <QMainWindow>

class ApplicationWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit ApplicationWindow(QWidget *parent = nullptr);
    ~ApplicationWindow() override;

    // Copies of the display colours and formula fonts.
    QColor ColorEntry(int index) const;
    void SetColor(int index, const QColor &color);
    QFont Font(int index) const;
    // Replaces font entry 0 (wizards change its size for one paint).
    void SetFont(const QFont &font);

private:
    ColorTable colorTable;
    FontTable fontTable;
};
