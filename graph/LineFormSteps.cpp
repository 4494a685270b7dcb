// The first graphing states: all terms to the left, the solver's simplifying, collecting and
// dividing steps.
#include "graph/LineFormSteps.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "graph/GraphTerms.h"
#include "graph/GraphVariables.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "solve/EquationStages.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"

#include <algorithm>

namespace {

// The conic states begin after this one.
constexpr int kToConicStates = 13;
// Solving for the horizontal variable again, after the terms were collected.
constexpr int kAfterCollectState = 4;

// Hands the relation to a solver step with the graph flag off; the graph
// state stays the relation's whatever node the step leaves in its place.
template <typename Step>
void RunSolverStep(VariableScope &scope, Node_Object *&relation, const QString &name, bool &changed,
                   Step step)
{
    StepContext *context = scope.context;
    const int state = relation->stage;
    const bool graphing = context->graph;
    context->graph = false;
    {
        SolveScope solving(context);
        step(solving, relation, name, changed);
    }
    context->graph = graphing;
    if (relation)
        relation->stage = state;
}

} // namespace

void MoveAllTermsLeftStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    StepContext *context = scope.context;
    ExplanationTargetGuard guard(context);
    changed = !IsZero(relation->lastChild);

    // Every term is a candidate. The flags grow with the sides, so a side of
    // any length is marked whole.
    TermMarks left;
    TermMarks right;
    VariableLocation where;
    MarkTermsWithVariable(context, scope.horizontal, relation->firstChild, left, where);
    MarkTermsWithVariable(context, scope.horizontal, relation->lastChild, right, where);
    MarkAllCandidates(relation, left, right);

    MoveOptions options;
    options.graphable = true;
    options.radical = where.underRadical;
    SolveScope solving(context);
    MoveTermsStep(solving, relation, scope.horizontal, changed, left, right, relation->stage,
                  options);
}

void SolveForHorizontalStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    ExplanationTargetGuard guard(scope.context);
    RunSolverStep(scope, relation, scope.horizontal, changed, SolveForVariable);
}

void SimplifyMovedSidesStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    const bool bothSides = !IsZero(relation->firstChild) && !IsZero(relation->lastChild);
    SolveForHorizontalStep(scope, relation, changed);
    if (!changed || !bothSides || !relation || !scope.context->explain)
        return;
    // A + (−B) = B + (−B) → A − B = 0: the line where the moved terms cancel
    // is what the move comes to. Hidden behind a shown move, the next line
    // shown would not follow from the one before it.
    if (!IsZero(relation->firstChild) && !IsZero(relation->lastChild))
        return;
    if (Tree_Object *line = relation->owner)
        line->stepLevel = std::max(line->stepLevel, kMoveTermsLevel);
}

void CollectTermsStep(VariableScope &scope, Node_Object *&relation, bool &changed, bool &failed)
{
    StepContext *context = scope.context;
    const bool explain = context->SuspendExplain();
    if (HasOtherVariable(scope.horizontal + scope.vertical, relation)) {
        failed = true;
        context->ResumeExplain(explain);
        return;
    }
    changed = false;
    ExplanationTargetGuard guard(context);
    const QString both = scope.horizontal + QLatin1Char(',') + scope.vertical;
    if (VariableOccursPlainly(context, both, relation)) {
        QString name;
        if (!scope.vertical.isEmpty() && ContainsVariable(context, scope.vertical, relation))
            name = scope.vertical;
        else if (!scope.horizontal.isEmpty() &&
                 ContainsVariable(context, scope.horizontal, relation))
            name = scope.horizontal;
        context->ResumeExplain(explain);
        if (!name.isEmpty())
            RunSolverStep(scope, relation, name, changed, CollectTermsOnLeft);
        // The terms moved across stand in brackets beside the old ones; the
        // next state simplifies both sides. Collecting again first would
        // move the same terms once more, and the line would double with
        // every step where no hidden clean-up tidies it in between.
        if (changed && relation)
            relation->stage = kAfterCollectState;
    } else {
        relation->stage = kToConicStates;
    }
    context->ResumeExplain(explain);
}

void DivideByCoefficientStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    ExplanationTargetGuard guard(scope.context);
    const QString name = ContainsVariable(scope.context, scope.vertical, relation)
                             ? scope.vertical
                             : scope.horizontal;
    RunSolverStep(scope, relation, name, changed, DivideByCoefficient);
    // After a division the next call makes the coefficients explicit. When
    // there was nothing to divide the machine moves on by itself, and the
    // explicit coefficients still come next: y = (2x + 3)/4 needs them.
    if (relation && changed)
        ++relation->stage;
}

void DivideLinearTermStep(VariableScope &scope, Node_Object *&relation, bool &changed)
{
    ExplanationTargetGuard guard(scope.context);
    bool coefficient = false;
    const QString name = IsLinearTerm(scope.horizontal, relation->firstChild, coefficient)
                             ? scope.horizontal
                             : scope.vertical;
    RunSolverStep(scope, relation, name, changed, DivideByCoefficient);
    if (relation)
        ++relation->stage;
}
