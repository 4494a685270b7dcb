// The one structural equality of expression trees.
#include "expr/edit/EqualTrees.h"

#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"

namespace {

// A copied node shares its text with the node it was copied from, and the
// short texts are shared by every node that has one: the same characters
// at the same place need no comparison call.
bool SameText(const QString &a, const QString &b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// withChildren false compares the two nodes as childless copies of them
// would compare; withDrawing false leaves out whether a radical's index is
// written.
bool Equal(Node_Object *a, Node_Object *b, bool withSign, bool withChildren = true,
           bool withDrawing = true)
{
    if (!a || !b)
        return !a && !b;
    // The node's own sign and type first: most unequal trees differ near the
    // top, and the children need not be walked to tell.
    if ((withSign && a->sign != b->sign) || a->type != b->type)
        return false;
    // The types are equal, and so are the categories.
    if (a->Category() != NodeCategory::Leaf) {
        if (withChildren && a->childCount != b->childCount)
            return false;
        for (Node_Object *x = withChildren ? a->firstChild : nullptr,
                         *y = withChildren ? b->firstChild : nullptr;
             x || y; x = x->next, y = y->next) {
            if (!Equal(x, y, true, true, withDrawing))
                return false;
        }
    }
    switch (a->type) {
    case NodeType::Literal: {
        auto *x = static_cast<Literal_Object *>(a);
        auto *y = static_cast<Literal_Object *>(b);
        return SameText(x->text, y->text) && x->special == y->special;
    }
    case NodeType::Value:
        return SameText(static_cast<Value_Object *>(a)->text, static_cast<Value_Object *>(b)->text);
    case NodeType::Trig:
        return a->String() == b->String();
    case NodeType::Root:
        return !withDrawing || a->ShowLastChild() == b->ShowLastChild();
    default:
        return true;
    }
}

} // namespace

bool EqualTrees(Node_Object *a, Node_Object *b)
{
    return Equal(a, b, true);
}

bool EqualTreesUnsigned(Node_Object *a, Node_Object *b)
{
    return Equal(a, b, false);
}

bool EqualTreesAsRead(Node_Object *a, Node_Object *b)
{
    return Equal(a, b, true, true, false);
}

bool EqualNodes(Node_Object *a, Node_Object *b)
{
    return Equal(a, b, true, false);
}
