// The box of an operator or relation sign, and of the minus sign in front of negative terms.
#include "explain/ExplainSymbol.h"

#include "explain/ExplainFonts.h"
#include "expr/nodes/Symbol_Object.h"

#include <QFontMetrics>
#include <QPainter>

// Sizes and draws the sign of an operator or relation, choosing the glyph by what the text
// contains. Operand boxes may hang below it as children, but their size plays no part here. Layout
// or LayoutWithoutDot sets the width, and Paint draws at the stored position in the same font. The
// pen is left as the caller set it.
ExplainSymbol::ExplainSymbol(const QString &text, int type, ExplainTree *tree)
    : ExplainNode(tree, type), text(text)
{
}

ExplainSymbol::ExplainSymbol(Node_Object *node, ExplainTree *tree) : ExplainNode(node, tree)
{
    if (auto *symbol = dynamic_cast<Symbol_Object *>(node))
        text = symbol->text;
    else
        text = node->String();
}

void ExplainSymbol::Layout()
{
    const QFontMetrics metrics(ExplainFonts::Leaf(normalSize));
    ascent = metrics.ascent();
    descent = metrics.descent();
    // The first match wins, and the widths follow what Paint draws: "<=" is measured as one "<"
    // because a single glyph is drawn, and "-" as two hyphens. If "<" is 8 pixels wide, "<=" takes
    // 8 + 5 = 13.
    if (text.contains(QLatin1String("<=")))
        width = metrics.horizontalAdvance(QLatin1String("<")) + 5;
    else if (text.contains(QLatin1String(">=")))
        width = metrics.horizontalAdvance(QLatin1String(">")) + 5;
    else if (text.contains(QLatin1String("/:")))
        width = metrics.horizontalAdvance(QLatin1String("-")) + 12;
    else if (text.contains(QLatin1Char('-')))
        width = metrics.horizontalAdvance(QLatin1String("--")) + 3;
    else
        width = metrics.horizontalAdvance(text) + 5;
}

void ExplainSymbol::LayoutWithoutDot()
{
    const QFontMetrics metrics(ExplainFonts::Leaf(normalSize));
    ascent = metrics.ascent();
    descent = metrics.descent();
    // Both "<=" and ">=" contain "=", so they are tested before it. "+", "-" and "/:" reach the
    // last branch and get their bare advance with no extra pixels.
    if (text.contains(QLatin1Char('*')))
        width = 1;
    else if (text.contains(QLatin1String("<=")))
        width = metrics.horizontalAdvance(QLatin1String("<")) + 8;
    else if (text.contains(QLatin1String(">=")))
        width = metrics.horizontalAdvance(QLatin1String(">")) + 8;
    else if (text.contains(QLatin1Char('=')))
        width = metrics.horizontalAdvance(text) + 5;
    else if (text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>')))
        width = metrics.horizontalAdvance(text) + 8;
    else
        width = metrics.horizontalAdvance(text);
}

void ExplainSymbol::Paint(QPainter *painter)
{
    const QFont font = ExplainFonts::Leaf(normalSize);
    painter->setFont(font);
    if (text.contains(QLatin1Char('*'))) {
        // The raised multiplication dot.
        painter->drawText(x + 3, y - 5, QStringLiteral("."));
    } else if (text.contains(QLatin1String("<="))) {
        painter->drawText(x, y, QString(QChar(0x2264)));
    } else if (text.contains(QLatin1String(">="))) {
        painter->drawText(x, y, QString(QChar(0x2265)));
    } else if (text.contains(QLatin1String("/:"))) {
        painter->drawText(x, y, QString(QChar(0x00F7)));
    } else if (text.contains(QLatin1Char('-'))) {
        // Two overlapping hyphens make the long minus.
        const int textWidth = QFontMetrics(font).horizontalAdvance(text);
        // With a hyphen 5 pixels wide, the second one starts at x + 3 and overlaps the first by 2,
        // so the pair spans 8 pixels.
        painter->drawText(x, y - 1, text);
        painter->drawText(x + textWidth - 2, y - 1, text);
    } else {
        painter->drawText(x, y, text);
    }
    painter->setBrush(Qt::NoBrush);
}
