// The substitution check of an answer whose values are complex numbers: the real check takes
// no value with the imaginary unit.
#pragma once

#include <QString>
#include <QStringList>

class Node_Object;

namespace ComplexSubstitution {

// Each row x = v of the answer (x = v, or a system of such rows), or each
// value of x ∈ {a, b, ...}, put into the relation: empty when every value
// makes its sides agree.
QStringList Failures(const Node_Object *relation, const Node_Object *answer);

} // namespace ComplexSubstitution
