// Complex values of trees, for the substitution check of complex answers.
#include "support/ComplexSubstitution.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "simplify/NodeValues.h"
#include "simplify/TreeContent.h"
#include "support/EqualityCheck.h"
#include "support/TreeText.h"

#include <cmath>
#include <limits>

namespace {

using Complex = std::complex<double>;

const Complex kNoValue(std::numeric_limits<double>::quiet_NaN(),
                       std::numeric_limits<double>::quiet_NaN());

bool IsReal(Complex z)
{
    return std::fabs(z.imag()) <= 1e-12 * std::max(1.0, std::fabs(z.real()));
}

// A real number with the imaginary part +0: a power of -12 - 0i would
// take its value below the branch cut of the logarithm.
Complex OnTheCut(Complex z)
{
    return z.imag() == 0.0 ? Complex(z.real(), 0.0) : z;
}

// base^(1/n): the real root of a negative real base for an odd whole n,
// the principal value otherwise.
Complex RootOf(Complex base, Complex n)
{
    if (IsReal(base) && base.real() < 0.0 && IsReal(n) && std::fabs(n.real()) >= 1.0 &&
        std::fmod(std::fabs(n.real()), 2.0) == 1.0)
        return -std::pow(-base.real(), 1.0 / n.real());
    return std::pow(OnTheCut(base), 1.0 / n);
}

Complex Unsigned(const Node_Object *node, const QString &name, Complex value)
{
    switch (node->type) {
    case NodeType::Value:
        return Complex(ValueOf(node), 0.0);
    case NodeType::Literal: {
        if (IsImaginaryUnit(node))
            return Complex(0.0, 1.0);
        const auto *literal = static_cast<const Literal_Object *>(node);
        return literal->text == name ? value : kNoValue;
    }
    case NodeType::Parenthesis:
        return node->childCount == 1 ? ComplexSubstitution::ValueAt(node->firstChild, name, value)
                                     : kNoValue;
    case NodeType::Plus: {
        Complex sum = 0.0;
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            sum += ComplexSubstitution::ValueAt(child, name, value);
        return sum;
    }
    case NodeType::Multiply: {
        Complex product = 1.0;
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            product *= ComplexSubstitution::ValueAt(child, name, value);
        return product;
    }
    case NodeType::Dive:
        return ComplexSubstitution::ValueAt(node->firstChild, name, value) /
               ComplexSubstitution::ValueAt(node->lastChild, name, value);
    case NodeType::Power: {
        const Complex base = ComplexSubstitution::ValueAt(node->firstChild, name, value);
        const Node_Object *exponent = node->lastChild;
        // p/q with an odd q over a negative real base: the real root, raised.
        if (IsDive(exponent) && IsReal(base) && base.real() < 0.0) {
            const Complex p = ComplexSubstitution::ValueAt(exponent->firstChild, name, value);
            const Complex q = ComplexSubstitution::ValueAt(exponent->lastChild, name, value);
            if (IsReal(p) && IsReal(q) && std::fmod(std::fabs(q.real()), 2.0) == 1.0)
                return std::pow(RootOf(base, q), p.real());
        }
        const Complex e = ComplexSubstitution::ValueAt(exponent, name, value);
        if (IsReal(e) && e.real() == std::round(e.real()) && std::fabs(e.real()) < 1e6)
            return std::pow(base, static_cast<int>(e.real()));
        return std::pow(OnTheCut(base), e);
    }
    case NodeType::Root:
        return RootOf(ComplexSubstitution::ValueAt(node->firstChild, name, value),
                      ComplexSubstitution::ValueAt(node->lastChild, name, value));
    case NodeType::Abs: {
        // The modulus, a real number.
        const Complex content = ComplexSubstitution::ValueAt(node->firstChild, name, value);
        return std::isnan(content.real()) ? kNoValue : Complex(std::abs(content), 0.0);
    }
    default:
        return kNoValue;
    }
}

bool SameValue(Complex a, Complex b)
{
    const double scale = std::max({1.0, std::abs(a), std::abs(b)});
    return std::abs(a - b) <= 1e-9 * scale;
}

} // namespace

namespace ComplexSubstitution {

Complex ValueAt(const Node_Object *node, const QString &name, Complex value)
{
    if (!node)
        return kNoValue;
    const Complex unsigned_ = Unsigned(node, name, value);
    return node->sign == '-' ? -unsigned_ : unsigned_;
}

namespace {

// The relation holds with the letter name put in as the value of node.
bool HoldsAt(const Node_Object *relation, const QString &name, const Node_Object *node)
{
    const Complex value = ComplexSubstitution::ValueAt(node, QString(), 0.0);
    const Complex left = ComplexSubstitution::ValueAt(relation->firstChild, name, value);
    const Complex right = ComplexSubstitution::ValueAt(relation->lastChild, name, value);
    return !std::isnan(value.real()) && !std::isnan(left.real()) && !std::isnan(right.real()) &&
           IsType(relation, NodeType::Equal) && SameValue(left, right);
}

} // namespace

QStringList Failures(const Node_Object *relation, const Node_Object *answer)
{
    QStringList failures;
    // x ∈ {a, b, ...}: each value put in on its own.
    std::vector<const Node_Object *> elements;
    const QString name = SetAnswerValues(answer, elements);
    if (!name.isEmpty()) {
        for (const Node_Object *element : elements) {
            if (!HoldsAt(relation, name, element))
                failures << QStringLiteral("%1 does not hold for %2 = %3")
                                .arg(TreeText::Write(relation), name, TreeText::Write(element));
        }
        return failures;
    }
    const bool system = IsType(answer, NodeType::Forest);
    for (const Node_Object *row = system ? answer->firstChild : answer; row;
         row = system ? row->next : nullptr) {
        if (!IsType(row, NodeType::Equal) || !IsType(row->firstChild, NodeType::Literal)) {
            failures << QStringLiteral("not a row x = v: %1").arg(TreeText::Write(row));
            continue;
        }
        const QString name = static_cast<const Literal_Object *>(row->firstChild)->text;
        const Complex value = ValueAt(row->lastChild, QString(), 0.0);
        const Complex left = ValueAt(relation->firstChild, name, value);
        const Complex right = ValueAt(relation->lastChild, name, value);
        if (std::isnan(value.real()) || std::isnan(left.real()) || std::isnan(right.real()) ||
            !IsType(relation, NodeType::Equal) || !SameValue(left, right))
            failures << QStringLiteral("%1 does not hold for %2")
                            .arg(TreeText::Write(relation), TreeText::Write(row));
    }
    return failures;
}

} // namespace ComplexSubstitution
