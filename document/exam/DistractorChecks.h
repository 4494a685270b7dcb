// Distractors that give the correct answer away: set answers whose roots the correct answer
// shares with every other answer, that hold the correct answer's whole set, or that all lie
// inside it.
#pragma once

#include <vector>

class Node_Object;

namespace DistractorChecks {

// The candidate's set holds every number of the correct answer's set: an
// interval or union around the correct interval, x ∈ [2, ∞) or
// x ∈ (2, ∞) ∪ (5, 6) beside x ∈ (2, ∞). Only for a correct answer in
// interval notation; both answers as the candidates compare (x ∈ I or
// x ∈ I1 ∪ I2, not grouped).
bool HoldsCorrectSet(Node_Object *correct, Node_Object *candidate);

// Every other answer is a set inside the correct interval set: the one set
// around all the others is the correct one, x ∈ (-∞, 3) beside x ∈ (-∞, 1)
// and x ∈ (-∞, -4). others as for SharesAPartWithAll; false with fewer
// than two of them.
bool AllInsideCorrectSet(Node_Object *correct, const std::vector<Node_Object *> &others);

// Both are set answers of the same elements or intervals, in whatever
// order they are listed: {2, 3} and {3, 2}.
bool SameSet(Node_Object *one, Node_Object *other);

// A root of the correct listed set that every other answer lists as well:
// the one set that all of them share a root with is the correct one.
// others are the answers beside the correct one; null entries are left
// out. False when there is no other answer, or the correct answer lists no
// roots.
bool SharesAPartWithAll(Node_Object *correct, const std::vector<Node_Object *> &others);

} // namespace DistractorChecks
