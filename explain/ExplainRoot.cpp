// The picture box of a radical: the radicand under the radical sign, the index over its hook.
#include "explain/ExplainRoot.h"

#include "explain/ExplainValue.h"
#include "expr/NodeTypes.h"

#include <QPainter>

// Sets a radicand, the first child, under a radical sign with an index, the last child. Layout
// measures both rows and gets the box size from LayoutRadicalBox. SetPosition only places the
// rows, while PaintAt places them again and then draws the sign, the radicand and, if needed, the
// index.
ExplainRoot::ExplainRoot(ExplainTree *tree) : ExplainNode(tree, NodeType::Root) {}

ExplainRoot::ExplainRoot(Node_Object *node, ExplainTree *tree) : ExplainNode(node, tree) {}

void ExplainRoot::Layout()
{
    radicand.Measure(tree, firstChild, normalSize);
    // The index is measured at the small size even when the box itself has the normal one.
    index.Measure(tree, lastChild, false);
    layout.settings = {1, 0, 4, 1};
    layout.contentWidth = 1; // the sign's pen width
    SetPartBox(layout, 0, radicand.Size());
    SetPartBox(layout, 1, index.Size());
    const SizeRecord box = LayoutRadicalBox(layout);
    TakeSize(box);
}

void ExplainRoot::SetPosition(int atX, int atY)
{
    x = layout.x = atX;
    y = layout.y = atY;
    WalkParts(layout, radicand, index, nullptr);
}

void ExplainRoot::PaintAt(int atX, int atY, QPainter *painter)
{
    SetPosition(atX, atY);
    painter->setPen(QColor(200, 0, 0));
    DrawRadicalSign(layout, painter);
    const QPoint inner = PartOffset(layout, 0);
    radicand.Walk(tree, firstChild, inner.x(), inner.y(), painter);
    // A square root shows no index.
    const auto *number = dynamic_cast<const ExplainValue *>(lastChild);
    // Only a value box with exactly this text hides the index; a 3 or an expression is drawn.
    // Layout measures the index either way, so a hidden one still goes into the size calculation.
    if (number && number->text == QLatin1String("2"))
        return;
    const QPoint hook = PartOffset(layout, 1);
    index.Walk(tree, lastChild, hook.x(), hook.y(), painter);
}

void ExplainRoot::Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count)
{
    MeasureItem(normal, rowWidth, rowAscent, rowDescent, count);
}

void ExplainRoot::Place(int &atX, int &atY)
{
    PlaceItem(atX, atY);
}

void ExplainRoot::PlaceAndPaint(int &atX, int &atY, QPainter *painter)
{
    PlaceAndPaintComposite(atX, atY, painter);
}
