// The problem's check commands: the check of a finished solution by substitution, and the
// comparison of a step the user typed with the program's own result.
#include "problem/ProblemCommands.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationCheckSolution.h"
#include "expr/BusyGuard.h"
#include "expr/Data.h"
#include "expr/LineHost.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "simplify/MatrixInverseRules.h"
#include "simplify/StepContext.h"
#include "solve/SolutionStatements.h"
#include "solve/StepPass.h"

#include <memory>

namespace {

// The solve-for text of a problem graphed through its solving commands.
const char kGraphSolveFor[] = "yg";

} // namespace

// --- Check solution ----------------------------------------------------------

void ProblemCommands::CheckSolution()
{
    if (problem.MessagePending()) {
        problem.PostMessage(problem.PendingMessage());
        return;
    }
    Tree_Object *last = problem.LastLine();
    if (!last)
        return;
    // An inverse is checked by its product with the matrix: A·A⁻¹ = I.
    if (problem.InverseMatrixResult() && last->root && last->root->type == NodeType::Matrix) {
        AppendInverseCheckLine(problem);
        return;
    }
    // Only a final solution (check mode) or a check under way (check done,
    // the substituted line still being worked out) can be checked.
    if (problem.CheckMode() == problem.CheckDone()) {
        // Equal flags mean neither state holds or both do; a check goes on when exactly one of
        // them is set.
        problem.PostMessage(kCheckNotApplicable);
        return;
    }
    StepContext context(&problem, problem.GraphMode(), true, &RunStepPass);
    if (problem.CheckMode()) {
        if (!HasCheckableSolution(&context)) {
            problem.PostMessage(kCheckNotApplicable);
            return;
        }
        // The copy of the first line must be in place before the passes below, which add their
        // step after the last line.
        AppendCheckStartLine();
        if (problem.host)
            problem.host->UpdateProblem(problem.LastLine());
    }
    Tree_Object *added = nullptr;
    StepContext::RepeatPasses(
        problem,
        [&]() {
            // The new line comes back through added. A hidden one calls for another pass, so one
            // command ends at a line the user can see or when no line is made.
            AppendSolverStep(added, problem.LastIndex(), problem.LastVisibleIndex());
            return added && !added->visible;
        },
        [&]() -> const Node_Object * { return problem.LastRoot(); });
    if (!added) {
        ReportNoFurtherStep();
        return;
    }
    if (problem.host && added->visible)
        problem.host->UpdateProblem(added);
}

void ProblemCommands::AppendCheckStartLine()
{
    Tree_Object *first = problem.FirstLine();
    if (!first || !first->root)
        return;
    std::unique_ptr<Tree_Object> line(problem.NewLine(problem.LastIndex(), problem.LastIndex()));
    if (!line)
        return;
    // The tree NewLine supplied is not wanted here: the check starts again from the problem as
    // first entered, so a copy of the first line's tree takes its place.
    Node_Object::DeleteSubtree(line->root);
    line->root = first->root->CloneSubtree();
    // The copy stands alone as a root, so it must not point to a parent or neighbours.
    line->root->parent = line->root->previous = line->root->next = nullptr;
    Node_Object::SetOwnerRecursive(line.get(), line->root);
    line->PlaceCursorIn(line->root);
    auto step = std::make_unique<Explanation>(line->root);
    step->rule = "StartCheck";
    ExplainStartCheck(*step);
    line->explanations.push_back(std::move(step));
    line->visible = problem.VisibilityLevel() != kVisibilityNone;
    problem.AppendLine(line.release(), true);
}

// --- Check your work -----------------------------------------------------------

