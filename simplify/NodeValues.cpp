// Questions about numbers and signs, and the sign flips that the rules use.
#include "simplify/NodeValues.h"

#include "app/MessageCodes.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/NodePosition.h"
#include "simplify/StepContext.h"

#include <QString>

#include <cmath>

namespace {

bool IsEvenTruncated(double value)
{
    // The cast cuts towards zero, so 4.7 counts as even through 4, and 0.5 through 0.
    return static_cast<long long>(value) % 2 == 0;
}

// The number that leads a term: the term itself, or a product's first factor.
const Node_Object *LeadingNumber(const Node_Object *node)
{
    if (IsValue(node))
        return node;
    // Only the first factor is looked at: 6·x gives 6, while x·6 gives null.
    if (IsMultiply(node) && IsValue(node->firstChild))
        return node->firstChild;
    return nullptr;
}

} // namespace

bool IsZero(const Node_Object *node)
{
    return IsValue(node) && ValueOf(node) == 0.0;
}

bool IsOne(const Node_Object *node)
{
    return IsValue(node) && ValueOf(node) == 1.0;
}

bool IsEvenPositiveNumber(const Node_Object *node)
{
    // Zero with the sign '+' passes too, since 0 % 2 is 0.
    return IsValue(node) && node->sign == '+' && IsEvenTruncated(ValueOf(node));
}

bool IsZeroOrZeroSum(const Node_Object *node)
{
    if (IsPlus(node) && node->childCount == 1)
        return IsZero(node->firstChild);
    return IsZero(node);
}

bool IsWholeNumber(double x)
{
    // Infinity equals its own floor and passes; NaN equals nothing and fails.
    return x == std::floor(x) || x == std::ceil(x);
}

bool WrittenWithExponent(double value)
{
    // Nine significant digits take an exponent below 10^-4 and from 10^9
    // up, as printf's %g does; the sizes well inside need no text to tell.
    const double size = std::fabs(value);
    // The shortcut stays clear of both limits because rounding can cross them: 999999999.6 is
    // below 10^9 but becomes 1e+09 at nine digits. Zero needs its own test, being below the lower
    // bound. Infinity goes on to the text, where "inf" has no 'e', and gives false.
    if (value == 0.0 || (size >= 1e-3 && size < 1e8))
        return false;
    return QString::number(value, 'g', 9).contains(QLatin1Char('e'));
}

void RefuseLongNumber(StepContext &context)
{
    context.problem->PostMessage(kNumericOverflow);
    context.RefuseUnlessPending(kNumericOverflow);
}

bool BothValues(const Node_Object *first, const Node_Object *second)
{
    return IsValue(first) && IsValue(second);
}

bool IsNumber(const Node_Object *node)
{
    // Both parts must be plain numbers, so 3/4 passes but (3/4)/5 does not.
    return IsValue(node) ||
           (IsDive(node) && node->childCount == 2 && BothValues(node->firstChild, node->lastChild));
}

int SignFactor(const Node_Object *node)
{
    return node && node->sign == '+' ? 1 : -1;
}

double SignedValue(const Node_Object *node)
{
    // A node that is not a number gives 0.0, the same as the number 0; test IsValue first where
    // the difference matters.
    return IsValue(node) ? SignFactor(node) * ValueOf(node) : 0.0;
}

double TermSignedCoefficient(const Node_Object *node)
{
    if (!node)
        return -1.0;
    if (IsValue(node))
        return SignedValue(node);
    // The sign comes from the leading factor: a product that starts with -6 gives -6. A term
    // without a leading number, such as x, falls through to 1 or -1.
    if (IsMultiply(node) && IsValue(node->firstChild))
        return SignedValue(node->firstChild);
    return SignFactor(node);
}

void NumberParity(const Node_Object *node, bool &isNumber, bool &isEven)
{
    const Node_Object *number = LeadingNumber(node);
    isNumber = number != nullptr;
    // Without a leading number isEven is false as well, so false does not by itself mean odd.
    isEven = number && IsEvenTruncated(ValueOf(number));
}

void ClassifyFactorForm(const Node_Object *node, bool &even, bool &number, bool &special)
{
    // Clearing all three first gives null and the types not handled below their all-false answer.
    even = number = special = false;
    if (IsLiteral(node) || IsValue(node) || IsMultiply(node)) {
        NumberParity(node, number, even);
        // This reads the even flag that NumberParity has just set, so the order matters. For the 8
        // under a radical, number and even become true, special follows, and the last step clears
        // the first two.
        special = IsType(node->parent, NodeType::Root) && IsValue(node) && even;
    } else if (IsDive(node)) {
        NumberParity(node->firstChild, number, even);
        bool denominatorNumber = false;
        bool denominatorEven = false;
        NumberParity(node->lastChild, denominatorNumber, denominatorEven);
        // The denominator must itself be a number: x/4 is special, x/(4·y) is not. For 6/5 the
        // numerator decides, giving number and even.
        special = IsValue(node->lastChild) && denominatorEven;
    }
    if (special)
        even = number = false;
}

void FlipSign(Node_Object *node)
{
    // Zero is left alone so that no -0 arises.
    if (!node || IsZero(node))
        return;
    node->sign = node->sign == '+' ? '-' : '+';
}

void FlipChildSigns(Node_Object *node)
{
    // On a sum this negates the whole value, 3 - x becoming -3 + x. On a product it does so only
    // when an odd number of factors flips.
    for (Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next)
        FlipSign(child);
}

bool AllChildrenNegative(const Node_Object *node)
{
    if (!node)
        return false;
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (child->sign != '-')
            return false;
    }
    // A node without children also ends here with true, so a caller that needs actual negative
    // terms has to check for children itself.
    return true;
}
