// A positioned text: the name of a logarithm or a function.
#pragma once

#include "expr/SizeRecord.h"

#include <QFont>
#include <QString>

class QPainter;

struct TextLabel
{
    void Draw(QPainter *painter) const;

    int x = 0;
    int y = 0;
    QString text;
    int margin = 0;  // added around the text
    int setting = 1; // set by the owners, not read here
    int textX = 0;   // the text's offset inside the label
    int textY = 0;
};

// Takes the text, moves the label to (0, 0) and returns its size in the font.
SizeRecord MeasureText(TextLabel &label, const QString &text, const QFont &font);
