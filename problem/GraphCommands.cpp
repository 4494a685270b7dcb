// The problem's graph commands: one graph step with the graph window at its end, the graphable-form tests and
// the rewriting of a finished solution into a graphable form.
//
// They are members of the problem model, defined beside the pass they drive;
// the graphing work above them is reached through the installed graph hook.
#include "expr/Data.h"

#include "app/MessageCodes.h"
#include "expr/BusyGuard.h"
#include "expr/LineHost.h"
#include "expr/Node_Object.h"
#include "expr/NodeTypes.h"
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

namespace
{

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
    GraphStepHook *hook = GraphStepHook::Installed();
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

// The graph variable names of a problem, put back when the test that
// assigned its own is over.
class GraphNamesKeeper
{
public:
    explicit GraphNamesKeeper(Data &problem)
        : problem(problem), vertical(problem.variableName1), horizontal(problem.variableName2)
    {
    }
    ~GraphNamesKeeper()
    {
        problem.variableName1 = vertical;
        problem.variableName2 = horizontal;
    }
    GraphNamesKeeper(const GraphNamesKeeper &) = delete;
    GraphNamesKeeper &operator=(const GraphNamesKeeper &) = delete;

private:
    Data &problem;
    QString vertical;
    QString horizontal;
};

// x, the element-of literal and one interval.
constexpr int kSingleIntervalStatement = 3;

// An interval statement becomes its inequalities in its place.
void ToInequalityIfInterval(StepContext &context, Node_Object *&tree)
{
    if (!IsIntervalNotation(tree))
        return;
    bool changed = false;
    ToInequalityNotation(context, changed, tree);
}

} // namespace

// --- One graph step ------------------------------------------------------------

void Data::MakeGraphStep()
{
    const int savedAnchor = explanationAnchor;
    struct AnchorKeeper {
        Data &problem;
        int anchor;
        ~AnchorKeeper() { problem.explanationAnchor = anchor; }
    } anchorKeeper{*this, savedAnchor};

    runFailed = false;
    if (lines.empty())
        return;
    if (ContainsMatrix(FirstLine()->root)) {
        PostMessage(kGraphMatrices);
        runFailed = true;
        return;
    }
    if (lines.size() == 1)
        UpdateSimpleRelation();

    // Graph passes until one makes a line that shows, or one changes nothing.
    std::unique_ptr<StepContext> context;
    std::unique_ptr<Tree_Object> line;
    Node_Object *savedResult = nullptr;
    bool stepMade = false;
    bool stop = false;
    StepContext::RepeatPasses(
        [&]() {
            if (lines.empty()) {
                stop = true;
                return false;
            }
            context = std::make_unique<StepContext>(this, true, realArithmetic);
            Tree_Object *source = LastLine();
            if (source == FirstLine())
                source->root = source->TidyParentheses(source->root, false);
            if (!source->Tidy(source->root)) {
                stop = true;
                return false;
            }
            savedResult = resultTree;
            resultTree = nullptr;
            line.reset(NewLine(LastIndex(), LastVisibleIndex()));
            if (!line) {
                resultTree = savedResult;
                stop = true;
                return false;
            }
            line->root = RunStepPass(*context, line->root);
            if (!line->root) {
                line.reset();
                resultTree = savedResult;
                stop = true;
                return false;
            }
            Node_Object::SetOwnerRecursive(line.get(), line->root);
            line->PlaceCursorIn(line->root);
            if (EqualTrees(line->root, source->root))
                return false;
            // A graphing step leaves the solution behind: the result goes.
            if (savedResult != resultTree)
                Node_Object::DeleteSubtree(savedResult);
            savedResult = nullptr;
            UpdateLineVisibility(line.get(), true);
            Tree_Object *added = line.release();
            AppendLine(added, true);
            if (!added->visible)
                return true;
            if (host)
                host->UpdateProblem(added);
            stepMade = true;
            return false;
        },
        LastLine()->root);
    if (stop || stepMade || !line)
        return;

    // The graphing process is at its end: the pass changed nothing.
    const QString savedSolveFor = solveFor;
    SetResultTree(nullptr, true);
    const auto putBack = [&]() {
        SetResultTree(savedResult, true);
        SetSolveFor(savedSolveFor);
    };
    if (IsPaperBusy()) {
        putBack();
        return;
    }
    if (pendingMessage > 0 && !GraphingIgnores(pendingMessage)) {
        PostMessage(pendingMessage);
        runFailed = true;
        putBack();
        return;
    }
    const bool graphable = IsGraphableForm(LastLine()->root);
    if (graphable && !openGraphWindow) {
        // The answer generator only wants to know; the result stays dropped.
        Node_Object::DeleteSubtree(savedResult);
        return;
    }
    if (checkMode) {
        if (ApplySolutionNotation(line->root) && openGraphWindow) {
            if (host)
                host->ShowGraph(line->root);
            putBack();
            return;
        }
    } else if (graphable) {
        if (host)
            host->ShowGraph(LastLine()->root);
        putBack();
        return;
    }
    if (context->graph) {
        const bool solving = checkMode || (host && host->SolveMode());
        PostMessage(solving ? kNoFurtherSolution : kNotGraphableForm);
        runFailed = true;
    }
    putBack();
}

