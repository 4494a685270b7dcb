// Whether two slopes read off lines are equal, or belong to perpendicular lines.
#include "wizard/geometry/SlopeComparison.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Value_Object.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace {

// Decimal texts of up to this many digits give exact fractions.
const int kMaxDigits = 17;
// Slopes that are not fractions agree within this relative error.
const double kTolerance = 1e-9;

// A slope as the fraction numerator/denominator in lowest terms
// (denominator positive), when it is one.
struct Ratio
{
    long long numerator = 0;
    long long denominator = 1;
    bool exact = false;
};

Ratio Reduced(long long numerator, long long denominator)
{
    Ratio ratio;
    if (denominator == 0)
        return ratio;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const long long divisor = std::gcd(numerator, denominator);
    ratio.numerator = numerator / (divisor == 0 ? 1 : divisor);
    ratio.denominator = denominator / (divisor == 0 ? 1 : divisor);
    ratio.exact = true;
    return ratio;
}

// A number's text "12.5" as 125/10.
Ratio NumberRatio(const Value_Object *number)
{
    static const QRegularExpression decimal(QStringLiteral("^(\\d*)\\.?(\\d*)$"));
    const QRegularExpressionMatch match = decimal.match(number->text);
    if (!match.hasMatch() || number->text.isEmpty())
        return Ratio();
    const QString whole = match.captured(1);
    const QString fraction = match.captured(2);
    if (whole.size() + fraction.size() > kMaxDigits)
        return Ratio();
    long long denominator = 1;
    for (int i = 0; i < fraction.size(); ++i)
        denominator *= 10;
    const long long numerator = (whole + fraction).toLongLong();
    return Reduced(number->sign == '-' ? -numerator : numerator, denominator);
}

Ratio Negated(Ratio ratio, const Node_Object *node)
{
    if (node->sign == '-')
        ratio.numerator = -ratio.numerator;
    return ratio;
}

Ratio SlopeRatio(const Node_Object *node)
{
    if (!node)
        return Ratio();
    if (node->type == NodeType::Value)
        return NumberRatio(static_cast<const Value_Object *>(node));
    if (node->type == NodeType::Parenthesis && node->childCount == 1) {
        const Ratio inner = SlopeRatio(node->firstChild);
        return inner.exact ? Negated(inner, node) : inner;
    }
    if (node->type != NodeType::Dive)
        return Ratio();
    const Ratio top = SlopeRatio(node->firstChild);
    const Ratio bottom = SlopeRatio(node->lastChild);
    if (!top.exact || !bottom.exact || bottom.numerator == 0)
        return Ratio();
    // (a/b) / (c/d) = (a·d) / (b·c); products too large for exact
    // arithmetic leave the comparison to the tolerance.
    long long numerator = 0;
    long long denominator = 0;
    if (__builtin_mul_overflow(top.numerator, bottom.denominator, &numerator) ||
        __builtin_mul_overflow(top.denominator, bottom.numerator, &denominator))
        return Ratio();
    return Negated(Reduced(numerator, denominator), node);
}

double SlopeValue(Node_Object *slope)
{
    return slope ? slope->EvaluateSigned(QString(), 0) : std::nan("");
}

bool Close(double a, double b)
{
    const double scale = std::max({std::fabs(a), std::fabs(b), 1.0});
    return std::fabs(a - b) <= kTolerance * scale;
}

} // namespace

bool SlopesEqual(Node_Object *m1, Node_Object *m2)
{
    const double v1 = SlopeValue(m1);
    const double v2 = SlopeValue(m2);
    if (std::isinf(v1) || std::isinf(v2))
        return v1 == v2;
    const Ratio r1 = SlopeRatio(m1);
    const Ratio r2 = SlopeRatio(m2);
    if (r1.exact && r2.exact)
        return r1.numerator == r2.numerator && r1.denominator == r2.denominator;
    return Close(v1, v2);
}

bool SlopesPerpendicular(Node_Object *m1, Node_Object *m2)
{
    const double v1 = SlopeValue(m1);
    const double v2 = SlopeValue(m2);
    if (std::isinf(v1))
        return v2 == 0;
    if (std::isinf(v2))
        return v1 == 0;
    const Ratio r1 = SlopeRatio(m1);
    const Ratio r2 = SlopeRatio(m2);
    if (r1.exact && r2.exact) {
        // In lowest terms, n1·n2 = −d1·d2 only when |n1| = d2, |n2| = d1
        // and the signs differ.
        return std::llabs(r1.numerator) == r2.denominator &&
               std::llabs(r2.numerator) == r1.denominator &&
               (r1.numerator < 0) != (r2.numerator < 0);
    }
    return Close(v1 * v2, -1.0);
}
