// The complex value of a tree at a complex value of its letter.
#include "solve/ComplexValue.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/TreeContent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Complex = std::complex<double>;

// NaN stands in both parts so that a caller may test either one; a sum that takes such a value in
// becomes NaN too.
Complex NoValue()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return Complex(nan, nan);
}

bool IsRealNumber(Complex z)
{
    // The allowed imaginary part grows with the real part but never falls below 1e-12: at a real
    // part of 1e6 it is 1e-6. A NaN fails the comparison, so a missing value does not count as
    // real.
    return std::fabs(z.imag()) <= 1e-12 * std::max(1.0, std::fabs(z.real()));
}

bool IsOddWhole(Complex n)
{
    // The tolerance covers only the imaginary part; the real part must be exactly odd. For -3,
    // fmod(3, 2) is 1 and it passes, while 2.999999 does not.
    return IsRealNumber(n) && std::fabs(n.real()) >= 1.0 &&
           std::fmod(std::fabs(n.real()), 2.0) == 1.0;
}

// A real number with the imaginary part +0, so that a power of it does not
// take its value below the branch cut of the logarithm.
Complex AboveTheCut(Complex z)
{
    // -0.0 also equals 0.0, so this turns -4 - 0i into -4 + 0i. Its square root is then 2i; with
    // the negative zero it would be -2i.
    return z.imag() == 0.0 ? Complex(z.real(), 0.0) : z;
}

// base^(1/n): the real root of a negative real base for an odd whole n,
// the principal value otherwise.
Complex RootOf(Complex base, Complex n)
{
    // The power is taken of the positive number and negated afterwards: -8 with n = 3 gives
    // -(8^(1/3)) = -2, where the principal value would be 1 + 1.73i.
    if (IsRealNumber(base) && base.real() < 0.0 && IsOddWhole(n))
        return -std::pow(-base.real(), 1.0 / n.real());
    return std::pow(AboveTheCut(base), 1.0 / n);
}

// The node's own sign is left out here. Children are evaluated through ComplexValueOf, which
// applies theirs.
Complex UnsignedValue(const Node_Object *node, const QString &name, Complex value)
{
    switch (node->type) {
    case NodeType::Value:
        return Complex(ValueOf(node), 0.0);
    case NodeType::Literal: {
        // This test comes before the comparison with name, so the imaginary unit keeps its value
        // whatever letter is being replaced.
        if (IsImaginaryUnit(node))
            return Complex(0.0, 1.0);
        const auto *literal = static_cast<const Literal_Object *>(node);
        if (!literal->constant && literal->Text() == name)
            return value;
        // π and e, by their real values.
        const double constant = literal->ConstantValue();
        return std::isnan(constant) ? NoValue() : Complex(constant, 0.0);
    }
    case NodeType::Parenthesis:
        return node->childCount == 1 ? ComplexValueOf(node->firstChild, name, value) : NoValue();
    case NodeType::Plus: {
        Complex sum = 0.0;
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            sum += ComplexValueOf(child, name, value);
        return sum;
    }
    case NodeType::Multiply: {
        Complex product = 1.0;
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            product *= ComplexValueOf(child, name, value);
        return product;
    }
    case NodeType::Dive:
        return node->childCount == 2 ? ComplexValueOf(node->firstChild, name, value) /
                                           ComplexValueOf(node->lastChild, name, value)
                                     : NoValue();
    case NodeType::Power: {
        if (node->childCount != 2)
            return NoValue();
        const Complex base = ComplexValueOf(node->firstChild, name, value);
        const Node_Object *exponent = node->lastChild;
        // p/q with an odd q over a negative real base: the real root, raised.
        if (IsDive(exponent) && exponent->childCount == 2 && IsRealNumber(base) &&
            base.real() < 0.0) {
            const Complex p = ComplexValueOf(exponent->firstChild, name, value);
            const Complex q = ComplexValueOf(exponent->lastChild, name, value);
            if (IsRealNumber(p) && IsOddWhole(q))
                return std::pow(RootOf(base, q), p.real());
        }
        const Complex e = ComplexValueOf(exponent, name, value);
        // The bound of 1e6 keeps the cast within the range of int. A fractional or larger exponent
        // goes on to the general power below.
        if (IsRealNumber(e) && e.real() == std::round(e.real()) && std::fabs(e.real()) < 1e6)
            return std::pow(base, static_cast<int>(e.real()));
        return std::pow(AboveTheCut(base), e);
    }
    case NodeType::Root:
        return node->childCount == 2 ? RootOf(ComplexValueOf(node->firstChild, name, value),
                                              ComplexValueOf(node->lastChild, name, value))
                                     : NoValue();
    case NodeType::Abs: {
        const Complex content =
            node->childCount == 1 ? ComplexValueOf(node->firstChild, name, value) : NoValue();
        // The modulus, 5 for 3 + 4i, is real. Without the NaN test a missing value would come out
        // with an imaginary part of 0 instead of NaN in both parts.
        return std::isnan(content.real()) ? NoValue() : Complex(std::abs(content), 0.0);
    }
    default:
        return NoValue();
    }
}

} // namespace

Complex ComplexValueOf(const Node_Object *node, const QString &name, Complex value)
{
    if (!node)
        return NoValue();
    const Complex unsignedValue = UnsignedValue(node, name, value);
    // The sign applies to the finished value, so a power x^2 that carries a minus is -9 at x = 3,
    // not 9.
    return node->sign == '-' ? -unsignedValue : unsignedValue;
}
