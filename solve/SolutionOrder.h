// The order of solved lines: names compared, lines sorted, and the checked system that reads 0 = 0.
#pragma once

#include <QString>

class Node_Object;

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
