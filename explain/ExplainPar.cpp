// The picture box of brackets or absolute-value bars around one content.
#include "explain/ExplainPar.h"

#include "expr/NodeTypes.h"
#include "expr/nodes/Par_Object.h"

#include <QPainter>

// Frames one row of content with an opening and a closing sign. Layout measures the content, hands
// its size to MeasureBrackets and takes the framed size for the box. SetPosition and PaintAt then
// walk the content at the offset kept in layout, so Layout has to run first.
ExplainPar::ExplainPar(ExplainTree *tree, int type) : ExplainNode(tree, type)
{
    if (type == NodeType::Abs)
        open = close = '|';
}

ExplainPar::ExplainPar(Node_Object *node, ExplainTree *tree) : ExplainNode(node, tree)
{
    if (auto *brackets = dynamic_cast<Par_Object *>(node)) {
        open = brackets->open;
        close = brackets->close;
    } else if (type == NodeType::Abs) {
        // Reached by an Abs node that is no Par_Object; a node of another type keeps the round
        // brackets set in the header.
        open = close = '|';
    }
}

void ExplainPar::Layout()
{
    content.Measure(tree, firstChild, normalSize);
    PartRecord &inner = layout.part[0];
    inner.width = content.width;
    inner.ascent = content.ascent;
    inner.descent = content.descent;
    const SizeRecord box = MeasureBrackets(layout, normalSize ? 0 : 2, open, close);
    TakeSize(box);
}

void ExplainPar::SetPosition(int atX, int atY)
{
    x = layout.x = atX;
    y = layout.y = atY;
    content.Walk(tree, firstChild, x + layout.part[0].xOffset, y, nullptr);
}

void ExplainPar::PaintAt(int atX, int atY, QPainter *painter)
{
    // Brackets and content both read the position stored here, so this comes before any drawing.
    SetPosition(atX, atY);
    painter->setPen(QColor(200, 0, 0));
    DrawBrackets(layout, painter, open, close);
    content.Walk(tree, firstChild, x + layout.part[0].xOffset, y, painter);
}

void ExplainPar::Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count)
{
    MeasureItem(normal, rowWidth, rowAscent, rowDescent, count);
}

void ExplainPar::Place(int &atX, int &atY)
{
    PlaceItem(atX, atY);
}

void ExplainPar::PlaceAndPaint(int &atX, int &atY, QPainter *painter)
{
    PlaceAndPaintComposite(atX, atY, painter);
}
