// A box item of a chosen size for tests of the row walks: no font decides its size.
#include "support/FixedBox.h"

#include "expr/RowSteps.h"
#include "expr/Tree_Object.h"

FixedBox::FixedBox(Tree_Object *owner, int width, int ascent, int descent)
    : Node_Object(owner), fixedWidth(width), fixedAscent(ascent), fixedDescent(descent)
{
    // A function node is a box item in every row walk and has no class
    // that a test would confuse with this one.
    type = NodeType::Trig;
}

void FixedBox::Measure()
{
    size.width = fixedWidth;
    size.ascent = fixedAscent;
    size.descent = fixedDescent;
}

void FixedBox::MeasureInRow(int level, int &width, int &ascent, int &descent, int &count)
{
    measuredLevel = level;
    sizeLevel = level;
    Measure();
    AddSizeToRow(this, width, ascent, descent, count);
}

void FixedBox::Arrange(int &x, int &baseline)
{
    Measure();
    SetPosition(x, baseline);
    x += size.width + 1;
    if (owner && owner->clickPending && BoxRect(size).contains(owner->clickPoint))
        ClickAt(owner->clickPoint.x(), owner->clickPoint.y());
}

void FixedBox::Paint(int &x, int &baseline, QPainter *)
{
    Measure();
    SetPosition(x, baseline);
    x += size.width + 1;
}

void FixedBox::ClickAt(int, int)
{
    ++clicks;
    if (owner) {
        owner->cursorNode = this;
        owner->currentNode = this;
    }
}
