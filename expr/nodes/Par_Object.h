// The bracket node: parentheses, square or curly brackets, or absolute-value bars around one
// content.
#pragma once

#include "expr/BracketLayout.h"
#include "expr/Node_Object.h"

struct PartRow;

// Only the first child, the content, belongs to the bracket: it is laid out
// as one row with brackets sized to it.
class Par_Object : public Node_Object
{
public:
    // Kind 0 '(' ')', 1 '[' ']', 2 '{' '}' (type 10), 3 bars (type 16); any
    // other kind gives parentheses. With withPlaceholder the content is a
    // new empty placeholder; without it the caller links the content in.
    Par_Object(int kind, Tree_Object *owner, bool withPlaceholder = true);
    // Explicit characters, always type 10, no child.
    Par_Object(char open, char close, Tree_Object *owner);
    Par_Object(const Par_Object &source, bool deep);
    ~Par_Object() override;

    void HandleKey(KeyInput key) override;
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    // A click on an item of the content goes to that item; a click on the
    // brackets puts the cursor beside the node.
    void ClickAt(int x, int y) override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    // The left cursor stands 2 pixels left of the opening bracket.
    void DrawCursor(QPainter *painter, int x, int baseline) override;
    // 0 '(', 1 '[', 2 '{', 3 any other opening character.
    int Style() override;
    void WriteMathML(QString &out) override;
    // The content's value; its magnitude for absolute-value bars.
    double Evaluate(QString variable, double value) override;

    bool clickHit = false;
    int innerMargin = 1;
    int itemGap = 1;
    char open = '(';
    char close = ')';
    BracketLayout layout;
    SizeRecord contentRecord;

private:
    void InitSettings();
    PartRow Rules() const;
    // The strips just outside the content's left and right edges.
    QRect LeftStrip(int width) const;
    QRect RightStrip(int width) const;
};
