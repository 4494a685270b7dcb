// The small steps that every row walk of a line or a composite node is made of.
#include "expr/RowSteps.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Symbol_Object.h"

#include <algorithm>

void AddSizeToRow(Node_Object *node, int &width, int &ascent, int &descent, int &count)
{
    width += node->size.width;
    ascent = std::max(ascent, node->size.ascent);
    descent = std::max(descent, node->size.descent);
    ++count;
}

void MeasureSignGlyph(Node_Object *node, int level, int &width, int &ascent, int &descent,
                      int &count)
{
    Symbol_Object *glyph = node->owner->MinusGlyph();
    glyph->level = level;
    glyph->Measure();
    AddSizeToRow(glyph, width, ascent, descent, count);
}

void ArrangeSignGlyph(Node_Object *node, int level, int &x, int &baseline, int gap)
{
    Tree_Object *line = node->owner;
    Symbol_Object *glyph = line->MinusGlyph();
    glyph->level = level;
    glyph->Measure();
    glyph->SetPosition(x, baseline);
    x += glyph->size.width + gap;
    const QRect box = BoxRect(glyph->size);
    if (line->clickPending) {
        // A click on a minus sign lands on the node beside it. Moving off
        // the sign always leaves its box, so this ends.
        while (box.contains(line->clickPoint))
            line->clickPoint = glyph->MoveClickOff(line->clickPoint.x(), line->clickPoint.y());
    }
    if (line->selecting && box.intersects(line->selectionRect))
        line->selectionBounds = line->selectionBounds.united(box);
}

void PaintSignGlyph(Node_Object *node, int level, int &x, int &baseline, int gap, QPainter *painter)
{
    Tree_Object *line = node->owner;
    Symbol_Object *glyph = line->MinusGlyph();
    glyph->level = level;
    glyph->Measure();
    glyph->SetPosition(x, baseline);
    if (line->selecting && BoxRect(glyph->size).intersects(line->selectionBounds)) {
        glyph->selected = true;
        node->signSelected = true;
    } else {
        node->signSelected = false;
    }
    glyph->Draw(painter);
    x += glyph->size.width + gap;
    // The glyph is shared by every minus sign of the line.
    glyph->selected = false;
}
