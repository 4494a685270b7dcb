// The box of a number in an explanation picture.
#pragma once

#include "explain/ExplainNode.h"

#include <QString>

class ExplainValue : public ExplainNode
{
public:
    ExplainValue(const QString &text, ExplainTree *tree);
    ExplainValue(Node_Object *node, ExplainTree *tree);

    void Layout() override;
    void Paint(QPainter *painter) override;
    void Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count) override;
    void Place(int &atX, int &atY) override;
    void PlaceAndPaint(int &atX, int &atY, QPainter *painter) override;

    int margin = 1;
    int spacing = 1;
    QString text; // the number as its node shows it, an angle in degrees with its sign
};
