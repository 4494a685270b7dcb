// Element-of answers x ∈ S: their tests and the small rewrites of their set part.
#pragma once

class Node_Object;

// An element-of answer is a product: the variable, the element-of literal
// and the set part. The set part is the empty-set literal, the set of reals
// "R", an interval (a bracket '(' or '[' with ')' or ']' around a bound
// list), a set list (braces around an element list), a grouped set part (a
// product), or, in a five-child answer, two intervals joined by the union
// literal. Lists are products with comma literals between their elements.

// The empty-set literal ∅.
bool IsEmptySetLiteral(const Node_Object *node);
// A list: a product of more than two factors whose second is a comma.
bool IsCommaList(const Node_Object *node);
// A bracket neither opened by '{' nor closed by '}': an interval's.
bool IsIntervalBracket(const Node_Object *node);
// Braces: a listed set.
bool IsSetBraces(const Node_Object *node);
// x ∈ ∅.
bool IsEmptySetAnswer(const Node_Object *node);
// An interval, a union of intervals, a set of at most two elements, a
// grouped set part or the empty set after x ∈.
bool IsMembershipAnswer(const Node_Object *node);
// x ∈ {list}.
bool IsSetListAnswer(const Node_Object *node);
// The elements from first on, commas stepped over, hold two structurally
// equal ones; false for null.
bool ElementListHasRepeats(Node_Object *first);
// A set list or interval of the answer repeats an element: {1, 2, 1}, (4, 4).
bool AnswerHasRepeatedElements(Node_Object *node);
// x ∈ [a, a] becomes x ∈ {a} when the two bounds have the same value.
Node_Object *CollapseDegenerateInterval(Node_Object *node);
// Gathers the set part of an interval answer under one product.
void RegroupMembershipAnswer(Node_Object *&root);
// Undoes RegroupMembershipAnswer.
void SplitMembershipProduct(Node_Object *&root);
// The two intervals of a union overlap or touch.
bool UnionIntervalsOverlap(Node_Object *node);
// Every interval's upper bound lies strictly above its lower bound, in a
// one-interval answer and in both intervals of a union; true for anything
// else.
bool IntervalBoundsOrdered(Node_Object *node);
