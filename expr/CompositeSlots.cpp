// Slot bodies that every composite node class shares: measuring as one box, its cursor, a click on
// it.
#include "expr/Node_Object.h"

#include "expr/PartRows.h"
#include "expr/RowSteps.h"
#include "expr/Tree_Object.h"

#include <QPainter>

void Node_Object::CompositeMeasureInRow(int level, int &width, int &ascent, int &descent,
                                        int &count)
{
    sizeLevel = level;
    Measure();
    AddSizeToRow(this, width, ascent, descent, count);
}

void Node_Object::CompositeDrawCursor(QPainter *painter, int x, int baseline)
{
    DrawSideCursor(this, painter, x, baseline, 0);
}

void Node_Object::SetClickSide(int x, int)
{
    const int middle = size.x + size.width / 2;
    if (owner) {
        owner->cursorNode = this;
        owner->currentNode = this;
    }
    cursorSide = x < middle ? 1 : 2;
}

void Node_Object::ForwardKey(Node_Object *node, KeyInput key)
{
    if (node)
        node->InsertInput(key);
}
