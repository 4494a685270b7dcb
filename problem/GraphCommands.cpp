// The problem's graph commands: one graph step with the graph window at its end, the graphable-form
// tests and the rewriting of a finished solution into a graphable form.
//
// The graphing work is reached through the installed graph hook, as the pass
// reaches it.
#include "problem/ProblemCommands.h"

#include "app/MessageCodes.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/LineHost.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/StepStateKeeper.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/predicates/SetAnswers.h"
#include "expr/predicates/ShapeTests.h"
#include "expr/predicates/SolvedForm.h"
#include "simplify/IntervalNotation.h"
#include "simplify/StepContext.h"
#include "solve/GraphStepHook.h"
#include "solve/NodeTests.h"
#include "solve/SolutionStatements.h"
#include "solve/SolveStep.h"
#include "solve/StepPass.h"

#include <memory>
#include <optional>

namespace {

// Solver refusals of systems: the graphing process goes on without them.
bool GraphingIgnores(int code)
{
    switch (code) {
    case kNonLinearSystem:
    case kMoreEquationsThanVariables:
    case kTooManyEquations:
    case kAbsoluteValueInSystem:
    case kMixedSystem:
        return true;
    default:
        return false;
    }
}

bool Classify(StepContext &context, Node_Object *node)
{
    GraphStepHook *hook = context.problem->graphing;
    int kind = 0;
    return hook && hook->Classify(context, node, kind);
}

bool EveryRowClassifies(StepContext &context, Node_Object *system)
{
    if (!system->firstChild)
        return false;
    for (Node_Object *row = system->firstChild; row; row = row->next) {
        if (!Classify(context, row))
            return false;
    }
    return true;
}

// x, the element-of literal and one interval.
constexpr int kSingleIntervalStatement = 3;

// An interval statement becomes its inequalities in its place.
void ToInequalityIfInterval(StepContext &context, Node_Object *&tree)
{
    if (!IsIntervalNotation(tree))
        return;
    context.problem->ReportOutcome(ToInequalityNotation(context, tree));
}

} // namespace

// --- One graph step ------------------------------------------------------------

void ProblemCommands::MakeGraphStep()
{
    problem.ClearRunFailed();
    if (problem.lines.empty())
        return;
    if (ContainsMatrix(problem.FirstLine()->root)) {
        problem.PostMessage(kGraphMatrices);
        problem.FailRun();
        return;
    }
    if (problem.lines.size() == 1)
        UpdateSimpleRelation();

    // Graph passes until one makes a line that shows, or one changes nothing.
    std::unique_ptr<StepContext> context;
    std::unique_ptr<Tree_Object> line;
    // Each pass starts without the problem's result; it comes back when the
    // pass makes no line, and goes when it does.
    std::optional<ResultTreeKeeper> keptResult;
    bool stepMade = false;
    bool stop = false;
    StepContext::RepeatPasses(
        problem,
        [&]() {
            if (problem.lines.empty()) {
                stop = true;
                return false;
            }
            context = std::make_unique<StepContext>(&problem, true, problem.RealArithmetic(),
                                                    &RunStepPass);
            Tree_Object *source = problem.LastLine();
            if (source == problem.FirstLine())
                source->root = source->TidyParentheses(source->root, false);
            if (!source->Tidy(source->root)) {
                stop = true;
                return false;
            }
            keptResult.emplace(problem);
            line.reset(problem.NewLine(problem.LastIndex(), problem.LastVisibleIndex()));
            if (!line) {
                keptResult.reset();
                stop = true;
                return false;
            }
            line->root = RunStepPass(*context, line->root);
            if (!line->root) {
                line.reset();
                keptResult.reset();
                stop = true;
                return false;
            }
            Node_Object::SetOwnerRecursive(line.get(), line->root);
            line->PlaceCursorIn(line->root);
            if (EqualTrees(line->root, source->root))
                return false;
            // A graphing step leaves the solution behind: the result goes.
            keptResult->Release();
            keptResult.reset();
            UpdateLineVisibility(line.get(), true);
            Tree_Object *added = line.release();
            problem.AppendLine(added, true);
            if (!added->visible)
                return true;
            if (problem.host)
                problem.host->UpdateProblem(added);
            stepMade = true;
            return false;
        },
        [&]() -> const Node_Object * { return problem.LastRoot(); });
    if (stop || stepMade || !line)
        return;

    // The graphing process is at its end: the pass changed nothing. Its
    // result goes now; the problem's own and its solve-for variable come
    // back when the report or the graph window is done.
    StepFieldKeeper solveFor(problem.SolveForField());
    problem.SetResultTree(nullptr, true);
    if (problem.IsPaperBusy())
        return;
    if (problem.MessagePending() && !GraphingIgnores(problem.PendingMessage())) {
        problem.PostMessage(problem.PendingMessage());
        problem.FailRun();
        return;
    }
    const bool graphable = IsGraphableForm(problem.LastLine()->root);
    if (graphable && !problem.OpensGraphWindow()) {
        // The answer generator only wants to know; the result stays dropped.
        keptResult->Release();
        solveFor.Release();
        return;
    }
    if (problem.CheckMode()) {
        if (ApplySolutionNotation(line->root) && problem.OpensGraphWindow()) {
            if (problem.host)
                problem.host->ShowGraph(line->root);
            return;
        }
    } else if (graphable) {
        if (problem.host)
            problem.host->ShowGraph(problem.LastLine()->root);
        return;
    }
    if (context->graph) {
        const bool solving = problem.CheckMode() || (problem.host && problem.host->SolveMode());
        problem.PostMessage(solving ? kNoFurtherSolution : kNotGraphableForm);
        problem.FailRun();
    }
}

