// Small builders of the expression trees that the circle and ellipse wizards write as their lines.
#include "wizard/geometry/ConicTrees.h"

#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/TreeHelpers.h"

#include <cmath>

namespace ConicTrees {

Node_Object *Number(const QString &text, Tree_Object *line)
{
    return new Value_Object(text, line);
}

Node_Object *SignedNumber(double value, Tree_Object *line)
{
    return NewSignedValue(line, value);
}

Node_Object *Letter(const QString &name, Tree_Object *line)
{
    return new Literal_Object(name, line, false);
}

Node_Object *IndexedLetter(const QString &name, Tree_Object *line)
{
    return new Literal_Object(name, line, true);
}

// The terms are linked in the order of the list and none has its sign changed here, so a
// difference is a sum whose later term went through Subtracted: x and Subtracted(5) give x − 5.
Node_Object *Sum(Tree_Object *line, std::initializer_list<Node_Object *> terms)
{
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    for (Node_Object *term : terms)
        AppendChild(sum, term);
    return sum;
}

Node_Object *Product(Tree_Object *line, std::initializer_list<Node_Object *> factors)
{
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    for (Node_Object *factor : factors)
        AppendChild(product, factor);
    return product;
}

// The relation is created for the line that owns left. The owner of right is not touched, so both
// sides should have been built for the same line.
Node_Object *Equals(Node_Object *left, Node_Object *right)
{
    Node_Object *relation = NodeBuilder::Relation(NodeType::Equal, left->owner);
    AppendChild(relation, left);
    return AppendChild(relation, right);
}

Node_Object *Bracket(Node_Object *node)
{
    return InBracket(node);
}

Node_Object *Power(Node_Object *base, Node_Object *exponent)
{
    return NewPower(base, exponent, base->owner);
}

// The exponent is made for the base's own line, so that base, exponent and power share one owner.
Node_Object *Square(Node_Object *base)
{
    return Power(base, Number(QStringLiteral("2"), base->owner));
}

Node_Object *Fraction(Node_Object *numerator, Node_Object *denominator)
{
    return NewFraction(numerator, denominator, numerator->owner);
}

// The order of the children matters: the radicand is linked first, the index 2 second.
Node_Object *SquareRoot(Node_Object *radicand)
{
    auto *root = new Root_Object(radicand->owner, false);
    AppendChild(root, radicand);
    return AppendChild(root, Number(QStringLiteral("2"), radicand->owner));
}

// Callers must go on with the returned node, which is a new bracket when the argument was
// negative. 5 comes back as the same node with a minus; −3 is wrapped first and the minus goes on
// the bracket, giving −(−3). Without the bracket the second minus would merely overwrite the first
// and the value would be wrong.
Node_Object *Subtracted(Node_Object *node)
{
    if (node->sign == '-')
        node = InBracket(node);
    node->sign = '-';
    return node;
}

// The comma is the operator here, with x and y as its two children. LineTrees::Point builds
// another shape, where the comma is itself a factor between x and y, so code that walks one shape
// does not fit the other.
Node_Object *Point(Node_Object *x, Node_Object *y)
{
    Tree_Object *line = x->owner;
    auto *pair = new Par_Object('(', ')', line);
    auto *comma = new Symbol_Object(QStringLiteral(","), NodeType::Multiply, line);
    AppendChild(comma, x);
    AppendChild(comma, y);
    return AppendChild(pair, comma);
}

Node_Object *CopyFor(const Node_Object *node, Tree_Object *line)
{
    Node_Object *copy = DetachedCopy(node);
    Node_Object::SetOwnerRecursive(line, copy);
    return copy;
}

void SetExpression(Tree_Object *line, Node_Object *root)
{
    // Ownership is settled before the branch, so that it holds for a first expression and for a
    // replacement alike.
    Node_Object::SetOwnerRecursive(line, root);
    Node_Object *old = line->root;
    if (!old) {
        line->root = root;
        return;
    }
    // The old root is exchanged first and released last, when line->root already names the new
    // one. The plus is set after the exchange, so no sign that root brought along or received
    // there remains on the whole expression.
    line->ReplaceNode(old, root, false);
    line->root = root;
    root->sign = '+';
    line->ReleaseSubtree(old, root);
}

// The list borrows nodes that stay in the tree, so it must not be used after the expression has
// been replaced. A forest of two equations gives two entries, a single equation gives itself, and
// a forest without children gives an empty list.
QList<Node_Object *> Rows(Node_Object *root)
{
    QList<Node_Object *> rows;
    if (root && root->type == NodeType::Forest) {
        for (Node_Object *row = root->firstChild; row; row = row->next)
            rows.append(row);
    } else if (root) {
        rows.append(root);
    }
    return rows;
}

} // namespace ConicTrees
