// The translucent tile with which a function's solution area is filled.
#pragma once

#include <QColor>
#include <QPixmap>

class ShadePattern
{
public:
    // A 90 x 90 tile of the colour at alpha 25 of 255.
    explicit ShadePattern(const QColor &colour);

    static constexpr int kTileSize = 90;
    static constexpr int kAlpha = 25;

    QColor colour;
    QPixmap tile;
};
