// Where the variables to solve for occur in a tree, whether a line is an inequality, and whether it
// is solved for them.
#pragma once

#include "expr/InlineList.h"
#include "expr/predicates/SolvedForm.h"

#include <QString>

#include <vector>

class Literal_Object;
class Node_Object;
class StepContext;

// A name list is one name or several names separated by ",".
// The index of the first section equal to name, -1 when none.
int IndexInCommaList(const QString &list, const QString &name);
bool NameInCommaList(const QString &list, const QString &name);

// What LocateVariable finds: whether a listed variable occurs, and whether
// an occurrence stands under a power, under a radical (or a power with a
// fractional exponent), in an exponent or radical index, or in a denominator.
struct VariableLocation
{
    bool found = false;
    bool underPower = false;
    bool underRadical = false;
    bool inExponent = false;
    bool inDenominator = false;
    Node_Object *node = nullptr; // the last occurrence in child order
};

// A literal of the subtree has the text of one of the names.
bool ContainsVariable(const StepContext *context, const QString &names, const Node_Object *node);
void LocateVariable(const StepContext *context, const QString &names, Node_Object *node,
                    VariableLocation &location);
// None of the names occurs, or they occur outside powers, radicals,
// exponents, indices and denominators.
bool VariableOccursPlainly(const StepContext *context, const QString &names, Node_Object *node);
// A radical, or a power whose exponent is a fraction.
bool IsRadicalForm(const Node_Object *node);
// The left side is a variable of the list and the right side holds none;
// every line of a system so.
bool IsSolvedForVariable(const QString &variables, const Node_Object *node,
                         const StepContext *context);
// The variable occurs in the node (in every line of a system) only outside
// powers, radicals, exponents and denominators, or not at all.
bool LinesPassVariableTest(const StepContext *context, Node_Object *node, const QString &variable);

// A literal of the subtree has the text of one of the names; found receives
// that text.
bool ContainsVariableName(const StepContext *context, const QString &names, const Node_Object *node,
                          QString &found);
// The literal that LocateVariable finds, or null.
Node_Object *LocateVariableNode(const StepContext *context, Node_Object *node,
                                const QString &names);
// The variable a literal names: its text when that is one of the names,
// or else the head of a numbered root (x for x1 and x2), or else its text.
QString VariableName(const Literal_Object *literal, const QString &names);
// A literal with the sign '+' that names the variable name.
bool IsPlusLiteralNamed(const Node_Object *node, const QString &name);
// Either side of the relation is IsPlusLiteralNamed.
bool IsVariableNamed(const Node_Object *relation, const QString &name);
// One side is the variable alone and the other does not hold it, or the
// left side is a trigonometric function of the variable alone and the right
// side does not hold it.
bool IsIsolatedForm(const Node_Object *relation, const StepContext *context, const QString &name);
// Both sides are fractions with the number 1 over something (sign ignored).
bool IsReciprocalEquation(const Node_Object *relation);
// The sign a subtree has for every value of the names where it is defined,
// as far as its form shows it: numbers, even powers, absolute values, and
// sums and products of those. An inequality may be multiplied or divided
// only by an expression whose sign is known and never zero.
enum class KnownSign { Unknown, Positive, NonNegative, Negative, NonPositive };
KnownSign SignOfExpression(const StepContext *context, const QString &names,
                           const Node_Object *node);
// Positive or negative, never zero.
bool HasStrictSign(KnownSign sign);

// No trigonometric function of the subtree has one of the names in its
// argument.
bool NoVariableInsideTrig(const StepContext *context, Node_Object *node, const QString &names);

// a and b are like factors (MatchFactors, up to the order of their parts)
// with the same value, signs included; false when either is missing.
bool SameValueFactors(const Node_Object *a, const Node_Object *b);

// One flag per term of a relation side (a side that is no sum is one term),
// and how many terms hold one of the names and how many do not.
struct TermMarks
{
    std::vector<bool> flags;
    int with = 0;
    int without = 0;
};
// Marks the terms of side that hold one of the names; where is or-ed with
// the places the occurrences stand in (power, radical, exponent,
// denominator; its found and node are not written).
void MarkTermsWithVariable(const StepContext *context, const QString &names, Node_Object *side,
                           TermMarks &marks, VariableLocation &where);
// Both sides of a relation marked; places tells where the names stand on
// either side.
void MarkRelationTerms(const StepContext *context, const QString &names, Node_Object *relation,
                       TermMarks &left, TermMarks &right, VariableLocation &places);
// The terms of a side as the solver counts them: a sum its terms, the
// number 0 none, anything else one.
int CountSideTerms(const Node_Object *side);
// The terms of a side in order: a sum's children, else the side itself
// (none for a missing side).
std::vector<Node_Object *> SideTerms(Node_Object *side);
// The same, in a list held in place, for the questions every pass asks.
using SideTermList = InlineList<Node_Object *, 16>;
void SideTerms(Node_Object *side, SideTermList &terms);
// Every term of both sides marked as a candidate: with counts the terms,
// without is 0.
void MarkAllCandidates(const Node_Object *relation, TermMarks &left, TermMarks &right);
