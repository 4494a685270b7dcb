// The check of an inequality's answer by sample points: inside and outside every interval the
// answer names, the problem must hold exactly where the answer says.
#pragma once

#include "support/EqualityCheck.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Node_Object;

namespace IntervalSamples {

// Whether value belongs to the set answer describes: 1 yes, 0 no, -1 when
// the answer is no form of a solution set. Read are x R b, a R x R b (either
// direction), x = v, systems of these (their union), and statements
// x ∈ I1 ∪ I2 ... with intervals, R, ∅ or a set in braces. Other letters
// in the answer take their values from others.
int Contains(const Node_Object *answer, const QString &name, double value,
             const EqualityCheck::Point &others = {});
// The finite bounds and values that answer names, in its order.
std::vector<double> Bounds(const Node_Object *answer, const EqualityCheck::Point &others = {});
// Points at and around every bound (±0.5, ±0.1), between neighbouring
// bounds and far out, problem (a relation, a double inequality, or a
// system of them, all holding) must hold exactly where the answer contains
// the point; where a side is undefined it does not hold, and equal sides
// satisfy only =, <= and >=. Returns the points that disagree.
QStringList Failures(const Node_Object *problem, const Node_Object *answer, const QString &name);
// The same check at the given points besides those around the bounds, the
// problem's and the answer's other letters set as others says. Points
// within rounding of a bound are left to the bound's own points, and points
// skip accepts are left out.
QStringList FailuresAt(const Node_Object *problem, const Node_Object *answer, const QString &name,
                       const std::vector<double> &extraPoints, const EqualityCheck::Point &others,
                       const std::function<bool(double)> &skip = {});

} // namespace IntervalSamples
