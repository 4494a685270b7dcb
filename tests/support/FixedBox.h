// A box item of a chosen size for tests of the row walks: no font decides its size.
#pragma once

#include "expr/Node_Object.h"

// Measured, placed and painted as one box by every row walk (it carries a
// box type code); it records the clicks it is given.
class FixedBox : public Node_Object
{
public:
    FixedBox(Tree_Object *owner, int width, int ascent, int descent);

    void Measure() override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    void ClickAt(int x, int y) override;

    int fixedWidth;
    int fixedAscent;
    int fixedDescent;
    int clicks = 0;
    int measuredLevel = -1; // the level of the last MeasureInRow
};
