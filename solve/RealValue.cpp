// The real value of a tree at given values of its letters, and how far its rounding reaches.
#include "solve/RealValue.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <algorithm>
#include <cmath>

namespace {

// The value of node and, in size, the size of the numbers it is worked out
// from (see RealValueOf).
long double ValueAndSize(Node_Object *node, const QHash<QString, double> &letters,
                         long double &size)
{
    const long double sign = node->sign == '-' ? -1.0L : 1.0L;
    // Where the value comes from no smaller parts, its size is its own.
    const auto plain = [&size](long double value) {
        size = std::fabs(value);
        return value;
    };
    if (IsLiteral(node)) {
        const auto *literal = static_cast<const Literal_Object *>(node);
        if (!literal->special && !literal->constant)
            return plain(sign * letters.value(literal->Text(), std::nan("")));
        return plain(node->EvaluateSigned(QString(), 0.0));
    }
    if (IsPlus(node) || IsMultiply(node)) {
        long double value = IsPlus(node) ? 0.0L : 1.0L;
        size = value;
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            long double partSize = 0.0L;
            const long double part = ValueAndSize(child, letters, partSize);
            value = IsPlus(node) ? value + part : value * part;
            size = IsPlus(node) ? size + partSize : size * partSize;
        }
        size = std::max(size, std::fabs(value));
        return sign * value;
    }
    if (node->childCount == 1 && IsParenthesis(node))
        return sign * ValueAndSize(node->firstChild, letters, size);
    if (node->childCount == 1 && IsType(node, NodeType::Abs))
        return sign * std::fabs(ValueAndSize(node->firstChild, letters, size));
    if (node->childCount != 2 || !(IsDive(node) || IsPower(node) || IsType(node, NodeType::Root)))
        return plain(node->EvaluateSigned(QString(), 0.0));
    long double firstSize = 0.0L;
    long double lastSize = 0.0L;
    const long double first = ValueAndSize(node->firstChild, letters, firstSize);
    const long double last = ValueAndSize(node->lastChild, letters, lastSize);
    if (IsDive(node)) {
        const long double value = sign * first / last;
        // A quotient's rounding is its numerator's over the denominator,
        // and the denominator's own, which a cancelled one makes large.
        size = last == 0.0 ? std::fabs(value)
                           : std::max(firstSize / std::fabs(last) +
                                          std::fabs(first) * lastSize / (last * last),
                                      std::fabs(value));
        return value;
    }
    // The odd root of a negative number: ∛A, or A^(p/q) with q odd.
    long double p = last;
    long double q = 1.0L;
    if (IsType(node, NodeType::Root)) {
        p = 1.0;
        q = last;
    } else if (IsDive(node->lastChild) && node->lastChild->childCount == 2) {
        long double partSize = 0.0L;
        p = node->lastChild->sign == '-' ? -1.0L : 1.0L;
        p *= ValueAndSize(node->lastChild->firstChild, letters, partSize);
        q = ValueAndSize(node->lastChild->lastChild, letters, partSize);
    }
    long double value = 0.0L;
    const bool wholeParts = std::isfinite(p) && std::isfinite(q) && p == std::trunc(p) &&
                            q == std::trunc(q) && q != 0.0;
    if (first < 0.0 && wholeParts && std::fmod(std::fabs(q), 2.0) == 1.0) {
        const long double root = -std::pow(-first, 1.0L / std::fabs(q));
        const long double power = std::pow(root, p);
        value = sign * (q < 0.0L ? 1.0L / power : power);
    } else if (IsType(node, NodeType::Root)) {
        value = sign * std::pow(first, 1.0L / q);
    } else {
        value = sign * std::pow(first, last);
    }
    // A power's rounding is its base's, times the exponent; the exponents
    // of school problems are exact.
    const long double exponent = std::fabs(p / q);
    size = std::fabs(value);
    if (first != 0.0 && std::isfinite(exponent))
        size *= std::max(1.0L, exponent * firstSize / std::fabs(first));
    return value;
}

} // namespace

RealValue PreciseRealValueOf(Node_Object *node, const QHash<QString, double> &letters)
{
    RealValue real;
    real.value = ValueAndSize(node, letters, real.size);
    return real;
}

double RealValueOf(Node_Object *node, const QHash<QString, double> &letters, double *size)
{
    const RealValue real = PreciseRealValueOf(node, letters);
    if (size)
        *size = static_cast<double>(real.size);
    return static_cast<double>(real.value);
}
