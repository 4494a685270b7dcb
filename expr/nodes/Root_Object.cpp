// The radical: a radical sign around the radicand, with the index over the sign's hook.
#include "expr/nodes/Root_Object.h"

#include "expr/nodes/Terminal_Object.h"

Root_Object::Root_Object(Tree_Object *owner, bool withPlaceholders) : Node_Object(owner)
{
    type = NodeType::Root;
    layout.settings = {1, 0, 4, 0}; // margin, index offset, sign gap
    layout.contentWidth = 1;        // the sign's pen width
    if (withPlaceholders) {
        InsertChildAfter(new Terminal_Object(owner), this, nullptr);
        InsertChildAfter(new Terminal_Object(owner), this, firstChild);
    }
}

Root_Object::Root_Object(const Root_Object &source, bool deep)
    : Node_Object(source, deep), layout(source.layout), clickHit(source.clickHit),
      innerMargin(source.innerMargin), itemGap(source.itemGap),
      radicandRecord(source.radicandRecord), indexRecord(source.indexRecord),
      indexVisible(source.indexVisible)
{
    sizeLevel = source.sizeLevel;
}

Root_Object::~Root_Object() = default;

bool Root_Object::ShowLastChild()
{
    return indexVisible;
}
