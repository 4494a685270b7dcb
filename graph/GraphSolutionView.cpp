// The view of a solved system of two lines: both relations in graphable form and their common
// point.
#include "graph/GraphData.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/ShapeTests.h"
#include "expr/predicates/SolvedForm.h"
#include "graph/GraphKind.h"
#include "graph/GraphReaders.h"
#include "graph/Plot.h"
#include "graph/VariableScope.h"
#include "simplify/NodeValues.h"
#include "simplify/StepContext.h"
#include "solve/NodeTests.h"
#include "solve/StepPass.h"

// Runs step passes on a copy of the first line until nothing changes, the tree is gone or a
// solution waits for its check. With graph set the run heads for the graphable form, otherwise for
// the solution. The caller owns the returned line and must allow for a null result as well as a
// null root.
std::unique_ptr<Tree_Object> GraphData::PrivateRun(Data &work, bool graph)
{
    Tree_Object *first = FirstLine();
    if (!first || !first->root)
        return nullptr;
    Node_Object *copy = first->root->CloneSubtree();
    Node_Object::ClearFlagsRecursive(copy);
    auto line = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, copy);
    // The solution waiting for its check is none of the run's business.
    work.LeaveCheck();
    StepContext run(&work, graph, true, &RunStepPass);
    run.explain = false;
    StepContext::RepeatPasses(
        work,
        [&]() {
            // The root is fetched anew for each pass and stored back afterwards, since a pass may
            // replace the whole tree and the second function reads it from the line.
            Node_Object *root = line->root;
            DropTrivialLines(root);
            run.changed = false;
            root = RunStepPass(run, root);
            line->root = root;
            // Check mode ends the run, so one left on from before would stop it after a single
            // pass.
            return run.changed && root && !work.CheckMode();
        },
        [&]() -> const Node_Object * { return line->root; });
    return line;
}

// Runs change the variables solved for and the check mode; on this copy they leave the shown
// problem alone.
std::unique_ptr<Data> GraphData::PrivateProblem() const
{
    return problem->ScratchCopy(false);
}

std::unique_ptr<Tree_Object> GraphData::GraphableFirstLine()
{
    // The private problem ends with this call; only the rewritten line is handed on.
    const std::unique_ptr<Data> work = PrivateProblem();
    return PrivateRun(*work, true);
}

// Expects a first line that is not null, though its root may be. A single relation keeps a
// variable already chosen; a system has its choice cleared and made again.
void GraphData::ChooseSolvingVariables(Data &work, Tree_Object *first)
{
    // Solved for its vertical variable alone, a system never reaches its
    // common point.
    if (first->root && first->root->type == NodeType::Forest)
        work.SetSolveFor(QString());
    if (work.SolveFor().isEmpty()) {
        bool cancelled = false;
        work.ChooseSolveFor(cancelled, first);
    }
}

bool GraphData::InSolutionView()
{
    // Check mode is asked first because the other test may solve the whole system.
    return problem->CheckMode() && HasSolutionPoint();
}

bool GraphData::HasSolutionPoint()
{
    Tree_Object *first = FirstLine();
    Node_Object *root = first ? first->root : nullptr;
    if (!root)
        return false;
    const bool system = root->type == NodeType::Forest;
    if (system) {
        // A system made up of inequalities and solved for several variables, listed with commas,
        // describes a region and has no common point to mark.
        bool inequalities = true;
        for (Node_Object *line = root->firstChild; line; line = line->next)
            inequalities = inequalities && IsRelation(line) && line->type != NodeType::Equal;
        const QString names = problem->SolveFor();
        if (inequalities && names.contains(QLatin1Char(',')) &&
            LinesPassVariableTest(context.get(), root, names))
            return false;
    }
    // Two lines must really be solved to learn whether they meet in a point, so this answer costs
    // a full private run.
    if (system && root->childCount == 2) {
        const std::unique_ptr<Data> work = PrivateProblem();
        ChooseSolvingVariables(*work, first);
        std::unique_ptr<Tree_Object> solved = PrivateRun(*work, false);
        Node_Object *result = solved ? solved->root : nullptr;
        return result && (IsLinearEquationSet(result) || IsExplicitLinear(result));
    }
    // A single relation is judged as it stands, without a run; a system of three or more lines is
    // turned down.
    return IsExplicitLinear(root) && !(system && root->childCount > 2);
}

