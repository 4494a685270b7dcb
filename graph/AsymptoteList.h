// The list of vertical asymptote positions handed to the plot, ended by end markers.
#pragma once

#include <vector>

class Evaluator;
class Node_Object;

// Five slots, each holding the end marker (Plot::kNoAsymptote).
std::vector<double> NewAsymptoteList();
// Five more end-marker slots.
void GrowAsymptoteList(std::vector<double> &list);
// Writes x into the first end-marker slot, growing a full list first.
void AppendAsymptote(std::vector<double> &list, double x);
// The zeros that a solved equation Q = 0 names, in the solver's order:
// the numbers of an answer set x ∈ {a, b, ...}, or the number of x = a.
void ReadSolvedZeros(Node_Object *solved, std::vector<double> &list);
// Appends, ascending, each x of from .. to where f is 0 or changes its
// sign between two samples step apart, found to the last digits by halving
// and rounded to nine decimals, so that a whole zero reads whole.
void AppendSignChanges(Evaluator &f, double from, double to, double step,
                       std::vector<double> &list);
