// The picture box of a trigonometric function: its name, "-1" for an inverse, then the argument.
#pragma once

#include "explain/ExplainNode.h"

#include <QString>

class ExplainTrig : public ExplainNode
{
public:
    // The name as the node keeps it, "Inv" included for an inverse.
    ExplainTrig(const QString &name, ExplainTree *tree);
    ExplainTrig(Node_Object *node, ExplainTree *tree);

    void Layout() override;
    void PaintAt(int atX, int atY, QPainter *painter) override;
    void SetPosition(int atX, int atY) override;
    void Measure(bool normal, int &rowWidth, int &rowAscent, int &rowDescent, int &count) override;
    void Place(int &atX, int &atY) override;
    void PlaceAndPaint(int &atX, int &atY, QPainter *painter) override;

    // The function's name without "Inv", translated in the function-name context.
    QString Label() const;
    // Where the argument starts, from the box's left edge.
    int ArgumentOffset() const;

    int margin = 1;
    int spacing = 1;
    QString name;
    bool inverse = false;
    ExplainPart argument;
    int labelWidth = 0;
    int labelAscent = 0;
    int inverseWidth = 0;

private:
    void SplitName(const QString &fullName);
};
