// The line list: the rows of a system of equations or of a case answer, stacked in one line.
#include "expr/nodes/Forest_Object.h"

#include "expr/Tree_Object.h"
#include "expr/nodes/Symbol_Object.h"

Forest_Object::Forest_Object(Tree_Object *owner, bool withRows) : Node_Object(owner)
{
    type = NodeType::Forest;
    if (withRows && owner && owner->root && owner->root->type != NodeType::Forest) {
        InsertChildAfter(new Symbol_Object(QStringLiteral(" "), NodeType::Undefined, owner), this,
                         nullptr);
        InsertChildAfter(new Symbol_Object(QStringLiteral(" "), NodeType::Undefined, owner), this,
                         firstChild);
    }
}

Forest_Object::Forest_Object(const Forest_Object &source, bool deep)
    : Node_Object(source, deep), rowMargin(source.rowMargin), itemGap(source.itemGap),
      clickHit(source.clickHit)
{
    sizeLevel = source.sizeLevel;
}

Forest_Object::~Forest_Object() = default;
