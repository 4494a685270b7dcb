// Offscreen renders of lines and of single nodes, measured by the boxes of their ink.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

class Node_Object;
class Tree_Object;

namespace InkBoxes {

// Pixels dark enough to be read as drawn: glyphs, bars, signs. The light
// edge pixels of smoothed glyphs and the grey of placeholders are not.
bool IsInk(QRgb pixel);

// The smallest rectangle inside area (the whole image when empty) holding
// every pixel that passes the test, IsInk by default; empty when none does.
QRect Bounds(const QImage &image, const QRect &area = QRect(),
             const std::function<bool(QRgb)> &test = IsInk);
// Pixels of area that pass the test.
int Count(const QImage &image, const QRect &area, const std::function<bool(QRgb)> &test = IsInk);

// The line painted on white as the page paints it, on an image that holds
// its rectangle with room around it.
QImage Painted(Tree_Object *line);
// Node painted alone on white at the place where the line last put it, as
// the row walks paint an item; the image has the size of the line's.
QImage PaintedAlone(Tree_Object *line, Node_Object *node);
// The line's shared minus glyph drawn alone where it was drawn last.
QImage MinusAlone(Tree_Object *line);

} // namespace InkBoxes