// --- Graphable forms -----------------------------------------------------------

bool ProblemCommands::IsGraphableForm(Node_Object *tree)
{
    if (!tree)
        return false;
    StepContext context(&problem, false, problem.RealArithmetic(), &RunStepPass);
    // The graph variable names the test assigns are its own.
    StepFieldsKeeper names(problem.VariableName1Field(), problem.VariableName2Field());
    GraphStepHook *hook = problem.graphing;
    if (!hook)
        return false;
    hook->AssignVariables(context, tree);

    if (tree->Category() == NodeCategory::Relation)
        return Classify(context, tree);
    if (tree->type == NodeType::Forest) {
        // A list of the values of one variable is an answer, not a graph.
        if (!problem.SimpleRelation() && IsFinalAnswer(tree, problem.RealArithmetic()) &&
            problem.VariableCount() == 1 &&
            LinesPassVariableTest(&context, tree, problem.SolveFor()))
            return false;
        if (IsExplicitLinear(tree))
            return true;
        return EveryRowClassifies(context, tree);
    }
    if (tree->type == NodeType::Multiply) {
        hook->AssignVariables(context, tree);
        return Classify(context, tree);
    }
    return false;
}

bool ProblemCommands::ApplySolutionNotation(Node_Object *&tree)
{
    if (IsGraphableForm(tree))
        return true;
    StepContext context(&problem, false, problem.RealArithmetic(), &RunStepPass);
    context.explain = false;
    bool done = false;
    if (ContainsInequality(tree)) {
        // Through interval notation and back, the inequalities come out as
        // one per interval, merged and with infinite ends dropped. An
        // inequality solution without a variable has nothing to graph.
        bool noVariable = false;
        problem.ReportOutcome(ToIntervalNotation(context, tree, &noVariable));
        if (!noVariable) {
            ToInequalityIfInterval(context, tree);
            FinishWithGraphPasses(tree, false);
            done = true;
        }
    } else if (IsMembershipForm(tree, &context)) {
        // x ∈ {a, b} → x = a, x = b
        SetToEquations(tree, &context);
        FinishWithGraphPasses(tree, true);
        done = true;
    } else if (IsIntervalNotation(tree) && !IsSetMembership(tree, &context) &&
               tree->childCount == kSingleIntervalStatement) {
        // x ∈ (a, b] → a < x <= b. A union stays as it is: as a list of
        // inequalities the graph passes would take the numbers common to
        // all of them, which a union does not mean.
        ToInequalityIfInterval(context, tree);
        FinishWithGraphPasses(tree, true);
        done = true;
    }
    return done;
}

void ProblemCommands::FinishWithGraphPasses(Node_Object *&tree, bool withResult)
{
    StepFieldKeeper checking(problem.CheckModeField(), false);
    std::optional<ResultTreeKeeper> result;
    if (withResult)
        result.emplace(problem);
    StepContext::RepeatPasses(
        problem,
        [&]() {
            StepContext context(&problem, true, true, &RunStepPass);
            context.explain = false;
            tree = RunStepPass(context, tree);
            return tree && context.changed;
        },
        [&]() -> const Node_Object * { return tree; });
}

bool ProblemCommands::IsGraphableResult()
{
    if (problem.lines.empty() || !problem.LastLine()->root)
        return false;
    Tree_Object *last = problem.LastLine();
    Tree_Object scratch(0, 0, last->style, nullptr, last->root->CloneSubtree());
    Node_Object::SetOwnerRecursive(&scratch, scratch.root);
    Node_Object::ClearFlagsRecursive(scratch.root);

    // The graph variable names the test assigns are its own, and so is what
    // its passes leave of the state they solve in; the result tree they
    // start without.
    StepFieldsKeeper kept(problem.VariableName1Field(), problem.VariableName2Field(),
                          problem.IntervalSolutionField(), problem.PendingMessageField(),
                          problem.SolveForField(), problem.CheckModeField(),
                          problem.ResultTreeField());
    bool graphable = false;
    {
        BusyGuard busy(problem, true);
        problem.ResetState(false);
        StepContext::RepeatPasses(
            problem,
            [&]() {
                StepContext context(&problem, true, problem.RealArithmetic(), &RunStepPass);
                context.explain = false;
                scratch.root = RunStepPass(context, scratch.root);
                return scratch.root && context.changed;
            },
            [&]() -> const Node_Object * { return scratch.root; });
        // What the test passes left behind is no state of the problem.
        problem.SetResultTree(nullptr, true);
        problem.ResetState(false);

        StepContext context(&problem, true, problem.RealArithmetic(), &RunStepPass);
        context.explain = false;
        Node_Object *copy = scratch.root;
        if (!copy) {
            // Nothing left to graph.
        } else if (copy->Category() == NodeCategory::Relation) {
            graphable = Classify(context, copy);
        } else if (copy->type == NodeType::Forest) {
            if (copy->firstChild)
                copy->firstChild->stage = 0;
            graphable = EveryRowClassifies(context, copy);
        } else {
            graphable = (problem.UsesIntervalNotation() && IsMembershipAnswer(copy)) ||
                        IsEmptySetAnswer(copy);
        }
    }
    return graphable;
}
