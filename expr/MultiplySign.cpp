// Whether a multiplication sign is drawn between two adjacent factors of a product.
#include "expr/MultiplySign.h"

#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

bool IsSpecialLiteral(const Node_Object *node)
{
    return IsType(node, NodeType::Literal) && static_cast<const Literal_Object *>(node)->special;
}

// A power whose base has the given type.
bool IsPowerOf(const Node_Object *node, int baseType)
{
    return IsType(node, NodeType::Power) && IsType(node->firstChild, baseType);
}

} // namespace

// The rules are tried in order; the first that matches decides.
bool ShowsMultiplySign(Node_Object *left, Node_Object *right)
{
    using namespace NodeType;
    if (!left || !right)
        return true;
    if (left->type == Mixed || right->type == Mixed)
        return true;
    if (IsSpecialLiteral(left) || IsSpecialLiteral(right))
        return false;
    if (left->type == Terminal || right->type == Terminal)
        return true;
    // 2x, xy
    if ((left->type == Value || left->type == Literal) && right->type == Literal)
        return false;
    // x(a+b), (a+b)x
    if (left->type == Parenthesis || right->type == Parenthesis)
        return false;
    // x²y
    if (IsPowerOf(left, Literal) && right->type == Literal)
        return false;
    // 2x², yx²
    if ((left->type == Literal || left->type == Value) && IsPowerOf(right, Literal))
        return false;
    if (IsPowerOf(left, Parenthesis) || IsPowerOf(right, Parenthesis))
        return false;
    // 2 log x; 2 followed by a power of anything but a number
    if (left->type == Value && right->type == Log)
        return false;
    if (left->type == Value && right->type == Power && !IsType(right->firstChild, Value))
        return false;
    // (a/b)x, (a/b)x²
    if (left->type == Dive && (right->type == Literal || IsPowerOf(right, Literal)))
        return false;
    if (IsPowerOf(left, Literal) && IsPowerOf(right, Literal))
        return false;
    return true;
}
