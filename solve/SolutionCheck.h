// The check of a finished solution by substitution.
#pragma once

class Node_Object;
class SolveScope;

// One step of checking the solution set kept as the problem's result tree
// against the problem; changed is set when the step wrote to the line.
void CheckSolutionSet(SolveScope &scope, Node_Object *&root, bool &changed);
