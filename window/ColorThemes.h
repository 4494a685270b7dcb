// The five colour themes the preferences offer for the window's ten display colours.
#pragma once

#include "expr/ColorTable.h"

#include <QColor>

#include <array>

class ColorThemes
{
public:
    // In the order of their buttons; Default is the settings' default colours.
    enum Theme { Default, Classic, BlackWhite, Blue, Neon };
    static std::array<QColor, ColorTable::Count> Colors(Theme theme);
};
