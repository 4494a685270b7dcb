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
};
