// The ordering of value nodes: literals by text, numbers and number fractions by signed value.
#include "wizard/algebra/NodePtrList.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Value_Object.h"
#include "wizard/algebra/ValueNodeTools.h"

#include <cmath>

namespace {

// Two values this close are one value: the rounding of a typed decimal
// against the same value as a fraction.
const double kSameValue = 1e-15;

// A number as the ordering sees it: its sign and its magnitude. A number
// fraction stands for the number of its quotient; its magnitude may be
// infinite or not a number when the denominator is 0.
struct SignedNumber
{
    char sign = '+';
    double magnitude = 0.0;
};

SignedNumber NumberOf(const Node_Object *number)
{
    return {number->sign, static_cast<const Value_Object *>(number)->value};
}

// The fraction's number: negative when exactly one of "the parts' signs
// differ" and "the fraction itself is negative" holds.
SignedNumber NumberOfFraction(const Node_Object *fraction)
{
    const Node_Object *numerator = fraction->firstChild;
    const Node_Object *denominator = fraction->lastChild;
    const bool partsDiffer = numerator->sign != denominator->sign;
    const bool negative = partsDiffer != (fraction->sign == '-');
    return {negative ? '-' : '+', NumberOf(numerator).magnitude / NumberOf(denominator).magnitude};
}

int CompareNumbers(const SignedNumber &a, const SignedNumber &b)
{
    if (a.sign != b.sign)
        return a.sign == '+' ? 1 : -1;
    const double va = a.sign == '-' ? -a.magnitude : a.magnitude;
    const double vb = a.sign == '-' ? -b.magnitude : b.magnitude;
    if (std::fabs(vb - va) <= kSameValue)
        return 0;
    if (vb < va)
        return 1;
    // Also when either value is not a number.
    return -1;
}

} // namespace

NodePtrList::~NodePtrList() = default;

int NodePtrList::compareItems(Node_Object *a, Node_Object *b) const
{
    if (a->type == NodeType::Literal && b->type == NodeType::Literal)
        return QString::compare(a->String(), b->String(), Qt::CaseSensitive);
    const bool aNumber = a->type == NodeType::Value;
    const bool bNumber = b->type == NodeType::Value;
    const bool aFraction = ValueNodeTools::IsNumberFraction(a);
    const bool bFraction = ValueNodeTools::IsNumberFraction(b);
    if (aNumber && bNumber)
        return CompareNumbers(NumberOf(a), NumberOf(b));
    if (aNumber && bFraction)
        return CompareNumbers(NumberOf(a), NumberOfFraction(b));
    if (aNumber)
        return -1;
    if (bNumber && aFraction)
        return CompareNumbers(NumberOfFraction(a), NumberOf(b));
    if (aFraction && bFraction)
        return CompareNumbers(NumberOfFraction(a), NumberOfFraction(b));
    if (a->type != b->type)
        return -1;
    if (a->childCount != b->childCount)
        return a->childCount - b->childCount;
    if (!a->firstChild)
        return -1;
    // Composite values of one kind: equal only when all their parts are.
    int sum = 0;
    for (Node_Object *x = a->firstChild, *y = b->firstChild; x && y; x = x->next, y = y->next) {
        const int part = compareItems(x, y);
        sum += part * part;
    }
    return sum;
}

bool ListContainsValue(Node_Object *node, NodePtrList list)
{
    for (Node_Object *item : list)
        if (list.compareItems(item, node) == 0)
            return true;
    return false;
}
