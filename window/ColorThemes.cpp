// The five colour themes the preferences offer for the window's ten display colours.
#include "window/ColorThemes.h"

std::array<QColor, ColorTable::Count> ColorThemes::Colors(Theme theme)
{
    // Explanation window, shadow, arrows, selection and definition window.
    static const int kExplanations[5][5][3] = {
        {{219, 255, 193}, {130, 195, 97}, {187, 213, 227}, {95, 108, 170}, {255, 255, 185}},
        {{252, 209, 15}, {172, 143, 26}, {0, 131, 98}, {197, 0, 0}, {225, 225, 195}},
        {{244, 241, 247}, {136, 136, 136}, {93, 93, 93}, {0, 0, 0}, {226, 226, 226}},
        {{175, 215, 255}, {0, 85, 127}, {170, 0, 127}, {0, 63, 94}, {155, 191, 226}},
        {{160, 255, 128}, {0, 170, 127}, {170, 0, 255}, {0, 85, 127}, {172, 190, 255}},
    };
    std::array<QColor, ColorTable::Count> colors;
    // Fonts and steps are the same in every theme.
    const ColorTable defaults;
    for (int i = 0; i < 5; ++i)
        colors[static_cast<size_t>(i)] = defaults.Entry(i);
    for (int i = 0; i < 5; ++i) {
        const int *rgb = kExplanations[theme][i];
        colors[static_cast<size_t>(5 + i)] = QColor(rgb[0], rgb[1], rgb[2]);
    }
    return colors;
}
