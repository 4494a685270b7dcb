// The transformations the user picks for the selected part of the last line: the dispatch of the 44
// manipulations and its clean-up.
#pragma once

#include "app/MessageCodes.h"

class Node_Object;
class StepContext;

// Runs the manipulation with code (1 to 42) on target, then the silent
// clean-up (no explanation steps). target follows a replaced node. True when
// the tree changed; a refusal posts its catalogue message and reports no
// change. Codes 43 and 44 go to ScaleEquation instead.
bool ApplyManipulation(int code, StepContext &context, Node_Object *&target);
// ApplyManipulation with the page made busy, so that no message box shows,
// for the callers that are no worksheet command (graphing, wizards).
bool RunManipulation(StepContext &context, Node_Object *&target, int code);
// Multiplies (43) or divides (44) both sides of the first equation of a
// list (of target itself when it is no list) by factor, which is not 0.
bool ScaleEquation(Node_Object *&target, StepContext &context, int code, double factor);

// Posts the refusal and reports no change.
bool RefuseManipulation(StepContext &context, int code);
// The rules ran: without a change the user is told why nothing happened
// (code). Returns changed.
bool ReportUnchanged(StepContext &context, bool changed, int code = kTransformationNoEffect);

// A list of exactly two equations.
bool IsTwoEquationSystem(const Node_Object *node);
// A list whose first line is a relation.
bool IsSystemOfRelations(const Node_Object *node);
// Every child is an operator, a leaf, a fraction, a radical or a power: a
// list whose least common multiple or greatest common factor is wanted.
bool HasOnlySimpleItems(const Node_Object *node);

// Factors every part it can without a message: the numerator through a
// fraction over a placeholder denominator, numbers into primes. A relation
// is left alone.
bool ManipulateFactorAll(StepContext &context, Node_Object *&target);
// The least common multiple (21) or greatest common factor (22) of a list,
// stage after stage until a stage changes nothing.
void ManipulateLcmGcf(StepContext &context, Node_Object *&list, bool &changed, int code);
// One stage of that computation; the list's stage counter carries the
// state from call to call. Returns the node in the list's place.
Node_Object *ComputeLcmGcf(StepContext &context, Node_Object *&list, bool &changed, int code);
