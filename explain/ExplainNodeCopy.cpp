// The picture box that shows a node through a private deep copy drawn by the node model itself.
#include "explain/ExplainNodeCopy.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

// Shows a node by cloning its subtree and letting the clone measure and draw itself. The
// constructor makes the clone and a scratch line to own it, Layout copies the clone's size into
// the box, and PaintAt draws the clone at the given position. Without a clone the box has no size
// and draws nothing.
ExplainNodeCopy::ExplainNodeCopy(Node_Object *node, ExplainTree *tree)
    : ExplainNode(tree, node->type)
{
    sign = node->sign;
    // The base constructor chosen above builds no child boxes, so this count can be above zero
    // while firstChild is null.
    childCount = node->childCount;
    line = std::make_unique<Tree_Object>(0, 0, node->owner ? node->owner->style : nullptr, nullptr,
                                         nullptr);
    copy = node->CloneSubtree();
    if (copy) {
        Node_Object::SetOwnerRecursive(line.get(), copy);
        copy->parent = copy->next = copy->previous = nullptr;
    }
}

ExplainNodeCopy::~ExplainNodeCopy()
{
    // The line member is destroyed only after this body, so the clone's owner still exists while
    // its nodes are deleted.
    Node_Object::DeleteSubtree(copy);
}

void ExplainNodeCopy::Layout()
{
    if (!copy) {
        width = ascent = descent = 0;
        return;
    }
    copy->Measure();
    width = copy->size.width;
    ascent = copy->size.ascent;
    descent = copy->size.descent;
}

void ExplainNodeCopy::PaintAt(int atX, int atY, QPainter *painter)
{
    SetPosition(atX, atY);
    if (!copy)
        return;
    int paintX = atX;
    int paintY = atY;
    copy->Paint(paintX, paintY, painter);
}

void ExplainNodeCopy::Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent,
                              int &count)
{
    MeasureItem(normal, rowWidth, rowAscent, rowDescent, count);
}

void ExplainNodeCopy::Place(int &atX, int &atY)
{
    PlaceItem(atX, atY);
}

void ExplainNodeCopy::PlaceAndPaint(int &atX, int &atY, QPainter *painter)
{
    PlaceAndPaintComposite(atX, atY, painter);
}
