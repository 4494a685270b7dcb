// The order of solved lines: names compared, lines sorted, repeated names numbered, and the checked
// system that reads 0 = 0; a variable inside a trigonometric function stops the solver.
#pragma once

#include <QString>

class Node_Object;
class StepContext;

// Lines compare by the text of their left sides (a left side that is no
// leaf has the empty text): a name of the solve-for list comes before one
// that is not, and two of the same kind compare by code values. Negative,
// zero or positive as for QString::compare.
int CompareSolutionNames(Node_Object *first, Node_Object *second, const QString &names);
// No neighbour pair of the system's lines is out of that order.
bool SolutionsInOrder(Node_Object *system, const QString &names);
// Bubble sort of the system's lines into that order; true when a line moved.
bool SortSolutionsByName(Node_Object *system, const QString &names);
// The first and the last line of the system both read 0 = 0.
bool BothEquationsZero(const Node_Object *system);
// Only while the problem numbers its roots: when every line is name = v
// with the plain name (no subscript yet), the names get the subscripts
// 1, 2, ... in line order (x = 2, x = 3 becomes x₁ = 2, x₂ = 3). True when
// they did.
bool NumberSolutionsBySubscript(const StepContext *context, Node_Object *system,
                                const QString &name);
// A literal whose text occurs in the name list stands inside a
// trigonometric function; found is set (the walk stops once it is).
void VariableUnderTrig(const Node_Object *node, bool &found, const QString &names);
// Such a relation is not solved further: its stage counter goes to the
// stop stage of the machine. True when it did.
bool StopOnTrigVariable(Node_Object *relation, const QString &names);
// The first and the last child of the node both hold one of the names, or
// neither does.
bool SidesAgreeOnVariable(const StepContext *context, const Node_Object *node,
                          const QString &names);
