// The stacked fraction: a numerator row over a bar over a denominator row.
#pragma once

#include "expr/BoxLayout.h"
#include "expr/Node_Object.h"

struct PartRow;

// Children: the numerator, then the denominator.
class Dive_Object : public Node_Object
{
public:
    // form 0 a template fraction, 1 a fraction typed as an operator. Both
    // parts are new empty placeholders.
    Dive_Object(int form, Tree_Object *owner);
    // Without children; the caller links the two parts.
    explicit Dive_Object(Tree_Object *owner);
    Dive_Object(const Dive_Object &source, bool deep);
    ~Dive_Object() override;

    void HandleKey(KeyInput key) override;
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    // A click on an item of a part goes to that item; a click in the
    // denominator that no item claims puts the cursor beside the fraction.
    void ClickAt(int x, int y) override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    void DrawCursor(QPainter *painter, int x, int baseline) override;
    void WriteMathML(QString &out) override;
    // Numerator over denominator; NaN unless there are exactly two parts.
    double Evaluate(QString variable, double value) override;

    using Node_Object::Draw;
    // Draws the bar and both parts with the fraction's origin at (x, y).
    void Draw(QPainter *painter, int x, int y);

    // The height of the bar's middle above the baseline, from the normal
    // font whatever the fraction's own size level.
    int AxisHeight() const;

    int innerMargin = 1;
    int itemGap = 1;
    bool clickHit = false;
    SizeRecord numeratorRecord;
    SizeRecord denominatorRecord;
    BoxLayout layout;

private:
    void InitSettings();
    PartRow Rules() const;
};
