// The mixed number: a whole part and a stacked fraction beside it on the same baseline.
#pragma once

#include "expr/Node_Object.h"

struct PartRow;

// Children: the whole part (normally a number), then the fraction part (a
// Dive_Object). The sign applies to the whole: -(2 + 1/2).
class Mixed_Object : public Node_Object
{
public:
    // With withParts the whole part is a new placeholder and the fraction a
    // new template fraction holding two placeholders.
    explicit Mixed_Object(Tree_Object *owner, bool withParts = true);
    Mixed_Object(const Mixed_Object &source, bool deep);
    ~Mixed_Object() override;

    void HandleKey(KeyInput key) override;
    // The height is the fraction's: a tall whole part does not raise it.
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    void ClickAt(int x, int y) override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    void DrawCursor(QPainter *painter, int x, int baseline) override;
    void WriteMathML(QString &out) override;
    // Whole part plus fraction part; NaN unless there are exactly two parts.
    double Evaluate(QString variable, double value) override;

    using Node_Object::Draw;
    void Draw(QPainter *painter, int x, int y);

    int innerMargin = 1;
    int itemGap = 1;
    bool clickHit = false;
    SizeRecord wholeRecord;
    SizeRecord fractionRecord;

private:
    PartRow Rules() const;
};
