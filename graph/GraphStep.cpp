// The single entry of the graphing process: one rewriting step towards the graphable form of a
// line.
#include "graph/GraphStep.h"

#include "app/MessageCodes.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/LineHost.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/nodes/Equation.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "expr/predicates/ShapeTests.h"
#include "expr/predicates/SolvedForm.h"
#include "graph/FunctionGraphs.h"
#include "graph/GraphKind.h"
#include "graph/GraphVariables.h"
#include "graph/GraphingStates.h"
#include "graph/RationalFunctionTidy.h"
#include "graph/VariableScope.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"
#include "solve/CombinedAnswers.h"
#include "solve/InequalitySteps.h"
#include "solve/MoveTerms.h"
#include "solve/NodeTests.h"
#include "solve/SolveScope.h"
#include "solve/SolveStep.h"
#include "solve/StepPass.h"

#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Solving steps the trial of WouldSolveToFunction may take: several times
// what a relation solved for one variable needs.
constexpr int kMaxTrialSteps = 100;

// Whether tree equals one of the lines made before.
bool MadeBefore(const std::vector<std::unique_ptr<Tree_Object>> &seen, Node_Object *tree)
{
    return std::any_of(seen.begin(), seen.end(), [&](const std::unique_ptr<Tree_Object> &line) {
        return EqualTrees(line->root, tree);
    });
}

// The solver's steps on the scratch line, without explanations, until it
// refuses, reaches a solution or a line it made before.
void RunSolvingTrial(StepContext &pass, Tree_Object &scratch)
{
    Data *problem = pass.problem;
    std::vector<std::unique_ptr<Tree_Object>> seen;
    for (int step = 0; step < kMaxTrialSteps; ++step) {
        if (problem->CheckMode() || problem->ResultTree() || !scratch.root)
            break;
        bool stepped = false;
        bool refused = false;
        {
            SolveScope solving(&pass);
            const RuleOutcome outcome = SolveStep(solving, scratch.root);
            stepped = outcome.changed;
            refused = outcome.Stopped();
        }
        NormalizeTree(&pass, scratch.root);
        scratch.root = TidyNode(scratch.root, false);
        // The trial ends at the solver's first refusal, and where a line
        // comes back that it made before: the solver goes round in a
        // circle (factoring and multiplying out in turn) and would only
        // stop at its bound, long after the user gave up waiting.
        if (!stepped || !scratch.root || refused || problem->MessagePending() ||
            MadeBefore(seen, scratch.root))
            break;
        seen.push_back(
            std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, scratch.root->CloneSubtree()));
    }
}

bool IsInequalityRelation(const Node_Object *node)
{
    return node && node->Category() == NodeCategory::Relation && node->type != NodeType::Equal;
}

bool HoldsInequalitySign(const Node_Object *node)
{
    return Node_Object::ContainsType(node, NodeType::LessThan) ||
           Node_Object::ContainsType(node, NodeType::LessThanOrEqual) ||
           Node_Object::ContainsType(node, NodeType::GreaterThan) ||
           Node_Object::ContainsType(node, NodeType::GreaterThanOrEqual);
}

bool IsDoubleInequality(const Node_Object *node)
{
    return IsInequalityRelation(node) && IsInequalityRelation(node->lastChild);
}

// The relation's solve-first flag: graphed by solving for its vertical variable.
bool SolvesFirst(const Node_Object *node)
{
    const auto *relation = dynamic_cast<const Equation *>(node);
    return relation && relation->graphMark;
}

bool PageHasWizard(const Data *problem)
{
    return problem->host && problem->host->HasWizard();
}

void DecideSolveFirst(VariableScope &scope, Node_Object *relation)
{
    auto *equation = dynamic_cast<Equation *>(relation);
    if (equation && !IsDoubleInequality(relation))
        equation->graphMark = WouldSolveToFunction(scope, relation);
}

// A relation whose graph is its solution for the vertical variable: one
// solving pass with the graph flag off. Returns whether it changed the
// relation.
bool SolveFirstStep(VariableScope &scope, Node_Object *&root)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    problem->SetSolveFor(scope.vertical);
    context->graph = false;
    bool changed = false;
    if (!IsStandardRationalFunction(root)) {
        ExplanationTargetGuard guard(context);
        KeepEvenRootsOfHorizontal(scope, root);
        int kind = 0;
        if (!IsFunctionForm(scope, root, kind)) {
            StepContext pass(*context);
            root = root->parent ? pass.RunOnSubtree(root) : RunStepPass(pass, root);
            changed = pass.changed;
        }
        if (!changed) {
            // Solved already: what is left is bringing a fraction's parts
            // into polynomial form, as a graphing step; it runs out of check
            // mode, as the whole step ends.
            problem->LeaveCheck();
            context->graph = true;
            changed = TidyRationalFunction(*context, root);
            context->graph = false;
        }
    }
    problem->LeaveCheck();
    context->graph = true;
    return changed;
}

