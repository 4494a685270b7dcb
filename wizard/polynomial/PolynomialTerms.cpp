// Polynomial trees read into exact term lists, the lists completed and pruned, and trees built
// back from fractions, terms and lists.
#include "wizard/polynomial/PolynomialTerms.h"

#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/geometry/LineTrees.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest magnitude up to which every integer is a double.
const double kExactIntegerLimit = 9007199254740992.0; // 2^53

// Any sign character other than '-' counts as plus, so the result is exactly 1 or -1 and can be
// multiplied in.
int SignOf(const Node_Object *node)
{
    return node->sign == '-' ? -1 : 1;
}

// A number node that shows the integer exactly (a number made from a
// double would show only nine digits of a large one).
Node_Object *WholeNumber(qint64 value, Tree_Object *owner)
{
    // The digits are passed as text, which keeps a value such as 1234567890123 whole.
    Node_Object *number = new Value_Object(QString::number(value), owner);
    return number;
}

} // namespace

IntFraction NodeCoefficient(const Node_Object *term, bool *exact)
{
    // A missing term reads as coefficient 1, and *exact stays as the caller set it.
    if (!term)
        return IntFraction{1, 1};
    switch (term->type) {
    case NodeType::Multiply: {
        // Only the first factor is read, recursively, and the signs multiply: a product with '-'
        // whose first factor is -3 gives 3.
        IntFraction first = NodeCoefficient(term->firstChild, exact);
        first.numerator *= SignOf(term);
        return first;
    }
    case NodeType::Value: {
        const double value = static_cast<const Value_Object *>(term)->value;
        // The range is tested before the cast below, because converting an infinite or far too
        // large double to qint64 is undefined. Such a number yields 0 with *exact cleared.
        if (!std::isfinite(value) || std::fabs(value) > kExactIntegerLimit) {
            if (exact)
                *exact = false;
            return IntFraction{0, 1};
        }
        // 2.5 becomes 2 and clears *exact; a caller that passes no flag gets the 2 without any
        // notice.
        const double whole = std::trunc(value);
        if (whole != value && exact)
            *exact = false;
        return IntFraction{SignOf(term) * static_cast<qint64>(whole), 1};
    }
    default:
        return IntFraction{SignOf(term), 1};
    }
}

PolyTerm TermFromNode(const Node_Object *term, bool *exact)
{
    IntFraction coefficient = NodeCoefficient(term, exact);
    return PolyTerm{NormalizeFraction(coefficient), Node_Object::PowerExponent(term)};
}

void CollectTerms(const Node_Object *root, TermList &list, bool *exact)
{
    if (!root)
        return;
    if (root->type != NodeType::Plus) {
        list.push_back(TermFromNode(root, exact));
        return;
    }
    // *exact is only ever cleared on the way, so one bad child marks the whole list; the caller
    // has to set it to true beforehand.
    for (const Node_Object *child = root->firstChild; child; child = child->next)
        list.push_back(TermFromNode(child, exact));
}

void SortTermsByDegree(Node_Object *root)
{
    if (!root || root->type != NodeType::Plus || root->childCount < 2)
        return;
    std::vector<Node_Object *> children;
    for (Node_Object *child = root->firstChild; child; child = child->next)
        children.push_back(child);
    // Stability keeps equal degrees in their written order: x + x^2 + 3x becomes x^2 + x + 3x.
    std::stable_sort(children.begin(), children.end(),
                     [](const Node_Object *a, const Node_Object *b) {
                         return Node_Object::PowerExponent(a) > Node_Object::PowerExponent(b);
                     });
    // Relinked in the new order; the nodes themselves and their signs stay.
    Node_Object *previous = nullptr;
    // The vector already holds every child, so the old links can be overwritten during the walk.
    // Clearing next each time leaves the last child properly terminated.
    for (Node_Object *child : children) {
        child->previous = previous;
        child->next = nullptr;
        if (previous)
            previous->next = child;
        else
            root->firstChild = child;
        previous = child;
    }
    root->lastChild = previous;
}

