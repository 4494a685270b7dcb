// The one colour an explanation or definition panel shows: its window, its browser and its buttons.
#include "document/PanelColours.h"

#include "document/ExplainBrowser.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

void ColourPanel(QWidget *panel, ExplainBrowser *browser, const QColor &colour,
                 std::initializer_list<QPushButton *> buttons)
{
    browser->SetBackground(colour);
    // Styles differ in which role a button face takes: both are set.
    for (QPushButton *button : buttons) {
        QPalette colours = button->palette();
        colours.setColor(QPalette::Button, colour);
        colours.setColor(QPalette::Window, colour);
        button->setPalette(colours);
    }
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, colour);
    panel->setPalette(colours);
    panel->setAutoFillBackground(true);
}
