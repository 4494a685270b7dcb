// The logarithm: the name "log" or "ln", a lowered base and the argument in brackets.
#include "expr/nodes/Log_Object.h"

#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Terminal_Object.h"
#include "expr/nodes/Value_Object.h"

Log_Object::Log_Object(Tree_Object *owner, bool natural) : Node_Object(owner), natural(natural)
{
    InitSettings();
    if (natural)
        name = QStringLiteral("ln");
    InsertChildAfter(new Par_Object(0, owner), this, nullptr);
    InsertChildAfter(new Terminal_Object(owner), this, firstChild);
}

Log_Object::Log_Object(Tree_Object *owner) : Node_Object(owner)
{
    InitSettings();
}

Log_Object::Log_Object(const Log_Object &source, bool deep)
    : Node_Object(source, deep), name(source.name), nameLabel(source.nameLabel),
      innerMargin(source.innerMargin), itemGap(source.itemGap), clickHit(source.clickHit),
      natural(source.natural), argumentRecord(source.argumentRecord),
      baseRecord(source.baseRecord), nameRecord(source.nameRecord)
{
    sizeLevel = source.sizeLevel;
}

Log_Object::~Log_Object() = default;

void Log_Object::InitSettings()
{
    type = NodeType::Log;
    nameLabel.margin = 3;
    nameLabel.setting = 1;
}

Node_Object *Log_Object::FillEmptyBase()
{
    Node_Object *base;
    if (natural) {
        base = new Literal_Object(QChar('e'), owner);
        name = QStringLiteral("log");
    } else {
        base = new Value_Object(10.0, owner);
    }
    if (owner)
        owner->ReplaceNode(lastChild, base, true);
    else
        ReplaceBy(lastChild, base, true);
    return base;
}
