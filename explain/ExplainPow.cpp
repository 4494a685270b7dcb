// The picture box of a power: the base with its exponent raised after it.
#include "explain/ExplainPow.h"

#include "expr/NodeTypes.h"

ExplainPow::ExplainPow(ExplainTree *tree) : ExplainNode(tree, NodeType::Power) {}

ExplainPow::ExplainPow(Node_Object *node, ExplainTree *tree) : ExplainNode(node, tree) {}

void ExplainPow::Layout()
{
    base.Measure(tree, firstChild, normalSize);
    exponent.Measure(tree, lastChild, false);
    // The exponent starts one pixel before the base's right edge, its
    // baseline 4 pixels below the base's top.
    layout.settings = {0, -1, -4, 0};
    SetPartBox(layout, 0, base.Size());
    SetPartBox(layout, 1, exponent.Size());
    const SizeRecord box = LayoutScriptBox(layout);
    TakeSize(box);
}

void ExplainPow::SetPosition(int atX, int atY)
{
    x = layout.x = atX;
    y = layout.y = atY;
    WalkParts(layout, base, exponent, nullptr);
}

void ExplainPow::PaintAt(int atX, int atY, QPainter *painter)
{
    SetPosition(atX, atY);
    WalkParts(layout, base, exponent, painter);
}

void ExplainPow::Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count)
{
    MeasureItem(normal, rowWidth, rowAscent, rowDescent, count);
}

void ExplainPow::Place(int &atX, int &atY)
{
    PlaceItem(atX, atY);
}

void ExplainPow::PlaceAndPaint(int &atX, int &atY, QPainter *painter)
{
    PlaceAndPaintComposite(atX, atY, painter);
}
