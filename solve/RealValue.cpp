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
double ValueAndSize(Node_Object *node, const QHash<QString, double> &letters, double &size)
{
    const double sign = node->sign == '-' ? -1.0 : 1.0;
    // Where the value comes from no smaller parts, its size is its own.
    const auto plain = [&size](double value) {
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
        double value = IsPlus(node) ? 0.0 : 1.0;
        size = value;
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            double partSize = 0.0;
            const double part = ValueAndSize(child, letters, partSize);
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
    double firstSize = 0.0;
    double lastSize = 0.0;
    const double first = ValueAndSize(node->firstChild, letters, firstSize);
    const double last = ValueAndSize(node->lastChild, letters, lastSize);
    if (IsDive(node)) {
        const double value = sign * first / last;
        // A quotient's rounding is its numerator's over the denominator,
        // and the denominator's own, which a cancelled one makes large.
        size = last == 0.0 ? std::fabs(value)
                           : std::max(firstSize / std::fabs(last) +
                                          std::fabs(first) * lastSize / (last * last),
                                      std::fabs(value));
        return value;
    }
    // The odd root of a negative number: ∛A, or A^(p/q) with q odd.
    double p = last;
    double q = 1.0;
    if (IsType(node, NodeType::Root)) {
        p = 1.0;
        q = last;
    } else if (IsDive(node->lastChild) && node->lastChild->childCount == 2) {
        p = node->lastChild->sign == '-' ? -1.0 : 1.0;
        p *= RealValueOf(node->lastChild->firstChild, letters);
        q = RealValueOf(node->lastChild->lastChild, letters);
    }
    double value = 0.0;
    const bool wholeParts = std::isfinite(p) && std::isfinite(q) && p == std::trunc(p) &&
                            q == std::trunc(q) && q != 0.0;
    if (first < 0.0 && wholeParts && std::fmod(std::fabs(q), 2.0) == 1.0) {
        const double root = -std::pow(-first, 1.0 / std::fabs(q));
        const double power = std::pow(root, p);
        value = sign * (q < 0.0 ? 1.0 / power : power);
    } else if (IsType(node, NodeType::Root)) {
        value = sign * std::pow(first, 1.0 / q);
    } else {
        value = sign * std::pow(first, last);
    }
    // A power's rounding is its base's, times the exponent; the exponents
    // of school problems are exact.
    const double exponent = std::fabs(p / q);
    size = std::fabs(value);
    if (first != 0.0 && std::isfinite(exponent))
        size *= std::max(1.0, exponent * firstSize / std::fabs(first));
    return value;
}

} // namespace

double RealValueOf(Node_Object *node, const QHash<QString, double> &letters, double *size)
{
    double ownSize = 0.0;
    const double value = ValueAndSize(node, letters, ownSize);
    if (size)
        *size = ownSize;
    return value;
}
