// The logarithm: the name "log" or "ln", a lowered base and the argument in brackets.
#pragma once

#include "expr/Node_Object.h"
#include "expr/TextLabel.h"

// Children: the argument, then the base.
class Log_Object : public Node_Object
{
public:
    // With children: the argument is a bracket holding a placeholder, the
    // base an empty placeholder; the name "ln" when natural, else "log".
    Log_Object(Tree_Object *owner, bool natural);
    // Without children: "log", not natural.
    explicit Log_Object(Tree_Object *owner);
    Log_Object(const Log_Object &source, bool deep);
    ~Log_Object() override;

    // Replaces the empty base placeholder by 10, or by e for a natural
    // logarithm (whose name then becomes "log"); returns the new base.
    Node_Object *FillEmptyBase();

    // The function node's key handler.
    void HandleKey(KeyInput key) override;
    void Measure() override;
    void SetPosition(int x, int baseline) override;
    void ClickAt(int x, int y) override;
    void MeasureInRow(int level, int &width, int &ascent, int &descent, int &count) override;
    void Arrange(int &x, int &baseline) override;
    void Paint(int &x, int &baseline, QPainter *painter) override;
    void DrawCursor(QPainter *painter, int x, int baseline) override;
    // The name, "log" or "ln".
    QString String() override;
    void WriteMathML(QString &out) override;
    // ln(argument) / ln(base), without any domain test.
    double Evaluate(QString variable, double value) override;

    // The name as shown: its translation in the context "Functions".
    QString DisplayName() const;

    QString name = QStringLiteral("log");
    TextLabel nameLabel;
    int innerMargin = 1;
    int itemGap = 1;
    bool clickHit = false;
    bool natural = false;
    SizeRecord argumentRecord;
    SizeRecord baseRecord;
    SizeRecord nameRecord;

private:
    void InitSettings();
    // The base's baseline below the main baseline.
    int BaseDrop() const;
    bool BaseIsStacked() const;
};
