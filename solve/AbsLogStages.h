// Logarithmic equations: logarithms gathered and written in exponential form, and numbers moved
// right.
#pragma once

class Node_Object;
struct TermMarks;

// The stages themselves belong to the equation machine (solve/EquationStages.h).

// One mark per term of the side (a side that is no sum is one term): the
// term is a logarithm or has one among its children; with counts the
// marked terms, without the others.
void MarkLogTerms(Node_Object *side, TermMarks &marks);
