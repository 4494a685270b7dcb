// The substitution check of an answer whose values are complex numbers: the real check takes
// no value with the imaginary unit.
#pragma once

#include <QString>
#include <QStringList>

#include <complex>

class Node_Object;

namespace ComplexSubstitution {

// The value of node with the letter name set to value, the imaginary unit
// being i: roots and fractional powers take their principal value, except
// an odd root of a negative real number, which is real (∛(-8) = -2). NaN in
// both parts where the node holds anything else.
std::complex<double> ValueAt(const Node_Object *node, const QString &name,
                             std::complex<double> value);

// Each row x = v of the answer (x = v, or a system of such rows), or each
// value of x ∈ {a, b, ...}, put into the relation: empty when every value
// makes its sides agree.
QStringList Failures(const Node_Object *relation, const Node_Object *answer);

} // namespace ComplexSubstitution
