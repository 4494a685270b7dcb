// Complex values of trees, for the substitution check of complex answers.
#include "support/ComplexSubstitution.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "solve/ComplexValue.h"
#include "support/EqualityCheck.h"
#include "support/TreeText.h"

#include <algorithm>
#include <cmath>

namespace {

using Complex = std::complex<double>;

// The tolerance is relative for large values and absolute for small ones, because scale never
// drops below 1. At size 1000 a difference of up to about 1e-6 passes, and near 0 one of up to
// 1e-9.
bool SameValue(Complex a, Complex b)
{
    const double scale = std::max({1.0, std::abs(a), std::abs(b)});
    return std::abs(a - b) <= 1e-9 * scale;
}

} // namespace

namespace ComplexSubstitution {

namespace {

// The relation holds with the letter name put in as the value of node.
bool HoldsAt(const Node_Object *relation, const QString &name, const Node_Object *node)
{
    const Complex value = ComplexValueOf(node, QString(), 0.0);
    const Complex left = ComplexValueOf(relation->firstChild, name, value);
    const Complex right = ComplexValueOf(relation->lastChild, name, value);
    // A value or side that comes out as NaN counts as a failure, not as undecided. Complex numbers
    // have no order, so a relation other than an equation fails for every value.
    return !std::isnan(value.real()) && !std::isnan(left.real()) && !std::isnan(right.real()) &&
           IsType(relation, NodeType::Equal) && SameValue(left, right);
}

} // namespace

// Every value is tried on its own as one root of the relation. For x^2 = -1 with the rows x = i
// and x = -i, each row gives -1 on the left and the list stays empty.
QStringList Failures(const Node_Object *relation, const Node_Object *answer)
{
    QStringList failures;
    // x ∈ {a, b, ...}: each value put in on its own.
    std::vector<const Node_Object *> elements;
    // The elements point into the answer's own tree and are not to be deleted here. An empty name
    // means the answer is not a set with a letter on its left, and it is then read as rows.
    const QString name = SetAnswerValues(answer, elements);
    if (!name.isEmpty()) {
        for (const Node_Object *element : elements) {
            if (!HoldsAt(relation, name, element))
                failures << QStringLiteral("%1 does not hold for %2 = %3")
                                .arg(TreeText::Write(relation), name, TreeText::Write(element));
        }
        return failures;
    }
    // One loop serves both forms. A system is walked from child to child, while a lone row ends
    // after one pass without following its own next pointer, which could lead to a sibling.
    const bool system = IsType(answer, NodeType::Forest);
    for (const Node_Object *row = system ? answer->firstChild : answer; row;
         row = system ? row->next : nullptr) {
        // This test must come before the cast to Literal_Object below. A row of another shape is
        // reported and the remaining rows are still checked.
        if (!IsType(row, NodeType::Equal) || !IsType(row->firstChild, NodeType::Literal)) {
            failures << QStringLiteral("not a row x = v: %1").arg(TreeText::Write(row));
            continue;
        }
        const QString name = static_cast<const Literal_Object *>(row->firstChild)->text;
        const Complex value = ComplexValueOf(row->lastChild, QString(), 0.0);
        const Complex left = ComplexValueOf(relation->firstChild, name, value);
        const Complex right = ComplexValueOf(relation->lastChild, name, value);
        if (std::isnan(value.real()) || std::isnan(left.real()) || std::isnan(right.real()) ||
            !IsType(relation, NodeType::Equal) || !SameValue(left, right))
            failures << QStringLiteral("%1 does not hold for %2")
                            .arg(TreeText::Write(relation), TreeText::Write(row));
    }
    return failures;
}

} // namespace ComplexSubstitution
