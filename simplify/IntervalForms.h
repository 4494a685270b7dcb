// Sets of numbers written with relations: one-sided and double inequalities, their infinite bounds,
// the intersection of two interval sets and the removal of single points.
#pragma once

#include <QString>

class Node_Object;
class Tree_Object;

// An interval is a double inequality lower R1 (x R2 upper): an outer
// relation whose last child is the inner relation. An interval set is one
// interval or a system of intervals (their union). An infinite bound is a
// number holding positive infinity, '-' for the lower end.

// <= and >= are non-strict (the greater ones are IsGreaterType's).
bool IsNonStrictInequality(int type);
// >= for both flags, > for greater only, <= for or-equal only, < for neither.
int RelationTypeFromFlags(bool greater, bool orEqual);
// A new childless relation of that type, owned by owner.
Node_Object *MakeInequality(bool greater, bool orEqual, Tree_Object *owner);
// A relation other than = whose last child is again such a relation.
bool IsDoubleInequality(const Node_Object *node);
// The bound's signed value, with no variable set.
double BoundValue(const Node_Object *bound);
// a lies below b; false when b is missing.
bool IsLessValue(const Node_Object *a, const Node_Object *b);
// A new number of infinite value: '-' for minus infinity.
Node_Object *InfiniteBound(bool negative, Tree_Object *owner);
// The bound is infinite: the number of infinite value, or the literal
// "infinity", with the sign given.
bool IsInfiniteBound(const Node_Object *bound, char sign);
// A new interval lower R1 name R2 upper from copies of both bounds; R1 is
// <= when the lower end is included, else <; R2 likewise.
Node_Object *MakeIntervalSymbol(const Node_Object *lower, const QString &name, bool lowerIncluded,
                                bool upperIncluded, const Node_Object *upper);
// x < b (x <= b) becomes -inf < x < b (<= b), x > a (x >= a) becomes
// a < x < inf (a <= x < inf); the old relation is deleted and relation
// follows the new one. Anything else is left alone.
void AddInfiniteBound(Node_Object *&relation);
// The lower and upper bound nodes of an interval (not copies) and whether
// each end is included; false for a relation that is no interval of the
// "less" direction.
bool IntervalEnds(const Node_Object *interval, const Node_Object *&lower, const Node_Object *&upper,
                  bool &lowerIncluded, bool &upperIncluded);
// The intersection of two interval sets as a new system of intervals
// (tidied to one interval or none); result is the caller's. True when
// either set is a list, or when two single intervals overlap.
bool IntersectIntervalSets(const Node_Object *first, const Node_Object *second,
                           Node_Object *&result, const QString &name);

// When point is a bound of the interval, that end is opened (an end that
// was already open stays so); true when either bound is the point.
bool ExcludeBoundPoint(Node_Object *&interval, const Node_Object *point);
// The point leaves the interval set: an end that is the point is opened,
// an interval holding it inside is split in two at it (a single interval
// becomes a system of the two), and a point outside every interval
// changes nothing.
void RemovePointFromIntervals(Node_Object *&set, const Node_Object *point);
// Every point a statement names (x = p, or x belongs to {p1, p2, ...})
// leaves the interval set; any other statement changes nothing.
void IntervalListFromSet(const Node_Object *statement, Node_Object *&set);
