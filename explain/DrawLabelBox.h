// The small numbered label that marks a step's part on printouts and explanation boxes.
#pragma once

class QPainter;
class QString;

// The text in Arial 8 inside a white framed box whose horizontal centre is
// x and whose bottom sits just below y; the painter's font is kept.
void DrawLabelBox(int x, int y, const QString &text, QPainter *painter);
