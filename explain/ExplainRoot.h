// The picture box of a radical: the radicand under the radical sign, the index over its hook.
#pragma once

#include "explain/ExplainNode.h"
#include "expr/BoxLayout.h"

class ExplainRoot : public ExplainNode
{
public:
    explicit ExplainRoot(ExplainTree *tree);
    ExplainRoot(Node_Object *node, ExplainTree *tree);

    void Layout() override;
    void PaintAt(int atX, int atY, QPainter *painter) override;
    void SetPosition(int atX, int atY) override;
    void Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count) override;
    void Place(int &atX, int &atY) override;
    void PlaceAndPaint(int &atX, int &atY, QPainter *painter) override;

    int margin = 1;
    int spacing = 1;
    BoxLayout layout;
    ExplainPart radicand;
    ExplainPart index;
};
