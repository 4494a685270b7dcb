// The radical: a radical sign around the radicand, with the index over the sign's hook.
#pragma once

#include "expr/BoxLayout.h"
#include "expr/Node_Object.h"

struct PartRow;

// Children: the radicand, then the index. A square root is a radical whose
// index is the number 2 with the index hidden.
class Root_Object : public Node_Object
{
public:
    // With withPlaceholders both parts are new empty placeholders.
    explicit Root_Object(Tree_Object *owner, bool withPlaceholders = true);
    Root_Object(const Root_Object &source, bool deep);
    ~Root_Object() override;

    void HandleKey(KeyInput key) override;
    // The index is measured and placed even while it is hidden.
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    void ClickAt(int x, int y) override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    void DrawCursor(QPainter *painter, int x, int baseline) override;
    // The index-visible flag.
    bool ShowLastChild() override;
    // <msqrt> for an index that is a placeholder or the number 2, else <mroot>.
    void WriteMathML(QString &out) override;
    // Odd roots of negative numbers keep the sign; even ones give NaN.
    double Evaluate(QString variable, double value) override;

    using Node_Object::Draw;
    // Draws the sign, the radicand and, when visible, the index with the
    // radical's origin at (x, y). An index other than the number 2 becomes
    // visible for good.
    void Draw(QPainter *painter, int x, int y);

    BoxLayout layout;
    bool clickHit = false;
    int innerMargin = 1;
    int itemGap = 1;
    SizeRecord radicandRecord;
    SizeRecord indexRecord;
    bool indexVisible = true;

private:
    PartRow Rules(int level) const;
};
