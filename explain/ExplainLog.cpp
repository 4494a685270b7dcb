// The picture box of a logarithm: its name, the lowered base, then the argument.
#include "explain/ExplainLog.h"

#include "explain/ExplainFonts.h"
#include "expr/NodeTypes.h"
#include "expr/nodes/Log_Object.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

// Sets a translated label, a lowered base and an argument side by side; the first child is the
// argument and the last child the base, though the base is drawn first from the left. Layout
// stores the label's width and descent and the size of both parts, and SetPosition and PaintAt
// derive their offsets from these, so it has to run before them. A row starts that through Measure
// and then calls Place or PlaceAndPaint.
ExplainLog::ExplainLog(const QString &name, ExplainTree *tree)
    : ExplainNode(tree, NodeType::Log), name(name)
{
}

ExplainLog::ExplainLog(Node_Object *node, ExplainTree *tree) : ExplainNode(node, tree)
{
    // A node of another class with an empty text leaves the name at its default, "log".
    if (auto *log = dynamic_cast<Log_Object *>(node))
        name = log->name;
    else if (!node->String().isEmpty())
        name = node->String();
}

QString ExplainLog::Label() const
{
    // The name doubles as the translation key; without a translation it is shown unchanged.
    return QCoreApplication::translate("Functions", name.toUtf8().constData());
}

void ExplainLog::Layout()
{
    const QFontMetrics metrics(ExplainFonts::Make(
        QStringLiteral("Arial"), ExplainFonts::Points(normalSize), ExplainFonts::kBold, true));
    labelWidth = metrics.horizontalAdvance(Label());
    labelDescent = metrics.descent();
    reserved1 = normalSize ? 1 : 0;
    argument.Measure(tree, firstChild, normalSize);
    // The base is in small size whatever the size of the box.
    base.Measure(tree, lastChild, false);
    // Both parts start 3 units further left than the widths alone would put them. With a label of
    // 20, a base of 10 and an argument of 15, the base starts at 17, the argument at 27, and the
    // box ends at 42.
    width = labelWidth + base.width + argument.width - 3;
    ascent = argument.ascent;
    descent = std::max(labelDescent + base.descent, argument.descent);
}

void ExplainLog::SetPosition(int atX, int atY)
{
    x = atX;
    y = atY;
    // Without a painter the walk only places the boxes. The offsets here and in PaintAt must stay
    // the same.
    argument.Walk(tree, firstChild, x + labelWidth + base.width - 3, y, nullptr);
    base.Walk(tree, lastChild, x + labelWidth - 3, y + labelDescent + 1, nullptr);
}

void ExplainLog::PaintAt(int atX, int atY, QPainter *painter)
{
    // Sets x and y, which the drawing below reads. The pen set next is not put back, so it stays
    // in force for the parts.
    SetPosition(atX, atY);
    painter->setPen(QColor(200, 0, 0));
    painter->setFont(ExplainFonts::Make(QStringLiteral("Arial"), ExplainFonts::kNormalPoints,
                                        QFont::Normal, false));
    painter->drawText(x, y, Label());
    argument.Walk(tree, firstChild, x + labelWidth + base.width - 3, y, painter);
    base.Walk(tree, lastChild, x + labelWidth - 3, y + labelDescent + 1, painter);
}

void ExplainLog::Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count)
{
    MeasureItem(normal, rowWidth, rowAscent, rowDescent, count);
}

void ExplainLog::Place(int &atX, int &atY)
{
    PlaceItem(atX, atY);
}

void ExplainLog::PlaceAndPaint(int &atX, int &atY, QPainter *painter)
{
    PlaceAndPaintComposite(atX, atY, painter);
}
