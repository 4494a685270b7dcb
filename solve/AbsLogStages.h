// Logarithmic equations: logarithms gathered and written in exponential form, numbers moved right, and the variable-name test of exam answers.
#pragma once

#include <QString>

class Node_Object;
struct TermMarks;

// The stages themselves belong to the equation machine (solve/EquationStages.h).

// One mark per term of the side (a side that is no sum is one term): the
// term is a logarithm or has one among its children; with counts the
// marked terms, without the others.
void MarkLogTerms(Node_Object *side, TermMarks &marks);
// A literal of the subtree that is no named symbol or constant has another
// text than name; an empty name takes the first text met.
bool UsesSeveralVariables(Node_Object *node, QString &name);