void FillMissingDegrees(TermList &list)
{
    if (list.empty())
        return;
    TermList complete;
    // One place per exponent from the degree down to 0; the max keeps a negative leading exponent
    // from turning into a huge size.
    complete.reserve(static_cast<size_t>(std::max(list.front().exponent, 0)) + 1);
    for (size_t i = 0; i < list.size(); ++i) {
        complete.push_back(list[i]);
        // The -1 after the last term makes the inner loop run down to exponent 0. For exponents 3
        // and 0 the first term is followed by zeros at 2 and 1, and the last by none. Neighbours
        // of equal exponent get nothing between them.
        const int below = i + 1 < list.size() ? list[i + 1].exponent : -1;
        for (int exponent = list[i].exponent - 1; exponent > below; --exponent)
            complete.push_back(PolyTerm{IntFraction{0, 1}, exponent});
    }
    list = std::move(complete);
}

bool HasZeroTerm(const TermList &list)
{
    return std::any_of(list.begin(), list.end(),
                       [](const PolyTerm &term) { return term.coefficient.IsZero(); });
}

void RemoveZeroTerms(TermList &list)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const PolyTerm &term) { return term.coefficient.IsZero(); }),
               list.end());
    // Callers may rely on front() after this, since a list that cancelled completely still holds
    // one term.
    if (list.empty())
        list.push_back(PolyTerm{IntFraction{0, 1}, 0});
}

Node_Object *FractionToNode(Tree_Object *owner, const IntFraction &fraction)
{
    // The sign is split off so that the digits are built from the magnitude: -3/4 becomes the
    // fraction of 3 and 4 with '-' on the fraction node.
    const bool negative = fraction.numerator < 0;
    // |INT64_MIN| is never a normalised numerator: the arithmetic refuses it.
    const qint64 magnitude = negative ? -fraction.numerator : fraction.numerator;
    Node_Object *node = nullptr;
    if (fraction.denominator == 1)
        node = WholeNumber(magnitude, owner);
    else
        node = LineTrees::Fraction(WholeNumber(magnitude, owner),
                                   WholeNumber(fraction.denominator, owner), owner);
    node->sign = negative ? '-' : '+';
    return node;
}

Node_Object *TermToNode(Tree_Object *owner, const QString &variable, const IntFraction &coefficient,
                        int exponent)
{
    if (exponent == 0)
        return FractionToNode(owner, coefficient);
    Node_Object *variablePart = LineTrees::Name(variable, owner);
    if (exponent != 1)
        variablePart = LineTrees::Power(variablePart, WholeNumber(exponent, owner), owner);
    // A coefficient of 1 or -1 is shown by the sign alone: -1 with exponent 2 gives -x^2, not
    // -1·x^2. A coefficient of 0 does not come here and stays visible as 0·x^2.
    if (coefficient.IsOne() || coefficient.IsMinusOne()) {
        variablePart->sign = coefficient.IsMinusOne() ? '-' : '+';
        return variablePart;
    }
    Node_Object *number = FractionToNode(owner, coefficient);
    // The product takes the sign below; leaving it on the number too would show -3x with two
    // minuses.
    number->sign = '+';
    Node_Object *product = LineTrees::Product(owner, {number, variablePart});
    product->sign = coefficient.numerator < 0 ? '-' : '+';
    return product;
}

Node_Object *TermToNode(Tree_Object *owner, const QString &variable, const PolyTerm &term)
{
    return TermToNode(owner, variable, term.coefficient, term.exponent);
}

Node_Object *TermsToNode(Tree_Object *owner, const QString &variable, const TermList &list)
{
    if (list.size() == 1)
        return TermToNode(owner, variable, list.front());
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, owner);
    Node_Object *last = nullptr;
    for (const PolyTerm &term : list) {
        Node_Object *node = TermToNode(owner, variable, term);
        // Each node goes in after the one before it, so the sum keeps the list's order without
        // sorting.
        Node_Object::InsertChildAfter(node, sum, last);
        last = node;
    }
    return sum;
}
