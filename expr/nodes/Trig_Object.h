// The named function of one argument: sin, cos, tan and their inverses.
#pragma once

#include "expr/Node_Object.h"
#include "expr/TextLabel.h"

// Children: the argument, normally a bracket with parentheses. An inverse
// function shows a raised "-1" after its name.
class Trig_Object : public Node_Object
{
public:
    // With withArgument, the argument is a new bracket holding a
    // placeholder. A name containing "Inv" (any case) gives the inverse
    // function, with every "Inv" removed from the name.
    Trig_Object(const QString &name, Tree_Object *owner, bool withArgument = true);
    Trig_Object(const Trig_Object &source, bool deep);
    ~Trig_Object() override;

    void HandleKey(KeyInput key) override;
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    void ClickAt(int x, int y) override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    void DrawCursor(QPainter *painter, int x, int baseline) override;
    // The name, followed by "Inv" for an inverse function ("sinInv").
    QString String() override;
    void WriteMathML(QString &out) override;
    // sin, cos, tan of the argument in radians, and asin, acos, atan for the
    // inverse functions; NaN for any other name.
    double Evaluate(QString variable, double value) override;

    // The name as shown: its translation in the context "Functions".
    QString DisplayName() const;

    TextLabel nameLabel;
    TextLabel superscriptLabel; // "-1" of an inverse function
    int innerMargin = 1;        // around the argument row
    int itemGap = 1;            // inside the argument row, and after the node
    bool clickHit = false;
    bool inverse = false;
    QString name; // without "Inv"
    SizeRecord argumentRecord;
    SizeRecord nameRecord;
    SizeRecord superscriptRecord;

private:
    void InitSettings();
    // Where the argument row starts, from the node's x.
    int ArgumentOffset() const;
    void DrawParts(QPainter *painter);
};
