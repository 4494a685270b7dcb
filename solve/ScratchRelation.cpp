// A copy of a relation on a scratch problem, on which a solving step is tried before it is taken.
#include "solve/ScratchRelation.h"

#include "expr/Node_Object.h"
#include "simplify/TreeHelpers.h"

ScratchRelation::ScratchRelation(SolveScope &outer, const Node_Object *relation,
                                 const QString &names)
    : problem(nullptr),
      context(&problem, outer.context->graph, outer.context->numeric, outer.context->stepPass),
      line(0, 0, nullptr, nullptr, DetachedCopy(relation)), scope(&context)
{
    const Data *source = outer.context->problem;
    problem.CopyStepState(*source);
    problem.visibilityLevel = source->visibilityLevel;
    problem.realArithmetic = source->realArithmetic;
    problem.quadraticMethod = source->quadraticMethod;
    problem.SetSolveFor(names);
    context.explain = false;
    Node_Object::SetOwnerRecursive(&line, line.root);
}