// One line of a system, by the same choices as a single relation; the
// absolute-value count covers the lines met so far. Returns the outcome of
// the step the line took: whether it changed the line, and the message the
// line's solving or graphing states stopped with.
RuleOutcome SystemLineStep(VariableScope &scope, Node_Object *&line, int absolutes, bool &failed,
                           bool &doubleInequalityMet)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    if (SolvesFirst(line)) {
        problem->SetSolveFor(scope.vertical);
        context->graph = false;
        RuleOutcome solved;
        {
            ExplanationTargetGuard guard(context);
            KeepEvenRootsOfHorizontal(scope, line);
            SolveScope solving(context);
            solved = SolveStep(solving, line);
            problem->LeaveCheck();
            problem->SetResultTree(nullptr, true);
        }
        context->graph = true;
        return solved;
    }
    if (IsDoubleInequality(line) && absolutes == 0) {
        doubleInequalityMet = true;
        return SolveInequalityStep(scope, line);
    }
    if (absolutes > 0) {
        SolveScope solving(context);
        return SolveStep(solving, line);
    }
    return RunGraphingStates(scope, line, failed);
}

// Two inequalities of one variable, each with the bare variable on the
// left, one bounding it from above and one from below.
bool IsBoundPair(const Node_Object *system)
{
    if (system->childCount != 2)
        return false;
    QStringList names;
    Node_Object::CollectLiteralNames(system, names);
    const Node_Object *first = system->firstChild;
    const Node_Object *second = system->lastChild;
    return names.size() == 1 && Node_Object::IsBareLiteral(first->firstChild) &&
           Node_Object::IsBareLiteral(second->firstChild) &&
           ((IsLessType(first) && IsGreaterType(second)) ||
            (IsGreaterType(first) && IsLessType(second)));
}

// Returns the message a system of lines that do not go together is
// refused with; without one, the message the last line that stopped
// stopped with.
RuleOutcome SystemStep(VariableScope &scope, Node_Object *&root, int absolutes)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    // Whether the step changed the system: the answer built from its lines,
    // or what its lines' steps and the intervals return.
    bool changed = false;
    const QString solveFor = problem->SolveFor();
    const bool severalNames = solveFor.contains(QLatin1Char(','));
    const bool solved = severalNames && LinesPassVariableTest(context, root, solveFor) &&
                        AllLinesSolved(root, problem->RealArithmetic()) &&
                        IsSolvedForVariable(solveFor, root, context) && HoldsInequalitySign(root);
    if (solved && !problem->SimpleRelation()) {
        BuildIntervalAnswer(solveFor, context, root, changed);
        return RuleOutcome::Went(changed);
    }
    if (solved && problem->SimpleRelation()) {
        BuildSetAnswer(solveFor, context, root, changed);
        return RuleOutcome::Went(changed);
    }

    bool failed = false;
    bool doubleInequalityMet = false;
    bool allInequalities = true;
    // The message of the last line that stopped, carried to the end of the
    // step; a later line's replaces it.
    RuleOutcome carried;
    for (Node_Object *line = root->firstChild; line && !failed;) {
        Node_Object *next = line->next;
        absolutes += Node_Object::CountType(line, NodeType::Abs);
        const RuleOutcome lineOutcome =
            SystemLineStep(scope, line, absolutes, failed, doubleInequalityMet);
        changed = changed || lineOutcome.changed;
        if (lineOutcome.Stopped())
            carried = RuleOutcome::Stop(lineOutcome.message);
        if (!IsInequalityRelation(line))
            allInequalities = false;
        line = next;
    }
    RuleOutcome outcome;
    if (allInequalities && !changed && IsBoundPair(root)) {
        // Two bounds of one variable: the interval between them, as the
        // solver writes it; the graph itself is no solution to be checked.
        // The lines' message is the one pending before the intervals.
        StepFieldKeeper checking(problem->CheckModeField());
        SolveScope solving(context);
        outcome = SolveInequalityByIntervals(solving, root->firstChild->firstChild->String(), root,
                                             carried);
        changed = outcome.changed;
    } else if (!allInequalities && !changed && doubleInequalityMet) {
        outcome = RuleOutcome::Stop(kGraphMixedDoubleInequality);
    }
    FlattenNestedSystems(root);
    return (outcome.Stopped() ? outcome : carried).Changed(changed);
}