bool ProblemCommands::CheckYourWork()
{
    // A comparison needs the typed line and one before it. The result is true when the user goes
    // on typing, in this line or a new one, and false when the typing ends.
    if (problem.lines.size() < 2)
        return false;
    Tree_Object *user = problem.LastLine();
    Tree_Object *before = problem.lines[problem.lines.size() - 2].get();
    Node_Object::UpdateValuesRecursive(user->root);
    Node_Object::UpdateValuesRecursive(before->root);
    // An unfinished line: the user goes on typing.
    if (!user->Tidy(user->root))
        return true;
    const bool graph = problem.SolveFor() == QLatin1String(kGraphSolveFor);

    if (EqualTrees(user->root, before->root)) {
        // Yes keeps the unchanged line for more typing; no, or having no host, removes it.
        if (problem.host && problem.host->AskCatalogueQuestion(kStepNotManipulated))
            return true;
        DropLastLine();
        return false;
    }

    // Where the program's own steps end from the line before, and from the
    // user's line: one end means the user's step was an equality.
    Tree_Object expected(0, 0, before->style, nullptr, before->root->CloneSubtree());
    // Works on a copy, since the passes rewrite the tree and the problem's own line must stay as
    // it is.
    RunToEnd(expected.root, graph);
    if (EqualTrees(user->root, expected.root)) {
        // RunToEnd clears the state at its start but not at its end, so what the run left is
        // cleared here.
        ForgetStepState();
        problem.PostMessage(kWorkCorrectToTheEnd);
        problem.SetCurrentIndex(-1);
        return false;
    }
    Tree_Object reached(0, 0, user->style, nullptr, user->root->CloneSubtree());
    RunToEnd(reached.root, graph);
    // With 2x + 3 = 7 before, a typed 2x = 4 is correct, as both end at x = 2; a typed 2x = 10
    // ends at x = 5 and is incorrect.
    const bool correct = EqualTrees(reached.root, expected.root);
    ForgetStepState();
    if (correct) {
        if (problem.host && problem.host->AskCatalogueQuestion(kManipulationCorrect)) {
            AppendUserStep();
            return true;
        }
        // The step was right but the user wants no further line: it stays and becomes the current
        // one.
        problem.SetCurrentLine(problem.LastLine());
        return false;
    }
    // Yes leaves the wrong line in place to be corrected; otherwise it is removed.
    if (problem.host && problem.host->AskCatalogueQuestion(kManipulationIncorrect))
        return true;
    DropLastLine();
    return false;
}

void ProblemCommands::RunToEnd(Node_Object *&tree, bool graph)
{
    // CheckYourWork runs this twice in a row; the second run must not start from the result of the
    // first.
    ForgetStepState();
    // The comparison is no step of the problem: the rules' messages stay unseen.
    BusyGuard busy(problem, true);
    StepContext context(&problem, graph, problem.RealArithmetic(), &RunStepPass);
    context.explain = false;
    // Set by hand because the loop tests it before the first pass has run.
    context.changed = true;
    StepContext::RepeatPasses(
        problem,
        [&]() {
            // The run ends when the tree is gone, a pass changed nothing, or check mode shows that
            // a final solution is reached.
            if (!tree || !context.changed || problem.CheckMode())
                return false;
            // A pass may return another root. As tree is a reference, the caller's scratch line
            // receives it and the comparison sees the final form.
            tree = RunStepPass(context, tree);
            return tree && context.changed && !problem.CheckMode();
        },
        [&]() -> const Node_Object * { return tree; });
}

void ProblemCommands::ForgetStepState()
{
    problem.SetResultTree(nullptr, true);
    problem.ResetState(false);
}

void ProblemCommands::AppendUserStep()
{
    if (problem.lines.empty())
        return;
    if (problem.lines.size() == 1 && problem.SolveFor().isEmpty()) {
        // Starts as true, so a choice that leaves it untouched counts as cancelled and no line is
        // added.
        bool cancelled = true;
        const bool chosen = problem.SelectSolveFor(problem.host, cancelled, problem.FirstLine());
        // The host hears the outcome even when the choice was cancelled, so this comes before the
        // return.
        if (problem.host)
            problem.host->SolveForEnabled(chosen);
        if (cancelled)
            return;
    }
    std::unique_ptr<Tree_Object> line(
        problem.NewLine(problem.LastIndex(), problem.LastVisibleIndex()));
    if (!line)
        return;
    if (line->root) {
        Node_Object::SetOwnerRecursive(line.get(), line->root);
        line->PlaceCursorIn(line->root);
    }
    // Marks the line as the user's own; it shows whatever the visibility level, unlike the start
    // line of a check.
    line->typed = true;
    line->visible = true;
    // The problem takes the line over, but the pointer is still needed to make it current and show
    // it.
    Tree_Object *added = line.release();
    problem.AppendLine(added, true);
    problem.SetCurrentLine(added);
    if (problem.host) {
        problem.host->UpdateProblem(added);
        problem.host->SetEditable(true);
    }
    ForgetStepState();
}

void ProblemCommands::DropLastLine()
{
    if (problem.lines.empty())
        return;
    // Removing from the last index takes away exactly one line. Pointers to it are invalid
    // afterwards, so CheckYourWork returns right after this call.
    problem.RemoveLinesFrom(problem.LastIndex());
    // Read again after the removal: this is now the line before, or null when none remains.
    Tree_Object *last = problem.LastLine();
    if (!last)
        return;
    problem.SetCurrentLine(last);
    if (problem.host)
        problem.host->UpdateProblem(last);
}
