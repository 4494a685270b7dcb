// The bracket node: parentheses, square or curly brackets, or absolute-value bars around one content.
#include "expr/nodes/Par_Object.h"

#include "expr/nodes/Terminal_Object.h"

Par_Object::Par_Object(int kind, Tree_Object *owner, bool withPlaceholder) : Node_Object(owner)
{
    InitSettings();
    type = NodeType::Parenthesis;
    switch (kind) {
    case 1:
        open = '[';
        close = ']';
        break;
    case 2:
        open = '{';
        close = '}';
        break;
    case 3:
        open = close = '|';
        type = NodeType::Abs;
        break;
    default:
        break;
    }
    if (withPlaceholder)
        InsertChildAfter(new Terminal_Object(owner), this, nullptr);
}

Par_Object::Par_Object(char open, char close, Tree_Object *owner)
    : Node_Object(owner), open(open), close(close)
{
    InitSettings();
    type = NodeType::Parenthesis;
}

Par_Object::Par_Object(const Par_Object &source, bool deep)
    : Node_Object(source, deep), clickHit(source.clickHit), innerMargin(source.innerMargin),
      itemGap(source.itemGap), open(source.open), close(source.close), layout(source.layout),
      contentRecord(source.contentRecord)
{
    sizeLevel = source.sizeLevel;
}

Par_Object::~Par_Object() = default;

void Par_Object::InitSettings()
{
    layout.verticalMargin = 1;
    layout.setting2 = 1;
    layout.setting3 = 0;
    layout.bracketGap = 2;
}

int Par_Object::Style()
{
    switch (open) {
    case '(':
        return 0;
    case '[':
        return 1;
    case '{':
        return 2;
    default:
        return 3;
    }
}
