// Where the variables to solve for occur in a tree, whether a line is an inequality, and whether it is solved for them.
#pragma once

#include <QString>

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
// The line is an inequality: an inequality relation, or a system holding one.
bool ContainsInequality(const Node_Object *node);
// The left side is a variable of the list and the right side holds none;
// every line of a system so.
bool IsSolvedForVariable(const QString &variables, const Node_Object *node,
                         const StepContext *context);
// The variable occurs in the node (in every line of a system) only outside
// powers, radicals, exponents and denominators, or not at all.
bool LinesPassVariableTest(const StepContext *context, Node_Object *node,
                           const QString &variable);
