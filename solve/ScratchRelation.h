// A copy of a relation on a scratch problem, on which a solving step is tried before it is taken.
#pragma once

#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "simplify/StepContext.h"
#include "solve/SolveScope.h"

#include <QString>

class Node_Object;

// The scratch problem carries the step state, visibility and solve-for
// names of the scope's problem; its context records no explanations, so
// what is tried there is never shown. The copy lives in a line of its own
// and goes with the object.
class ScratchRelation
{
public:
    ScratchRelation(SolveScope &outer, const Node_Object *relation, const QString &names);
    ScratchRelation(const ScratchRelation &) = delete;
    ScratchRelation &operator=(const ScratchRelation &) = delete;

    // The copy; a step that replaces it hands the new node back here.
    Node_Object *&Relation() { return line.root; }
    SolveScope &Scope() { return scope; }

private:
    Data problem;
    StepContext context;
    Tree_Object line;
    SolveScope scope;
};
