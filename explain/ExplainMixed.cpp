// The picture box of a mixed number: the whole number followed by its fraction.
#include "explain/ExplainMixed.h"

#include "expr/NodeTypes.h"

// Sets a whole number and its fraction side by side, as two parts walked from the first and the
// last child. Layout stores the part sizes and has to run first, because the fraction is placed by
// the whole number's width.
ExplainMixed::ExplainMixed(ExplainTree *tree) : ExplainNode(tree, NodeType::Mixed) {}

ExplainMixed::ExplainMixed(Node_Object *node, ExplainTree *tree) : ExplainNode(node, tree) {}

void ExplainMixed::Layout()
{
    whole.Measure(tree, firstChild, normalSize);
    fraction.Measure(tree, lastChild, normalSize);
    width = whole.width + fraction.width;
    // The fraction alone sets the height; the whole number's ascent and descent are not looked at.
    ascent = fraction.ascent;
    descent = fraction.descent;
}

void ExplainMixed::SetPosition(int atX, int atY)
{
    x = atX;
    y = atY;
    whole.Walk(tree, firstChild, x, y, nullptr);
    fraction.Walk(tree, lastChild, x + whole.width, y, nullptr);
}

void ExplainMixed::PaintAt(int atX, int atY, QPainter *painter)
{
    x = atX;
    y = atY;
    // A walk with a painter places each box just before painting it, so no call of SetPosition is
    // needed first.
    whole.Walk(tree, firstChild, x, y, painter);
    fraction.Walk(tree, lastChild, x + whole.width, y, painter);
}

void ExplainMixed::Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count)
{
    MeasureItem(normal, rowWidth, rowAscent, rowDescent, count);
}

void ExplainMixed::Place(int &atX, int &atY)
{
    PlaceItem(atX, atY);
}

void ExplainMixed::PlaceAndPaint(int &atX, int &atY, QPainter *painter)
{
    PlaceAndPaintComposite(atX, atY, painter);
}
