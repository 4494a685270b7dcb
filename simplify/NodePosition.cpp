// Null-safe tests of a node's type and of its place in its tree, used by the rules and the solver.
#include "simplify/NodePosition.h"

#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/StepContext.h"

namespace {

// The node's parent, or the grandparent when the parent is a bracket; the
// node that stands in that parent (the node or its bracket) goes to child.
const Node_Object *ParentThroughBracket(const Node_Object *node, const Node_Object **child)
{
    // Only one bracket is stepped over: with two nested brackets, the outer bracket itself is
    // returned as the parent. A null node, or a bracket at the root of the tree, gives null.
    const Node_Object *parent = node ? node->parent : nullptr;
    const Node_Object *inParent = node;
    if (IsParenthesis(parent)) {
        inParent = parent;
        parent = parent->parent;
    }
    if (child)
        *child = inParent;
    return parent;
}

bool IsPowerOrRoot(const Node_Object *node)
{
    return IsType(node, NodeType::Power) || IsType(node, NodeType::Root);
}

// node stands, directly or in brackets, as the first (or last) part of a
// power or radical.
bool IsPartOfPowerOrRoot(const Node_Object *node, bool last)
{
    const Node_Object *inParent = nullptr;
    const Node_Object *parent = ParentThroughBracket(node, &inParent);
    // The comparison uses the child that hangs directly in the power, not the node itself. In (x +
    // 1)^2 the sum's parent is a bracket, so inParent is that bracket, and it is the bracket that
    // equals firstChild.
    return IsPowerOrRoot(parent) && (last ? parent->lastChild : parent->firstChild) == inParent;
}

} // namespace

bool ParentIsType(const Node_Object *node, int type)
{
    return IsType(ParentThroughBracket(node, nullptr), type);
}

bool ParentChainIs(const Node_Object *node, int firstType, int secondType)
{
    const Node_Object *first = ParentThroughBracket(node, nullptr);
    // The second test starts from the matched parent, so one bracket may be skipped at each level.
    // For x in (x·y)/2 the chain Multiply, Dive holds although the product is bracketed.
    return IsType(first, firstType) && ParentIsType(first, secondType);
}

bool ParentChainIs3(const Node_Object *node, int firstType, int secondType, int thirdType)
{
    const Node_Object *first = ParentThroughBracket(node, nullptr);
    return IsType(first, firstType) && ParentChainIs(first, secondType, thirdType);
}

bool IsPowerInFractionOfEquation(const Node_Object *node)
{
    const Node_Object *power = ParentThroughBracket(node, nullptr);
    // The node's side of the power is not checked: in 3·x^2/5 = y both x and 2 pass.
    return IsPower(power) &&
           ParentChainIs3(power, NodeType::Multiply, NodeType::Dive, NodeType::Equal);
}

bool IsBaseOfPowerOrRoot(const Node_Object *node)
{
    return IsPartOfPowerOrRoot(node, false);
}

bool IsBaseOfRoot(const Node_Object *node)
{
    return IsBaseOfPowerOrRoot(node) && IsType(node->parent, NodeType::Root);
}

bool IsExponentOrIndex(const Node_Object *node)
{
    return IsPartOfPowerOrRoot(node, true);
}

bool IsDenominator(const Node_Object *node)
{
    // Having no next sibling marks the last part. The direct parent is read, so for a bracketed
    // denominator the bracket passes and its content does not.
    return node && IsDive(node->parent) && !node->next;
}

bool IsFreeFactor(const StepContext *context, const Node_Object *node)
{
    // A null context skips the purpose test and leaves only the tests of position.
    if (!node || (context && context->purpose == StepPurpose::NumbersApart))
        return false;
    // The 2 in (2·x)/3 is rejected by the second test, while the 2 in (2 + x)/3 passes because its
    // parent is a sum.
    if (ParentIsType(node, NodeType::Dive) ||
        ParentChainIs(node, NodeType::Multiply, NodeType::Dive))
        return false;
    // Only the base is barred, so the exponent 2 in x^2 still counts as free.
    return !IsBaseOfPowerOrRoot(node);
}

bool ContainsRoot(const Node_Object *node)
{
    if (!node)
        return false;
    if (node->type == NodeType::Root)
        return true;
    // The search is depth first and ends at the first radical found.
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (ContainsRoot(child))
            return true;
    }
    return false;
}

bool HasRootBelow(const Node_Object *node)
{
    return ContainsRoot(node);
}

bool CountImaginaryUnits(const Node_Object *node, int &count)
{
    // The count is never reset here, so the result also covers what the caller had already
    // counted. Start it at 0 for an answer about one subtree alone.
    if (!node || node->type == NodeType::Log)
        return count > 0;
    if (node->type == NodeType::Literal) {
        const auto *literal = static_cast<const Literal_Object *>(node);
        // The constant flag separates the imaginary unit from a variable that is also written i.
        if (literal->constant && literal->text == QLatin1String("i"))
            ++count;
    }
    // The result of each recursive call can be dropped, because count is shared by reference and
    // carries the total.
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CountImaginaryUnits(child, count);
    return count > 0;
}

bool SumHasImaginaryPart(const Node_Object *node)
{
    if (!IsPlus(node))
        return false;
    int count = 0;
    return CountImaginaryUnits(node, count) && (count != 0 || node->firstChild);
}

bool IsPositiveOne(const Node_Object *node)
{
    // The value is stored without its sign, so -1 also has the value 1.0 and only the sign test
    // tells it apart.
    return IsValue(node) && static_cast<const Value_Object *>(node)->value == 1.0 &&
           node->sign == '+';
}
