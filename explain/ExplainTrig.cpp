// The picture box of a trigonometric function: its name, "-1" for an inverse, then the argument.
#include "explain/ExplainTrig.h"

#include "explain/ExplainFonts.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

const QString kInverseMark = QStringLiteral("-1");

QFont LabelFont(int points)
{
    return ExplainFonts::Make(QStringLiteral("Arial"), points, QFont::Normal, false);
}

} // namespace

ExplainTrig::ExplainTrig(const QString &name, ExplainTree *tree) : ExplainNode(tree, NodeType::Trig)
{
    SplitName(name);
}

ExplainTrig::ExplainTrig(Node_Object *node, ExplainTree *tree) : ExplainNode(node, tree)
{
    SplitName(node->String());
}

void ExplainTrig::SplitName(const QString &fullName)
{
    name = fullName;
    // Every "inv" goes, in whatever letter case, and a name that changed by it marks the inverse:
    // "InvSin" becomes "Sin" with inverse set, while "Sin" stays as it is.
    name.remove(QStringLiteral("inv"), Qt::CaseInsensitive);
    inverse = name != fullName;
}

QString ExplainTrig::Label() const
{
    return QCoreApplication::translate("Functions", name.toUtf8().constData());
}

// The argument follows the raised "-1" where the box's width says it ends,
// so that the argument stays inside the box.
int ExplainTrig::ArgumentOffset() const
{
    return inverse ? labelWidth + inverseWidth - 3 : labelWidth;
}

void ExplainTrig::Layout()
{
    const QFontMetrics label(LabelFont(ExplainFonts::Points(normalSize)));
    const QFontMetrics mark(LabelFont(ExplainFonts::kSmallPoints));
    labelWidth = label.horizontalAdvance(Label()) + 7;
    labelAscent = label.ascent();
    argument.Measure(tree, firstChild, normalSize);
    if (inverse) {
        inverseWidth = mark.horizontalAdvance(kInverseMark);
        // This must stay ArgumentOffset() plus the argument's width. With a label of 30, a mark of
        // 10 and an argument of 20, the argument starts at 37 and the box is 57 wide.
        width = labelWidth + inverseWidth + argument.width - 3;
        // PaintAt puts the baseline of the mark labelAscent - 5 above that of the row, so the top
        // of the mark lies its own ascent higher still. A change to the 5 has to be made in both
        // places.
        ascent = std::max(argument.ascent, labelAscent + mark.ascent() - 5);
    } else {
        inverseWidth = 0;
        width = labelWidth + argument.width;
        ascent = argument.ascent;
    }
    descent = std::max(label.descent(), argument.descent);
}

void ExplainTrig::SetPosition(int atX, int atY)
{
    x = atX;
    y = atY;
    // The same walk as in PaintAt, but without a painter. The offset uses the label widths, so
    // Layout has to run first.
    argument.Walk(tree, firstChild, x + ArgumentOffset(), y, nullptr);
}

void ExplainTrig::PaintAt(int atX, int atY, QPainter *painter)
{
    // Sets x and y, which all the drawing below starts from.
    SetPosition(atX, atY);
    painter->setFont(LabelFont(ExplainFonts::kNormalPoints));
    painter->drawText(x, y, Label());
    if (inverse) {
        painter->setFont(LabelFont(ExplainFonts::kSmallPoints));
        // The 3 pixels taken off here are the same 3 that ArgumentOffset and the width in Layout
        // take off, so the mark and the argument move left together.
        painter->drawText(x + labelWidth - 3, y + 5 - labelAscent, kInverseMark);
    }
    argument.Walk(tree, firstChild, x + ArgumentOffset(), y, painter);
}

void ExplainTrig::Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count)
{
    MeasureItem(normal, rowWidth, rowAscent, rowDescent, count);
}

void ExplainTrig::Place(int &atX, int &atY)
{
    PlaceItem(atX, atY);
}

void ExplainTrig::PlaceAndPaint(int &atX, int &atY, QPainter *painter)
{
    PlaceAndPaintComposite(atX, atY, painter);
}
