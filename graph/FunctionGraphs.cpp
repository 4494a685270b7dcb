// Function graphs of trigonometric and logarithmic functions, strips of double inequalities, and
// the solver passes that bring relations into those shapes.
#include "graph/FunctionGraphs.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/predicates/NodeKinds.h"
#include "graph/GraphKind.h"
#include "graph/GraphTerms.h"
#include "graph/GraphVariables.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "solve/IsolateVariable.h"
#include "solve/SolveScope.h"
#include "solve/SolveStep.h"
#include "solve/StepPass.h"

namespace {

// Recognises graphs such as y = sin(x) or 1 < x < 3 by the shape of their tree, and runs single
// solver passes that bring other relations closer to those shapes. The tests for functions share
// one depth-first search, which differs only in the node type it looks for. The trigonometric and
// logarithmic solving steps first look for a variable beyond the two of the graph, then hand over
// to SolvePassFor. That pass works with a fresh context but on the shared problem, so the
// relation's stage and the explanation anchor are saved around it.
bool FindFunctionOfHorizontal(VariableScope &scope, const Node_Object *node, int type, bool &failed)
{
    if (!node)
        return false;
    if (node->type == type) {
        if (!HasOtherVariable(scope.horizontal, node->firstChild))
            return true;
        failed = true;
        return false;
    }
    for (const Node_Object *child = node->firstChild; child && !failed; child = child->next) {
        if (FindFunctionOfHorizontal(scope, child, type, failed))
            return true;
    }
    return false;
}

bool IsFunctionGraphOf(VariableScope &scope, Node_Object *relation, int type, bool &failed)
{
    // The left side must be the bare vertical variable; 2y = sin(x) is turned down without
    // touching failed.
    if (!relation || relation->Category() != NodeCategory::Relation ||
        !IsVariableLiteral(scope.vertical, relation->firstChild))
        return false;
    const Node_Object *right = relation->lastChild;
    // Two different refusals: y = sin(a) sets failed, while y = sin(x) + a merely returns false,
    // since the search succeeds and the stray variable is noticed afterwards. failed is never
    // cleared here, so callers start it at false.
    return FindFunctionOfHorizontal(scope, right, type, failed) &&
           !ContainsOtherVariable(right, scope.horizontal);
}

// One solver pass of a fresh context on the relation for target; the
// relation's graph state and the explanation anchor survive the pass.
void SolvePassFor(VariableScope &scope, Node_Object *&root, const QString &target, bool &changed)
{
    // The graph code and the solver both keep their state in stage. It is set to 0 so the pass
    // begins at the solver's first state, and put back afterwards.
    const int savedStage = root->stage;
    root->stage = 0;
    Data *problem = scope.context->problem;
    StepContext pass(problem, false, scope.context->numeric, scope.context->stepPass);
    pass.explain = scope.context->explain;
    // The target isn't reset in this function; a caller that needs the former one has to keep it,
    // as SolveForOtherStep does.
    problem->SetSolveFor(target);
    ExplanationTargetGuard guard(scope.context);
    // Must come before the pass runs, because the mark is what the solver rules meet in the tree.
    KeepEvenRootsOfHorizontal(scope, root);
    {
        // The step state goes; a result the pass made goes with it.
        SideRunKeeper sideRun(*problem);
        // A relation inside a larger tree is run as a subtree, one standing alone as a whole step.
        // Either may return a different root, or none, hence the check below.
        root = root->parent ? pass.RunOnSubtree(root) : RunStepPass(pass, root);
    }
    changed = pass.changed;
    if (root)
        root->stage = savedStage;
}

} // namespace

void KeepEvenRootsOfHorizontal(VariableScope &scope, Node_Object *relation)
{
    SolveScope solving(scope.context);
    bool found = false;
    // found is ignored: a relation without such a root is simply left as it is.
    KeepEvenRootOfEvenPower(solving, relation, scope.horizontal, found);
}

bool FindTrigOfHorizontal(VariableScope &scope, const Node_Object *node, bool &failed)
{
    return FindFunctionOfHorizontal(scope, node, NodeType::Trig, failed);
}

bool FindLogOfHorizontal(VariableScope &scope, const Node_Object *node, bool &failed)
{
    return FindFunctionOfHorizontal(scope, node, NodeType::Log, failed);
}