// --- Graphable forms -----------------------------------------------------------

bool Data::IsGraphableForm(Node_Object *tree)
{
    if (!tree)
        return false;
    StepContext context(this, false, realArithmetic);
    GraphNamesKeeper names(*this);
    GraphStepHook *hook = GraphStepHook::Installed();
    if (!hook)
        return false;
    hook->AssignVariables(context, tree);

    if (tree->Category() == NodeCategory::Relation)
        return Classify(context, tree);
    if (tree->type == NodeType::Forest) {
        // A list of the values of one variable is an answer, not a graph.
        if (!simpleRelation && IsFinalAnswer(tree, realArithmetic) && variableCount == 1 &&
            LinesPassVariableTest(&context, tree, solveFor))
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

bool Data::ApplySolutionNotation(Node_Object *&tree)
{
    if (IsGraphableForm(tree))
        return true;
    const int savedAnchor = explanationAnchor;
    StepContext context(this, false, realArithmetic);
    context.explain = false;
    bool done = false;
    if (ContainsInequality(tree)) {
        // Through interval notation and back, the inequalities come out as
        // one per interval, merged and with infinite ends dropped. An
        // inequality solution without a variable has nothing to graph.
        bool changed = false;
        bool noVariable = false;
        ToIntervalNotation(context, tree, changed, &noVariable);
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
    explanationAnchor = savedAnchor;
    return done;
}

void Data::FinishWithGraphPasses(Node_Object *&tree, bool withResult)
{
    const bool savedCheckMode = checkMode;
    Node_Object *savedResult = resultTree;
    checkMode = false;
    if (withResult)
        resultTree = nullptr;
    StepContext::RepeatPasses(
        [&]() {
            StepContext context(this, true, true);
            context.explain = false;
            tree = RunStepPass(context, tree);
            return tree && context.changed;
        },
        tree);
    checkMode = savedCheckMode;
    if (withResult && resultTree != savedResult)
        SetResultTree(savedResult, true);
}

bool Data::IsGraphableResult()
{
    if (lines.empty() || !LastLine()->root)
        return false;
    Tree_Object *last = LastLine();
    Tree_Object scratch(0, 0, last->style, nullptr, last->root->CloneSubtree());
    Node_Object::SetOwnerRecursive(&scratch, scratch.root);
    Node_Object::ClearFlagsRecursive(scratch.root);

    GraphNamesKeeper names(*this);
    const bool savedInterval = intervalSolution;
    const int savedPending = pendingMessage;
    const QString savedSolveFor = solveFor;
    const bool savedCheckMode = checkMode;
    Node_Object *savedResult = resultTree;
    resultTree = nullptr;
    bool graphable = false;
    {
        BusyGuard busy(*this, true);
        ResetState(false);
        StepContext::RepeatPasses(
            [&]() {
                StepContext context(this, true, realArithmetic);
                context.explain = false;
                scratch.root = RunStepPass(context, scratch.root);
                return scratch.root && context.changed;
            },
            scratch.root);
        // What the test passes left behind is no state of the problem.
        SetResultTree(nullptr, true);
        ResetState(false);

        StepContext context(this, true, realArithmetic);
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
            graphable = (UsesIntervalNotation() && IsMembershipAnswer(copy)) ||
                        IsEmptySetAnswer(copy);
        }
    }
    intervalSolution = savedInterval;
    pendingMessage = savedPending;
    solveFor = savedSolveFor;
    checkMode = savedCheckMode;
    SetResultTree(savedResult, true);
    return graphable;
}
