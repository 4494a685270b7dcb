// The real value of a tree at given values of its letters, and how far its rounding reaches.
#pragma once

#include <QHash>
#include <QString>

class Node_Object;

// The real value of node, the letters taking the values given: as the
// power's own evaluation, except that a negative base to p/q with q odd is
// the real odd root it stands for ((5 - 2√13)^(1/3) is below 0, not NaN),
// as the radical ∛(5 - 2√13) is. NaN where there is no real value.
// size, when given, is set to how large the numbers are that the value is
// worked out from, so how large its rounding can be: a sum is as large as
// its terms together, however much they cancel, and a quotient or a root of
// a cancelled sum carries that size on, grown by how near 0 the sum came
// (√(99 - 70√2) is 0.07, but its rounding is that of 198 under a root of
// 0.005).
double RealValueOf(Node_Object *node, const QHash<QString, double> &letters,
                   double *size = nullptr);

// A value and the size of the numbers it is worked out from, in extended
// precision.
struct RealValue
{
    long double value = 0.0L;
    long double size = 0.0L;
};

// RealValueOf worked out in extended precision, for a check whose sides
// are sums of large terms that cancel: the digits past a double's tell a
// root's check, which comes to 0, from a value that misses by 10^-15 of
// those terms.
RealValue PreciseRealValueOf(Node_Object *node, const QHash<QString, double> &letters);