// Solves the first line privately and marks the point read off the result. With measure set, the
// solution's own lines are added as curves and the view is widened to hold the point; without it,
// only the mark is added.
void GraphData::MarkSolutionPoint(bool measure)
{
    // The names, the variables solved for and what the run leaves of the
    // step state are the private problem's, and go with it.
    const std::unique_ptr<Data> work = PrivateProblem();
    // This context and the scope below work on the private problem, so it has to be declared
    // before them and outlive them.
    StepContext workContext = context->WorkingOn(work.get());
    VariableScope local(&workContext);
    Tree_Object *first = FirstLine();
    if (!first)
        return;
    // The axes get their letters from the unsolved line, because a solved line such as x = 2 names
    // only one of them.
    AssignVariables(local, first->root);
    ChooseSolvingVariables(*work, first);
    std::unique_ptr<Tree_Object> solved = PrivateRun(*work, false);
    Node_Object *result = solved ? solved->root : nullptr;
    if (!result)
        return;
    // For a system these are its two lines. For a single relation such as x = 3 they are its
    // sides, which the relation test below turns away.
    Node_Object *lines[2] = {result->firstChild, result->lastChild};
    if (measure)
        for (int i = 0; i < 2; ++i)
            if (lines[i] && ClassifyIn(local, lines[i]))
                AddRelationCurves(lines[i], true, ColourAt(i));
    // Each line letter = number gives its coordinate.
    if (!IsRelation(lines[0]) || !IsRelation(lines[1]))
        return;
    double x0 = 0, y0 = 0;
    // Zero is a valid coordinate, so a separate flag tells whether anything was read. If only x =
    // 2 is found, the point is (2, 0).
    bool found = false;
    for (Node_Object *line : lines) {
        Node_Object *left = line->firstChild;
        Node_Object *right = line->lastChild;
        if (!left || left->type != NodeType::Literal || !IsNumber(right))
            continue;
        const QString name = left->String();
        // Matching by name makes the order of the lines irrelevant: y = 3 followed by x = 2 still
        // gives (2, 3).
        if (name == local.vertical) {
            y0 = ConstantValue(right);
            found = true;
        } else if (name == local.horizontal) {
            x0 = ConstantValue(right);
            found = true;
        }
    }
    if (!found)
        return;
    if (measure)
        plot->IncludePoint(x0, y0);
    plot->AddMarkPoint(x0, y0);
}

// Draws the curves from the graphable form of the lines, not from their solution, then adds the
// common point and replots once at the end.
void GraphData::RedrawSolution()
{
    const std::unique_ptr<Tree_Object> graphable = GraphableFirstLine();
    Node_Object *result = graphable ? graphable->root : nullptr;
    if (result) {
        const bool system = result->type == NodeType::Forest;
        Node_Object *firstRelation = system ? result->firstChild : result;
        if (firstRelation && IsVisible(0)) {
            // On a number line the kind is set directly and the relation is drawn without being
            // classified.
            if (plot->numberLineMode) {
                graphKind = GraphKind::NumberLine;
                AddRelationCurves(firstRelation, false, ColourAt(0));
            } else if (Classify(firstRelation)) {
                AddRelationCurves(firstRelation, false, ColourAt(0));
            }
        }
        // The count keeps a system of one line from drawing that line twice, as its last child is
        // also its first.
        if (system && result->childCount > 1 && IsVisible(1) && Classify(result->lastChild))
            AddRelationCurves(result->lastChild, false, ColourAt(1));
    }
    // Marked even when no graphable form was found, and without measuring, so the point does not
    // widen the view.
    MarkSolutionPoint(false);
    plot->replot();
}