// GraphStep's choice of what to do with the line; returns the outcome of
// the step it takes.
RuleOutcome GraphLineOrSystem(VariableScope &scope, Node_Object *&root)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    // A line that waits for its check is not graphed, nor a list of solutions.
    if (problem->CheckMode() || !root || IsSetListAnswer(root))
        return {};

    int count = 0;
    if (scope.vertical.isEmpty() && scope.horizontal.isEmpty()) {
        count = AssignGraphVariables(scope, root);
        if (count == 0)
            return {};
    } else {
        count = int(!scope.vertical.isEmpty()) + int(!scope.horizontal.isEmpty());
    }
    if (count > 2)
        return LeaveGraphingWith(context, kGraphTooManyVariables);
    if (ContainsImaginaryUnit(root)) {
        const RuleOutcome refusal = LeaveGraphingWith(context, kGraphComplexNumbers);
        problem->SetSolveFor(QString());
        return refusal;
    }

    ExplanationTargetGuard guard(context);
    const int absolutes = Node_Object::CountType(root, NodeType::Abs);

    // Whether a relation is graphed by solving it is decided on the problem
    // as typed, never for a wizard's lines.
    if (problem->LastIndex() <= 0 && !PageHasWizard(problem)) {
        if (root->Category() == NodeCategory::Relation) {
            DecideSolveFirst(scope, root);
        } else if (IsRelationSystem(root)) {
            for (Node_Object *line = root->firstChild; line; line = line->next)
                DecideSolveFirst(scope, line);
        }
    }

    if (IsEmptySetAnswer(root) || IsAllRealsAnswer(scope, root)) {
        context->graph = true;
        return {};
    }
    if (!IsRelationSystem(root) && root->Category() != NodeCategory::Relation)
        return LeaveGraphingWith(context, kGraphOnlyRelations);

    if (root->Category() == NodeCategory::Relation) {
        if (SolvesFirst(root))
            return RuleOutcome::Went(SolveFirstStep(scope, root));
        if (IsDoubleInequality(root) && absolutes == 0)
            return SolveInequalityStep(scope, root);
        if (absolutes > 0) {
            context->graph = false;
            SolveScope solving(context);
            const RuleOutcome solved = SolveStep(solving, root);
            context->graph = true;
            return solved;
        }
        bool failed = false;
        return RunGraphingStates(scope, root, failed);
    }
    return SystemStep(scope, root, absolutes);
}

} // namespace

RuleOutcome GraphStep(VariableScope &scope, Node_Object *&root)
{
    // The graphing states below still learn of the rewrites they record
    // from the pass's flag: it starts clear for this step, and keeps what the
    // pass had marked before once the step ends.
    const StepChangeScope passFlagForStep(scope.context->changed);
    return GraphLineOrSystem(scope, root);
}

bool WouldSolveToFunction(VariableScope &scope, Node_Object *relation)
{
    StepContext *context = scope.context;
    Data *problem = context->problem;
    ExplanationTargetGuard guard(context);

    Tree_Object scratch(0, 0, relation->owner ? relation->owner->style : nullptr, problem->host,
                        relation->CloneSubtree());
    Node_Object::SetOwnerRecursive(&scratch, scratch.root);
    scratch.root->parent = scratch.root->next = scratch.root->previous = nullptr;
    scratch.root->stage = 0;
    scratch.root->done = false;

    StepContext pass(problem, false, true, &RunStepPass);
    pass.SuspendExplain();
    {
        // A result the trial makes is no result of the problem, nor is the
        // step state it leaves.
        BusyGuard busy(*problem, true);
        SideRunKeeper sideRun(*problem);
        problem->ClearMessage();
        RunSolvingTrial(pass, scratch);
    }

    int kind = 0;
    bool failed = false;
    return scratch.root && IsFunctionForm(scope, scratch.root, kind) &&
           !FindTrigOfHorizontal(scope, scratch.root, failed) &&
           !FindLogOfHorizontal(scope, scratch.root, failed);
}

bool IsRelationSystem(const Node_Object *node)
{
    if (!node)
        return false;
    if (node->type != NodeType::Forest)
        return node->type == NodeType::Equal;
    if (!node->firstChild)
        return false;
    for (const Node_Object *line = node->firstChild; line; line = line->next) {
        if (line->Category() != NodeCategory::Relation)
            return false;
    }
    return true;
}

RuleOutcome RefuseNonRelation(VariableScope &scope, const Node_Object *node)
{
    if (!node || node->Category() != NodeCategory::Relation ||
        (IsValue(node->firstChild) && IsValue(node->lastChild)))
        return LeaveGraphingWith(scope.context, kGraphNoGraphableForm);
    return {};
}

bool IsDescendingPolynomial(const Node_Object *node)
{
    if (!node || IsMonomial(node) || !node->firstChild || !IsPlus(node))
        return true;
    for (const Node_Object *term = node->firstChild; term->next; term = term->next) {
        if (Node_Object::PowerExponent(term) <= Node_Object::PowerExponent(term->next))
            return false;
    }
    return true;
}

bool IsStandardRationalFunction(const Node_Object *node)
{
    if (!node || node->Category() != NodeCategory::Relation || node->childCount != 2 ||
        !IsLiteral(node->firstChild) || !IsDive(node->lastChild))
        return false;
    Node_Object *fraction = node->lastChild;
    Node_Object *numerator = Node_Object::UnwrapSingle(fraction->firstChild);
    Node_Object *denominator = Node_Object::UnwrapSingle(fraction->lastChild);
    return IsStandardPolynomial(numerator) && IsDescendingPolynomial(numerator) &&
           IsStandardPolynomial(denominator) && IsDescendingPolynomial(denominator);
}
