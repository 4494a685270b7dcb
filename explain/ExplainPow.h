// The picture box of a power: the base with its exponent raised after it.
#pragma once

#include "explain/ExplainNode.h"
#include "expr/BoxLayout.h"

class ExplainPow : public ExplainNode
{
public:
    explicit ExplainPow(ExplainTree *tree);
    ExplainPow(Node_Object *node, ExplainTree *tree);

    void Layout() override;
    void PaintAt(int atX, int atY, QPainter *painter) override;
    void SetPosition(int atX, int atY) override;
    void Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count) override;
    void Place(int &atX, int &atY) override;
    void PlaceAndPaint(int &atX, int &atY, QPainter *painter) override;

    int margin = 1;
    int spacing = 1;
    BoxLayout layout;
    ExplainPart base;
    ExplainPart exponent;
};
