// The box of a number in an explanation picture.
#include "explain/ExplainValue.h"

#include "explain/ExplainFonts.h"
#include "expr/NodeTypes.h"
#include "expr/nodes/Value_Object.h"

#include <QFontMetrics>
#include <QPainter>

ExplainValue::ExplainValue(const QString &text, ExplainTree *tree)
    : ExplainNode(tree, NodeType::Value), text(text)
{
}

ExplainValue::ExplainValue(Node_Object *node, ExplainTree *tree) : ExplainNode(node, tree)
{
    // Only a number node carries the number type: told by its type, not by
    // a run-time class search for every number of every step picture.
    if (node->type == NodeType::Value) {
        const auto *value = static_cast<const Value_Object *>(node);
        text = value->degrees ? value->text + QChar(0x00B0) : value->text;
    } else {
        text = node->String();
    }
}

void ExplainValue::Layout()
{
    if (text.isEmpty()) {
        width = ascent = descent = 0;
        return;
    }
    const QFontMetrics metrics(ExplainFonts::Leaf(normalSize));
    width = metrics.horizontalAdvance(text) + 5;
    ascent = metrics.ascent();
    descent = metrics.descent() - 1;
}

void ExplainValue::Paint(QPainter *painter)
{
    painter->setFont(ExplainFonts::Leaf(normalSize));
    painter->drawText(x, y, text);
}

void ExplainValue::Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count)
{
    MeasureItem(normal, rowWidth, rowAscent, rowDescent, count);
}

void ExplainValue::Place(int &atX, int &atY)
{
    PlaceItem(atX, atY);
}

void ExplainValue::PlaceAndPaint(int &atX, int &atY, QPainter *painter)
{
    PlaceAndPaintLeaf(atX, atY, painter);
}
