// The small steps that every row walk of a line or a composite node is made of.
#pragma once

class Node_Object;
class QPainter;

// A row walk keeps a running width, maximum ascent, maximum descent and item
// count while measuring, and a running x and baseline while placing.

// Adds a measured node to the row.
void AddSizeToRow(Node_Object *node, int &width, int &ascent, int &descent, int &count);
// A node whose sign is '-' is preceded by the line's minus glyph: measures
// the glyph at the level and adds it to the row.
void MeasureSignGlyph(Node_Object *node, int level, int &width, int &ascent, int &descent,
                      int &count);
// Places the minus glyph at (x, baseline) and advances x; a pending click on
// the glyph is moved beside it, and a selected glyph grows the selection bounds.
void ArrangeSignGlyph(Node_Object *node, int level, int &x, int &baseline, int gap);
// Places and draws the minus glyph, marking the node's sign selected when the
// glyph lies in the selection.
void PaintSignGlyph(Node_Object *node, int level, int &x, int &baseline, int gap,
                    QPainter *painter);
