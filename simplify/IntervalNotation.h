// Interval and inequality notation of solution sets: x ∈ (a, b) ∪ [c, ∞) and the inequalities it
// stands for.
#pragma once

#include "expr/RuleOutcome.h"

class Node_Object;
class StepContext;

// The interval statement is a product: the variable, the element-of
// literal, then intervals separated by the union literal. An interval is a
// bracket ('(' or '[' opening, ')' or ']' closing) around the product
// lower, comma, upper; the empty-set or real literal may stand in place of
// an interval. An infinite bound is a number of infinite value ('-' for
// minus infinity); the literal "infinity" is read as one too.

// The tree is a solution written in interval notation (a statement whose
// only set is R or ∅ is not).
bool IsIntervalNotation(const Node_Object *node);
// The tree holds an inequality.
bool IsInequalityProblem(const StepContext &context, const Node_Object *node);

// The inequalities of target (one relation, or a system whose lines are a
// union) become one interval statement in target's place; the outcome
// tells that they did. Without an inequality it stops with message 78.
// When no variable can be read: with noVariable given it is set and the
// outcome says nothing, else it stops with message 75. Nothing changes on a
// stop; the caller reports the message.
RuleOutcome ToIntervalNotation(StepContext &context, Node_Object *&target,
                               bool *noVariable = nullptr);
// An interval statement becomes a system of inequalities in target's
// place, one per interval, an infinite end dropped (x < b, x >= a); the
// outcome tells that it did. Anything else stops with message 79, no
// change; the caller reports the message.
RuleOutcome ToInequalityNotation(StepContext &context, Node_Object *&target);

// The bounds of a double inequality a R1 (x R2 c) as copies (the caller
// owns them): lower and upper are a and c for the "less" direction, c and a
// for the "greater" one, and null when the relations point different ways.
// The flags tell whether R1 and R2 are non-strict.
void DoubleInequalityBounds(const Node_Object *interval, Node_Object *&lower, Node_Object *&upper,
                            bool &firstNonStrict, bool &secondNonStrict);
// The interval bracket of a double inequality (lower bound first in either
// direction), or the empty-set literal when it holds no number; new, the
// caller's.
Node_Object *MakeInterval(const Node_Object *interval, const StepContext &context);
// Every union literal among the node's children is removed.
void RemoveUnionLiterals(Node_Object *node);
// a R1 (x R2 b) with b plus infinity becomes x > a (>= when R1 is
// non-strict); with a minus infinity x < b (<= when R2 is); anything else
// stays. relation follows the replacement.
void DropInfiniteBound(Node_Object *&relation);
