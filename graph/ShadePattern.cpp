// The translucent tile with which a function's solution area is filled.
#include "graph/ShadePattern.h"

#include <QImage>

ShadePattern::ShadePattern(const QColor &colour) : colour(colour)
{
    QImage image(kTileSize, kTileSize, QImage::Format_ARGB32);
    image.fill(QColor(colour.red(), colour.green(), colour.blue(), kAlpha));
    tile = QPixmap::fromImage(image);
}
