// Which variable of a line runs along the horizontal axis and which along the vertical one.
#pragma once

#include "simplify/VariableTerms.h"

#include <QString>

class Node_Object;
class VariableScope;

// Decides the vertical and the horizontal variable of node from its plain
// variables (constants and set symbols are no variables) and writes them
// into the scope and the problem; the vertical one (or a single variable)
// becomes the solve-for variable. Sets the problem's variable count and
// returns the number of distinct names; above two nothing is assigned.
int AssignGraphVariables(VariableScope &scope, Node_Object *node);
