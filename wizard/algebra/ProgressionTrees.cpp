// The small trees the sequence wizards build their lines from: equations of a named value,
// differences with a negative term in brackets, brackets, sums and products.
#include "wizard/algebra/ProgressionTrees.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Equation.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"

namespace ProgressionTrees {

namespace {

// Children are always added at the end, so the order of the calls is the order of the operands. A
// null child is skipped and leaves the parent one operand short.
void Append(Node_Object *child, Node_Object *parent)
{
    if (child)
        Node_Object::InsertChildAfter(child, parent, parent->lastChild);
}

// Only Plus and Multiply are told apart; every other type is written as a division, so callers
// pass no type beyond these two and Divide.
QString OperatorText(int type)
{
    switch (type) {
    case NodeType::Plus:
        return QStringLiteral("+");
    case NodeType::Multiply:
        return QStringLiteral("*");
    default:
        return QStringLiteral("/");
    }
}

} // namespace

Node_Object *NamedValue(const QString &name, Node_Object *right)
{
    auto *equation = new Equation(QStringLiteral("="), NodeType::Equal, nullptr);
    Append(new Literal_Object(name, nullptr, true), equation);
    Append(right, equation);
    return equation;
}

Node_Object *Operator(int type, std::initializer_list<Node_Object *> parts)
{
    auto *node = new Symbol_Object(OperatorText(type), type, nullptr);
    for (Node_Object *part : parts)
        Append(part, node);
    return node;
}

Node_Object *Bracket(Node_Object *content)
{
    auto *bracket = new Par_Object('(', ')', nullptr);
    Append(content, bracket);
    bracket->sign = '+';
    return bracket;
}

// Works on b itself: its sign is overwritten, or it moves into the bracket, so b must be a
// non-null node that nothing else uses. With a = 4 and b = 3 the sum holds 4 and -3; with b = -2
// the bracket takes the '-' and the 2 inside keeps its own.
Node_Object *Difference(Node_Object *a, Node_Object *b)
{
    Node_Object *subtracted = b->sign == '-' ? Bracket(b) : b;
    return Operator(NodeType::Plus, {a, Negated(subtracted)});
}

Node_Object *Quotient(Node_Object *a, Node_Object *b, bool divisionSign)
{
    Node_Object *quotient = divisionSign ? Operator(NodeType::Divide, {})
                                         : static_cast<Node_Object *>(new Dive_Object(nullptr));
    Append(a, quotient);
    Append(b, quotient);
    return quotient;
}

Node_Object *Power(Node_Object *base, Node_Object *exponent)
{
    auto *power = new Pow_Object(nullptr);
    Append(base, power);
    Append(exponent, power);
    return power;
}

Node_Object *Number(double value, bool negative)
{
    auto *number = new Value_Object(value, nullptr);
    number->sign = negative ? '-' : '+';
    return number;
}

Node_Object *Negated(Node_Object *node)
{
    node->sign = '-';
    return node;
}

// The three nodes go into the new tree as they are, so each must be a separate node. With first 3,
// d 2 and index 4 the arithmetic form is 3 + 4·2 and the geometric one 3·2^4.
Node_Object *GeneralTerm(Node_Object *first, Node_Object *d, Node_Object *index, bool geometric)
{
    return geometric ? Operator(NodeType::Multiply, {first, Power(d, index)})
                     : Operator(NodeType::Plus, {first, Operator(NodeType::Multiply, {index, d})});
}

} // namespace ProgressionTrees
