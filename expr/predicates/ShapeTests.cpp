// Structural tests of linear and polynomial shapes: they look at types, child counts and literals
// only.
#include "expr/predicates/ShapeTests.h"

#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/NodeQueries.h"
#include "expr/predicates/SolvedForm.h"

#include <QSet>
#include <QStringList>

namespace {

bool HoldsLiteral(const Node_Object *node)
{
    return Node_Object::ContainsType(node, NodeType::Literal);
}

} // namespace

// Works from the bottom up: every child must itself be linear, then the node's own type limits how
// many of its children may hold a literal.
bool IsLinearForm(const Node_Object *node)
{
    if (!node)
        return false;
    if (!node->firstChild)
        return true;
    const bool arithmetic = node->type == NodeType::Plus || node->type == NodeType::Multiply ||
                            node->type == NodeType::Dive || node->type == NodeType::Parenthesis;
    // A node of another type, such as a power, passes only when all its leaves are constant, so
    // 2^3 counts as a number and x^2 is refused.
    if (!arithmetic) {
        for (const Node_Object *child = node->firstChild; child; child = child->next) {
            if (!AllLeavesConstant(child))
                return false;
        }
        return true;
    }
    // Counts the children that hold a literal, not the literals themselves: in 2·(x + y) only the
    // bracket counts, which gives 1.
    int withLiteral = 0;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (!IsLinearForm(child))
            return false;
        if (HoldsLiteral(child))
            ++withLiteral;
    }
    // x·(x + 1) gives 2 and is refused; sums and brackets have no such limit.
    if (node->type == NodeType::Multiply && withLiteral > 1)
        return false;
    // The last child is the denominator: x/2 passes, 2/x does not.
    if (node->type == NodeType::Dive &&
        (withLiteral > 1 || (withLiteral == 1 && HoldsLiteral(node->lastChild))))
        return false;
    return true;
}

bool IsExplicitLinearLine(const Node_Object *node)
{
    if (!node || node->childCount != 2 || !node->firstChild)
        return false;
    if (!Node_Object::IsBareLiteral(node->firstChild) || !IsLinearForm(node->lastChild))
        return false;
    QStringList left;
    Node_Object::CollectLiteralNames(node->firstChild, left);
    // A constant or a symbol on the left names no variable: such a line is
    // not written for a variable at all.
    if (left.isEmpty())
        return false;
    QStringList right;
    Node_Object::CollectLiteralNames(node->lastChild, right);
    // y = y + 1 fails here: both sides are linear, but the line is not solved for y.
    return !right.contains(left.first());
}

bool IsExplicitLinear(Node_Object *node)
{
    if (!node)
        return false;
    // Has to come before the line test: an element-of answer x ∈ S has three children and would
    // fail the two-child rule.
    if (IsFinalAnswer(node, false))
        return true;
    if (node->type != NodeType::Forest)
        return IsExplicitLinearLine(node);
    for (const Node_Object *line = node->firstChild; line; line = line->next) {
        if (!IsExplicitLinearLine(line))
            return false;
    }
    return true;
}

// Calls itself for the lines of a system, so nested systems are accepted, and one line that is no
// equation, such as x < 3, fails the whole. A system without lines passes.
bool IsLinearEquationSet(const Node_Object *node)
{
    if (!node)
        return false;
    if (node->type == NodeType::Equal) {
        for (const Node_Object *child = node->firstChild; child; child = child->next) {
            if (!IsLinearForm(child))
                return false;
        }
        return true;
    }
    if (node->type != NodeType::Forest)
        return false;
    for (const Node_Object *line = node->firstChild; line; line = line->next) {
        if (!IsLinearEquationSet(line))
            return false;
    }
    return true;
}

bool IsVariablePower(const Node_Object *node)
{
    if (IsType(node, NodeType::Literal))
        return true;
    // The base must be a bare literal and the exponent a plain number, so (x + 1)^2 and a literal
    // exponent are refused.
    return IsType(node, NodeType::Power) && node->childCount == 2 &&
           IsType(node->firstChild, NodeType::Literal) && IsType(node->lastChild, NodeType::Value);
}

bool IsMonomial(const Node_Object *node)
{
    if (IsType(node, NodeType::Value) || IsVariablePower(node))
        return true;
    // The number comes first and is the only other factor: 3·x^2 passes, x·3 and 2·x·y do not.
    return IsType(node, NodeType::Multiply) && node->childCount == 2 &&
           IsType(node->firstChild, NodeType::Value) && IsVariablePower(node->lastChild);
}

bool IsStandardPolynomial(const Node_Object *node)
{
    if (IsMonomial(node))
        return true;
    if (!IsType(node, NodeType::Plus))
        return false;
    QSet<int> degrees;
    for (const Node_Object *term = node->firstChild; term; term = term->next) {
        if (!IsMonomial(term))
            return false;
        const int degree = Node_Object::PowerExponent(term);
        // Two terms of one degree, as in x^2 + 3·x^2, are like terms still to be combined.
        if (degrees.contains(degree))
            return false;
        degrees.insert(degree);
    }
    return true;
}

// Looser than IsStandardPolynomial: the terms go back through this same test, so degrees may
// repeat and sums may nest, as in (x + 1) + x.
bool IsPolynomial(Node_Object *node)
{
    Node_Object *unwrapped = node ? Node_Object::UnwrapSingle(node) : nullptr;
    if (!unwrapped)
        return false;
    if (IsMonomial(unwrapped))
        return true;
    if (unwrapped->type != NodeType::Plus)
        return false;
    for (Node_Object *term = unwrapped->firstChild; term; term = term->next) {
        if (!IsPolynomial(Node_Object::UnwrapSingle(term)))
            return false;
    }
    return true;
}
