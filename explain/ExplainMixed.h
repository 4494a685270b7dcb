// The picture box of a mixed number: the whole number followed by its fraction.
#pragma once

#include "explain/ExplainNode.h"

class ExplainMixed : public ExplainNode
{
public:
    explicit ExplainMixed(ExplainTree *tree);
    ExplainMixed(Node_Object *node, ExplainTree *tree);

    void Layout() override;
    void PaintAt(int atX, int atY, QPainter *painter) override;
    void SetPosition(int atX, int atY) override;
    void Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count) override;
    void Place(int &atX, int &atY) override;
    void PlaceAndPaint(int &atX, int &atY, QPainter *painter) override;

    int margin = 1;
    int spacing = 1;
    ExplainPart whole;
    ExplainPart fraction;
};
