// The comma typed while a topic wizard owns the page.
#include "expr/Tree_Object.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

void Tree_Object::TypeComma(KeyInput key)
{
    // The wizards read a comma on the left of an equation as a list
    // separator; on the right side a comma has no meaning and is dropped.
    if (root && root->Category() == NodeCategory::Relation && CursorWithin(root->lastChild))
        return;
    HandleKey(key);
}
