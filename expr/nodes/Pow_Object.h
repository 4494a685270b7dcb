// The power: a base row and a smaller exponent row raised at its upper right.
#pragma once

#include "expr/BoxLayout.h"
#include "expr/Node_Object.h"

struct PartRow;

// Children: the base, then the exponent. The exponent is always at size
// level 2, also inside another exponent.
class Pow_Object : public Node_Object
{
public:
    // form 0 a template power, 1 a power typed as an operator. Both parts
    // are new empty placeholders.
    Pow_Object(int form, Tree_Object *owner);
    // Without children; the caller links the two parts.
    explicit Pow_Object(Tree_Object *owner);
    Pow_Object(const Pow_Object &source, bool deep);
    ~Pow_Object() override;

    void HandleKey(KeyInput key) override;
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    void ClickAt(int x, int y) override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    // The left cursor stands 3 pixels left of the base.
    void DrawCursor(QPainter *painter, int x, int baseline) override;
    void WriteMathML(QString &out) override;
    // pow(base, exponent), without any domain check.
    double Evaluate(QString variable, double value) override;

    using Node_Object::Draw;
    // Draws both parts with the power's origin at (x, y); the exponent in
    // font entry 1.
    void Draw(QPainter *painter, int x, int y);

    BoxLayout layout;
    int innerMargin = 1;
    int itemGap = 1;
    bool clickHit = false;
    SizeRecord baseRecord;
    SizeRecord exponentRecord;

private:
    void InitSettings();
    PartRow Rules(int level) const;
};
