// One key press as the formula editor sees it.
#include "expr/edit/KeyInput.h"

#include <Qt>

KeyInput::KeyInput() : key(Qt::Key_Right) {}
