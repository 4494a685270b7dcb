// The picture box of brackets or absolute-value bars around one content.
#pragma once

#include "explain/ExplainNode.h"
#include "expr/BracketLayout.h"

class ExplainPar : public ExplainNode
{
public:
    // Round brackets, or bars for the absolute-value type.
    ExplainPar(ExplainTree *tree, int type);
    ExplainPar(Node_Object *node, ExplainTree *tree);

    void Layout() override;
    void PaintAt(int atX, int atY, QPainter *painter) override;
    void SetPosition(int atX, int atY) override;
    void Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count) override;
    void Place(int &atX, int &atY) override;
    void PlaceAndPaint(int &atX, int &atY, QPainter *painter) override;

    int margin = 1;
    int spacing = 1;
    char open = '(';
    char close = ')';
    BracketLayout layout;
    ExplainPart content;
};
