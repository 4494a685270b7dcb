// The picture box of a fraction: the numerator over the denominator with a bar between them.
#include "explain/ExplainDive.h"

#include "expr/NodeTypes.h"

#include <QPainter>

namespace {

// Numerator and denominator meet this far above the baseline.
constexpr int kAxisHeight = 6;

} // namespace

ExplainDive::ExplainDive(ExplainTree *tree) : ExplainNode(tree, NodeType::Dive) {}

ExplainDive::ExplainDive(Node_Object *node, ExplainTree *tree) : ExplainNode(node, tree) {}

void ExplainDive::Layout()
{
    numerator.Measure(tree, firstChild, normalSize);
    denominator.Measure(tree, lastChild, normalSize);
    layout.settings = {2, 2, 0, 2};
    SetPartBox(layout, 0, numerator.Size());
    SetPartBox(layout, 1, denominator.Size());
    const SizeRecord box = LayoutStackedBox(layout, kAxisHeight);
    TakeSize(box);
}

void ExplainDive::SetPosition(int atX, int atY)
{
    x = layout.x = atX;
    y = layout.y = atY;
    WalkParts(layout, numerator, denominator, nullptr);
}

void ExplainDive::PaintAt(int atX, int atY, QPainter *painter)
{
    SetPosition(atX, atY);
    // The bar takes the colour the caller chose for the picture.
    DrawFractionBar(layout, painter, painter->pen().color());
    WalkParts(layout, numerator, denominator, painter);
}

void ExplainDive::Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count)
{
    MeasureItem(normal, rowWidth, rowAscent, rowDescent, count);
}

void ExplainDive::Place(int &atX, int &atY)
{
    PlaceItem(atX, atY);
}

void ExplainDive::PlaceAndPaint(int &atX, int &atY, QPainter *painter)
{
    PlaceAndPaintComposite(atX, atY, painter);
}
