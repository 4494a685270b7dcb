// Small builders of the trees the coordinate-geometry wizards write.
#include "wizard/geometry/LineTrees.h"

#include "explain/Explanation.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/WizardObject.h"

namespace {

// parent with the nodes linked below it in order.
Node_Object *WithChildren(Node_Object *parent, std::initializer_list<Node_Object *> children)
{
    // The last linked child is remembered as the predecessor of the next, with null standing for
    // the first place. For {x, comma, y} x goes in after null, the comma after x and y after the
    // comma, so the list order becomes the sibling order. The other builders rely on this, as a
    // fraction or a power tells its parts apart by position.
    Node_Object *last = nullptr;
    for (Node_Object *child : children) {
        Node_Object::InsertChildAfter(child, parent, last);
        last = child;
    }
    return parent;
}

} // namespace

Node_Object *LineTrees::Number(double value, Tree_Object *owner)
{
    return new Value_Object(value, owner);
}

Node_Object *LineTrees::Name(const QString &name, Tree_Object *owner, bool subscript)
{
    return new Literal_Object(name, owner, subscript);
}

Node_Object *LineTrees::Sum(Tree_Object *owner, std::initializer_list<Node_Object *> terms)
{
    return WithChildren(NodeBuilder::Operator(NodeType::Plus, owner), terms);
}

Node_Object *LineTrees::Product(Tree_Object *owner, std::initializer_list<Node_Object *> factors)
{
    return WithChildren(NodeBuilder::Operator(NodeType::Multiply, owner), factors);
}

Node_Object *LineTrees::Fraction(Node_Object *numerator, Node_Object *denominator,
                                 Tree_Object *owner)
{
    return WithChildren(new Dive_Object(owner), {numerator, denominator});
}

Node_Object *LineTrees::Bracket(Node_Object *content, Tree_Object *owner)
{
    return WithChildren(new Par_Object(0, owner, false), {content});
}

Node_Object *LineTrees::Power(Node_Object *base, Node_Object *exponent, Tree_Object *owner)
{
    return WithChildren(new Pow_Object(owner), {base, exponent});
}

Node_Object *LineTrees::Equality(Node_Object *left, Node_Object *right, Tree_Object *owner)
{
    return WithChildren(NodeBuilder::Relation(NodeType::Equal, owner), {left, right});
}

// The product has three factors, so for (2, 5) the bracket holds 2, the comma literal and 5 as
// siblings. Readers of marked points depend on that middle factor.
Node_Object *LineTrees::Point(Node_Object *x, Node_Object *y, Tree_Object *owner)
{
    return Bracket(Product(owner, {x, Name(QStringLiteral("comma"), owner), y}), owner);
}

Node_Object *LineTrees::Guarded(Node_Object *node)
{
    return WizardObject::ParenthesizeNegative(node);
}

// The minus goes on what Guarded returned, which need not be the node passed in: 2 becomes −2, but
// −3 keeps its own sign inside the bracket and the bracket takes the new one. Use the returned
// node from here on.
Node_Object *LineTrees::Subtracted(Node_Object *node)
{
    Node_Object *guarded = Guarded(node);
    guarded->sign = '-';
    return guarded;
}

namespace {

// A depth-first search that compares addresses only, so node itself is never read. The top counts
// as part of its own subtree and must not be null.
bool InSubtree(const Node_Object *node, const Node_Object *top)
{
    if (node == top)
        return true;
    for (const Node_Object *child = top->firstChild; child; child = child->next)
        if (InSubtree(node, child))
            return true;
    return false;
}

// Steps already made on the line keep a target that stays in it.
void RetargetSteps(Tree_Object *line, const Node_Object *old, Node_Object *root)
{
    // A step that explains some part of the outgoing tree would be left pointing at a deleted
    // node, so it is turned to the whole new expression. Steps without a target, or with one
    // outside the old tree, stay as they are.
    for (size_t k = 0; k < line->explanations.size(); ++k) {
        Explanation *step = Explanation::Of(line, k);
        if (step->target && InSubtree(step->target, old))
            step->target = root;
    }
}

} // namespace

void LineTrees::SetRoot(Tree_Object *line, Node_Object *root)
{
    Node_Object *old = line->root;
    line->root = root;
    // The new root may have been linked elsewhere; as the top of a line it must have neither
    // parent nor siblings, or a walk from it would leave the tree.
    root->parent = root->previous = root->next = nullptr;
    Node_Object::SetOwnerRecursive(line, root);
    if (old && old != root) {
        // The steps must be moved before the release, because InSubtree walks the old tree and
        // needs its nodes alive. Setting the root that is already there skips both and only renews
        // links, owners and cursor.
        RetargetSteps(line, old, root);
        line->ReleaseSubtree(old, root);
    }
    line->PlaceCursorIn(root);
}

Node_Object *LineTrees::Copy(const Node_Object *node, Tree_Object *owner)
{
    Node_Object *copy = node->CloneSubtree();
    // The links are cleared so that the copy can be handed to any builder here as a free node,
    // whatever place the original has in its tree.
    copy->parent = copy->previous = copy->next = nullptr;
    Node_Object::SetOwnerRecursive(owner, copy);
    return copy;
}
