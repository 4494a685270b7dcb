// A positioned text: the name of a logarithm or a function.
#include "expr/TextLabel.h"

#include <QFontMetrics>
#include <QPainter>

// Draws a text at its label's position plus an offset; MeasureText sets both and must run first.
void TextLabel::Draw(QPainter *painter) const
{
    painter->drawText(x + textX, y + textY, text);
}

SizeRecord MeasureText(TextLabel &label, const QString &text, const QFont &font)
{
    label.text = text;
    label.x = label.y = 0;
    const QFontMetrics metrics(font);
    SizeRecord result;
    result.ascent = metrics.ascent() + label.margin;
    result.descent = metrics.descent() + label.margin;
    if (text.isEmpty()) {
        label.textX = label.textY = 0;
    } else {
        // With margin 2, a 30 pixel advance gives width 34; an empty text gets no margins here,
        // yet keeps its height.
        result.width = metrics.horizontalAdvance(text) + 2 * label.margin;
        label.textX = label.margin;
        label.textY = 0;
    }
    return result;
}
