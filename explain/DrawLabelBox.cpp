// The small numbered label that marks a step's part on printouts and explanation boxes.
#include "explain/DrawLabelBox.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

void DrawLabelBox(int x, int y, const QString &text, QPainter *painter)
{
    const QFont previous = painter->font();
    const QFont font(QStringLiteral("Arial"), 8);
    painter->setFont(font);
    const QFontMetrics metrics(painter->font());
    const int w = metrics.horizontalAdvance(text) + 4;
    const int h = metrics.height();
    const QRect box(x - w / 2, y - h + 2, w, h);
    painter->save();
    painter->setBrush(Qt::white);
    painter->drawRect(box);
    painter->restore();
    painter->drawText(QPoint(x - 3, y - 1), text);
    painter->setFont(previous);
}
