// The picture box of a fraction: the numerator over the denominator with a bar between them.
#pragma once

#include "explain/ExplainNode.h"
#include "expr/BoxLayout.h"

class ExplainDive : public ExplainNode
{
public:
    explicit ExplainDive(ExplainTree *tree);
    ExplainDive(Node_Object *node, ExplainTree *tree);

    void Layout() override;
    void PaintAt(int atX, int atY, QPainter *painter) override;
    void SetPosition(int atX, int atY) override;
    void Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count) override;
    void Place(int &atX, int &atY) override;
    void PlaceAndPaint(int &atX, int &atY, QPainter *painter) override;

    int margin = 1;
    int spacing = 1;
    BoxLayout layout;
    ExplainPart numerator;
    ExplainPart denominator;
};