bool IsTrigFunctionGraph(VariableScope &scope, Node_Object *relation, bool &failed)
{
    return IsFunctionGraphOf(scope, relation, NodeType::Trig, failed);
}

bool IsLogFunctionGraph(VariableScope &scope, Node_Object *relation, bool &failed)
{
    return IsFunctionGraphOf(scope, relation, NodeType::Log, failed);
}

bool IsDoubleInequalityStrip(Node_Object *relation, VariableScope &scope, int &kind)
{
    if (!relation || !relation->lastChild)
        return false;
    // The double inequality is nested to the right: 1 < x < 3 holds 1 and the inner relation x <
    // 3.
    Node_Object *inner = relation->lastChild;
    Node_Object *a = relation->firstChild;
    Node_Object *b = inner->lastChild;
    if (!IsNumber(a) || !IsNumber(b))
        return false;
    const double low = Node_Object::NumericValue(a);
    const double high = Node_Object::NumericValue(b);
    // low is the left number and high the right one, whatever their size. 1 < x < 3 is rising and
    // 3 > x > 1 falling; 3 < x < 1, equal bounds and mixed directions match neither. kind stays
    // untouched on refusal.
    const bool rising = IsLessType(relation) && IsLessType(inner) && high > low;
    const bool falling = IsGreaterType(relation) && IsGreaterType(inner) && low > high;
    if (!rising && !falling)
        return false;
    const Node_Object *middle = inner->firstChild;
    if (IsVariableLiteral(scope.horizontal, middle)) {
        kind = GraphKind::VerticalStrip;
        return true;
    }
    if (IsVariableLiteral(scope.vertical, middle)) {
        kind = GraphKind::HorizontalStrip;
        return true;
    }
    return false;
}

void SolveForVerticalStep(VariableScope &scope, Node_Object *&root, bool &changed)
{
    SolvePassFor(scope, root, scope.vertical, changed);
}

void SolveForOtherStep(VariableScope &scope, Node_Object *&root, bool &changed)
{
    Data *problem = scope.context->problem;
    StepFieldKeeper solveFor(problem->SolveForField());
    // Any target other than the vertical variable leads to the vertical one. The former target is
    // read before SolvePassFor overwrites it.
    const QString target = solveFor.Kept() == scope.vertical ? scope.horizontal : scope.vertical;
    SolvePassFor(scope, root, target, changed);
}

void TrigSolveStep(Node_Object *&root, VariableScope &scope, bool &changed, bool &failed)
{
    const int savedStage = root->stage;
    bool searchFailed = false;
    // Only a function of the horizontal variable together with a third variable fails, as in y =
    // sin(x) + a. The search's own failure is dropped, so sin(a) alone still goes to the solver.
    // On failure changed isn't written.
    if (FindTrigOfHorizontal(scope, root, searchFailed) &&
        HasOtherVariable(scope.vertical + scope.horizontal, root))
        failed = true;
    else
        SolveForVerticalStep(scope, root, changed);
    if (root)
        root->stage = savedStage;
}

void LogSolveStep(Node_Object *&root, VariableScope &scope, bool &changed, bool &failed)
{
    const int savedStage = root->stage;
    bool searchFailed = false;
    // Without both names there is no other variable to solve for, so the step fails before the
    // solver is called.
    if ((FindLogOfHorizontal(scope, root, searchFailed) &&
         HasOtherVariable(scope.vertical + scope.horizontal, root)) ||
        scope.vertical.isEmpty() || scope.horizontal.isEmpty())
        failed = true;
    else
        SolveForOtherStep(scope, root, changed);
    if (root)
        root->stage = savedStage;
}

RuleOutcome SolveInequalityStep(VariableScope &scope, Node_Object *&root)
{
    ExplanationTargetGuard guard(scope.context);
    int kind = 0;
    // An empty outcome marks the goal as reached; 1 < 2x < 5 isn't a strip yet, as its middle is
    // no bare variable, and goes on to the solver.
    if (IsDoubleInequalityStrip(root, scope, kind))
        return {};
    Data *problem = scope.context->problem;
    // The keeper lives until the function returns, so the temporary notation and check mode cover
    // the entire solving step.
    StepFieldsKeeper kept(problem->RunIntervalNotationField().During(1), problem->ResultTreeField(),
                          problem->CheckModeField().During(false));
    SolveScope solving(scope.context);
    return SolveStep(solving, root);
}
