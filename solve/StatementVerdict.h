// The verdict on a relation without a variable: its sides simplified, then whether it holds.
#pragma once

class NodeSimplifier;
class Node_Object;

// One step on a relation that holds no variable and no unknown, in a
// problem that solves for nothing (3 + 5 = 8, 2 > 1): one simplifying pass
// of its sides while they change; then the line becomes the word "true" or
// "false", explained. changed tells whether the step wrote to the line;
// false when root is no such relation or a side has no value.
bool StatementVerdictStep(NodeSimplifier &simplifier, Node_Object *&root, bool &changed);

// Whether left relation right holds for two values, the relation given by
// its node type; their difference is taken as zero within the rounding of
// the numbers, or of size, how large the terms are whose sum the two values
// are (0 when not known).
bool RelationHolds(int type, double left, double right, double size = 0.0);
