// Combining the solved lines of a system of inequalities into one answer line with its explanation
// step.
#pragma once

#include <QList>
#include <QString>

class Node_Object;
class StepContext;

// Each relation reads variable, relation, bound. The bound node (last child)
// of the relation whose bound has the smallest (largest) value; ties go to
// the later relation, NaN is never chosen; null for an empty list.
// inclusive is written only when a bound is chosen: whether its relation
// is <=, >= or =.
Node_Object *SmallestBound(const QList<Node_Object *> &relations, bool &inclusive);
Node_Object *LargestBound(const QList<Node_Object *> &relations, bool &inclusive);

// The lines as joint conditions: their intersection x = a, x R b,
// a R x R b or x ∈ ∅, with one explanation step. changed is set when the
// root was replaced and left alone otherwise.
void BuildIntervalAnswer(const QString &variable, const StepContext *context, Node_Object *&root,
                         bool &changed);
// The inequality lines as alternatives: their union as one inequality, two
// lines, or x ∈ R when it covers all numbers (interval notation only).
void BuildSetAnswer(const QString &variable, const StepContext *context, Node_Object *&root,
                    bool &changed);
// a > x > b (or with >=) becomes b < x < a, with its explanation step.
void ReverseDoubleInequality(const StepContext *context, Node_Object *&root);
