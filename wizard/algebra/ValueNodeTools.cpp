// The node tools of the statistics and progression wizards: copies of a line's tree node by node,
// and the conversions between decimals and fractions inside a tree.
#include "wizard/algebra/ValueNodeTools.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/Conversions.h"
#include "simplify/StepContext.h"

#include <cmath>

namespace {

// Which children a copy takes over.
enum class Children { None, FirstOnly, FirstAndLast, All };

// The new node of the copy, without children, and which children it takes.
Node_Object *NewNodeLike(Node_Object *node, Tree_Object *owner, Children &children)
{
    // CopyNode relies on this default in two cases: letters and numbers have no children to copy,
    // and for a kind that gets null here the deep copy already brings its own.
    children = Children::None;
    switch (node->type) {
    case NodeType::Literal:
        return new Literal_Object(node->String(), owner,
                                  static_cast<Literal_Object *>(node)->splitName);
    // Only the magnitude is passed on, because CopyNode sets the sign separately from node->sign.
    case NodeType::Value:
        // The text is written anew from the value.
        return new Value_Object(std::fabs(static_cast<Value_Object *>(node)->value), owner);
    // Kinds with two fixed places, such as the sides of an equation or a numerator and
    // denominator, take the first and last child; sums, products and lists can be of any length
    // and take them all.
    case NodeType::Equal:
        children = Children::FirstAndLast;
        return new Equation(QStringLiteral("="), NodeType::Equal, owner);
    case NodeType::Plus:
        children = Children::All;
        return new Symbol_Object(QStringLiteral("+"), NodeType::Plus, owner);
    case NodeType::Multiply:
        children = Children::All;
        return new Symbol_Object(QStringLiteral("*"), NodeType::Multiply, owner);
    case NodeType::Dive:
        children = Children::FirstAndLast;
        return new Dive_Object(owner);
    case NodeType::Root: {
        children = Children::FirstAndLast;
        auto *root = new Root_Object(owner, false);
        root->indexVisible = static_cast<Root_Object *>(node)->indexVisible;
        return root;
    }
    case NodeType::Parenthesis: {
        children = Children::FirstOnly;
        auto *bracket = static_cast<Par_Object *>(node);
        return new Par_Object(bracket->open, bracket->close, owner);
    }
    case NodeType::Power:
        children = Children::FirstAndLast;
        return new Pow_Object(owner);
    case NodeType::Forest:
        children = Children::All;
        return new Forest_Object(owner, false);
    case NodeType::Divide:
        children = Children::FirstAndLast;
        return new Symbol_Object(QStringLiteral("/"), NodeType::Divide, owner);
    default:
        return nullptr;
    }
}

// Calls back into CopyNode, which makes the copy recursive. A child that yields no copy is
// skipped, so the new parent can have fewer children than the original; inserting after the
// current last child keeps the order.
void AppendCopy(const ValueNodeTools &tools, Node_Object *child, Node_Object *parent,
                Tree_Object *owner)
{
    if (Node_Object *copy = tools.CopyNode(child, owner))
        Node_Object::InsertChildAfter(copy, parent, parent->lastChild);
}

// The test looks at the written text and not at the value, so a whole number typed with a point,
// such as 2.0, counts as a decimal as well.
bool IsDecimalNumber(const Node_Object *node)
{
    return node->type == NodeType::Value &&
           static_cast<const Value_Object *>(node)->text.contains(QLatin1Char('.'));
}

// A conversion's message becomes the pending message of the context's
// problem.
void ReportConversion(const StepContext *context, const RuleOutcome &outcome)
{
    // Without a context or a problem the message is dropped, but the conversion already made in
    // the tree stands.
    if (context && context->problem)
        context->problem->ReportOutcome(outcome);
}

} // namespace

Node_Object *ValueNodeTools::CopyNode(Node_Object *node, Tree_Object *owner) const
{
    if (!node || node->type == NodeType::Undefined || node->type == NodeType::Terminal)
        return nullptr;
    Children children = Children::None;
    Node_Object *copy = NewNodeLike(node, owner, children);
    if (!copy) {
        // A kind these lines do not hold: a deep copy, independent of node.
        copy = node->CloneSubtree();
        if (!copy)
            return nullptr;
        // The links are cleared because the copy must start as a detached root; AppendCopy or the
        // new line gives it its place afterwards.
        copy->parent = copy->previous = copy->next = nullptr;
        Node_Object::SetOwnerRecursive(owner, copy);
    }
    switch (children) {
    case Children::None:
        break;
    case Children::FirstOnly:
        AppendCopy(*this, node->firstChild, copy, owner);
        break;
    case Children::FirstAndLast:
        AppendCopy(*this, node->firstChild, copy, owner);
        // With a single child, firstChild and lastChild are the same node, which would otherwise
        // be copied twice.
        if (node->lastChild != node->firstChild)
            AppendCopy(*this, node->lastChild, copy, owner);
        break;
    case Children::All:
        for (Node_Object *child = node->firstChild; child; child = child->next)
            AppendCopy(*this, child, copy, owner);
        break;
    }
    // Set for both ways of making the copy. The nodes below get theirs in their own CopyNode call,
    // or from the deep copy.
    copy->sign = node->sign;
    copy->done = node->done;
    return copy;
}

void ValueNodeTools::DecimalsToFractions(Node_Object *&node, StepContext *context) const
{
    if (!node)
        return;
    // Returning after a conversion keeps the walk out of the fraction just made; only nodes that
    // are not decimals are searched further down.
    if (IsDecimalNumber(node)) {
        ReportConversion(context, ConvertDecimalToFraction(node, context));
        return;
    }
    // Going by index looks the child up afresh on each turn, so the loop does not depend on the
    // next link of a node that a conversion has replaced.
    for (int i = 0; i < node->childCount; ++i) {
        Node_Object *child = node->ChildAt(i);
        DecimalsToFractions(child, context);
    }
}

// Works from the top down and tests each node once, before its children. In (1/2)/3 the outer
// fraction is not yet one of two numbers, so only the inner one is converted, and 0.5/3 is left
// after this call.
void ValueNodeTools::FractionsToDecimals(Node_Object *&node, StepContext *context) const
{
    if (!node)
        return;
    // The conversion knows the stacked fraction only; a division sign of
    // two numbers is left for the step engine.
    if (IsNumberFraction(node) && node->type == NodeType::Dive) {
        ReportConversion(context, ConvertFractionToDecimal(node));
        return;
    }
    for (int i = 0; i < node->childCount; ++i) {
        Node_Object *child = node->ChildAt(i);
        FractionsToDecimals(child, context);
    }
}

bool ValueNodeTools::HasNumberFraction(const Node_Object *node) const
{
    if (!node)
        return false;
    // Division signs count here although FractionsToDecimals leaves them alone, so this can still
    // be true after that conversion; a loop that waits for it to turn false might not end.
    if (IsNumberFraction(node))
        return true;
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        if (HasNumberFraction(child))
            return true;
    return false;
}

bool ValueNodeTools::IsNumberFraction(const Node_Object *node)
{
    // Only the shape is tested. Signs are fields of the nodes, so -1/2 qualifies, and the value of
    // the denominator is not looked at.
    return node && (node->type == NodeType::Dive || node->type == NodeType::Divide) &&
           node->childCount == 2 && node->firstChild && node->lastChild &&
           node->firstChild->type == NodeType::Value && node->lastChild->type == NodeType::Value;
}
