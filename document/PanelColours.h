// The one colour an explanation or definition panel shows: its window, its browser and its buttons.
#pragma once

#include <initializer_list>

class ExplainBrowser;
class QColor;
class QPushButton;
class QWidget;

// The panel fills its background itself, so that the colour shows around
// the browser and behind the buttons as well.
void ColourPanel(QWidget *panel, ExplainBrowser *browser, const QColor &colour,
                 std::initializer_list<QPushButton *> buttons);
